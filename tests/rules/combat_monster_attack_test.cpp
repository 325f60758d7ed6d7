// Monster attacks on the party: the target rules, the hit and evade rolls, lost attacks, the
// special attacks, armour destruction, poison and slowing, and the ranged attacks.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "engine/projectiles.h"
#include "monster_fixture.h"
#include "rules/conditions.h"
#include "rules/monster_attacks.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

namespace {

// A monster of type 1 one cell north of the party, facing it; its blows deal exactly 10 pierce.
class MonsterAttackTest : public MonsterTest {
 protected:
  // The member picked is predictable because all ratings are equal and the first one wins. Minimum
  // and maximum damage are the same, so the damage roll changes nothing, though its draw is still
  // taken and must be queued. Item 60 is the weapon that the disarming and stealing tests hand
  // out.
  MonsterAttackTest() {
    PlaceParty(Cell(20, 20), 0);
    AddMonster(Cell(20, 19), 1, 1);
    MonsterType& t = Type(1);
    t.DamageMin = t.DamageMax = 10;
    t.AttackRating = 50;
    t.TargetRule = 1;  // every rating is 0: the first living member
    Item(60).Class = 0;
  }
  // The draws of a plain blow after the target is chosen: it hits, nobody evades, no special, no
  // armour lost, the damage roll, no slowing.
  void PushPlainBlow() { fake.random.Push({0.0f, 0.99f, 0.99f, 0.99f, 0.5f, 0.99f}); }
  // Copies the health of the whole party, so that a test can show both who was hit and that nobody
  // else was.
  std::vector<float> Healths() const {
    std::vector<float> h;
    for (const PartyMember& m : g.party.Party) h.push_back(m.Health);
    return h;
  }
};

TEST_F(MonsterAttackTest, TargetRulesPickTheMemberOrFallBackToChance) {
  Member(0).AttackRating = 20, Member(1).AttackRating = 60, Member(2).AttackRating = 60,
  Member(3).AttackRating = 10;
  Member(0).Health = 50, Member(1).Health = 90, Member(2).Health = 40, Member(3).Health = 90;
  Member(0).Magic = 3, Member(1).Magic = 9, Member(2).Magic = 1, Member(3).Magic = 9;
  struct Case {
    int16_t rule;
    int16_t target;
  };
  // Rules 1 and 2 take the highest and lowest attack rating, 3 and 4 the highest and lowest
  // health, and 5 the highest magic. On a tie the lower slot wins, as member 1 does over member 2
  // at rating 60. Rules 6 and -1 match none of these and end at member 0. Rule 3 still meets a
  // tie, because rules 1 and 2 have by then brought members 1 and 3 from 90 to 80 each.
  const std::vector<Case> cases = {{1, 1}, {2, 3}, {3, 1}, {4, 2}, {5, 1}, {6, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("rule " + std::to_string(c.rule));
    Type(1).TargetRule = c.rule;
    // Taken anew for each case, since the blows of the earlier cases stay on the party.
    const std::vector<float> before = Healths();
    fake.random.Push(0.5f);  // not random: 0.5 does not exceed 0.5
    PushPlainBlow();
    MonsterAttackParty(0);
    std::vector<float> expected = before;
    expected[c.target] -= 10;
    EXPECT_EQ(Healths(), expected);
  }
}

TEST_F(MonsterAttackTest, ARandomTargetIsDrawnUntilItLives) {
  Member(1).Health = 0;
  Type(1).TargetRule = 3;
  // 0.51 exceeds 0.5 and so sets the rule aside. The slot is the draw times 4, rounded down: 0.3
  // gives 1, who is dead, so another draw follows, and 0.8 gives 3.
  fake.random.Push({0.51f, 0.3f, 0.8f});  // by chance: member 1 is dead, member 3 is hit
  PushPlainBlow();
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(3).Health, 90);

  Type(1).TargetRule = 0;
  // The first draw is taken even though rule 0 does not depend on it; 0.1 would have kept any
  // other rule. Then 0.5 x 4 gives slot 2.
  fake.random.Push({0.1f, 0.5f});  // rule 0 is always chance: member 2
  PushPlainBlow();
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(2).Health, 90);
  EXPECT_EQ(Mon(0).AttackTick, Now());
}

TEST_F(MonsterAttackTest, EvasionByArmourClassLessTheRatingsExcess) {
  Type(1).AttackRating = 110;
  Member(0).ArmourClass = 60;
  fake.random.Push({0.4f, 0.0f, 0.5f});  // target 0; the hit roll; 50 evades 60 - 10
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(0).Health, 100);
  // Armour class 60 less the 10 by which the rating passes 100 leaves 50. A roll of 50.01 is just
  // above that, so the blow lands, and the draws of the rest of the attack have to follow.
  fake.random.Push({0.4f, 0.0f, 0.5001f, 0.99f, 0.99f, 0.5f, 0.99f});
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(0).Health, 90);

  g.shell.GameMode = kModeRest;
  // The evasion draw is 0.0, which would evade if the party were awake. It is still taken, so the
  // order of the draws is the same in both modes.
  fake.random.Push({0.4f, 0.0f, 0.0f, 0.99f, 0.99f, 0.5f, 0.99f});
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(0).Health, 80) << "a resting party cannot evade";
  EXPECT_NE(g.shell.GameMode, kModeRest) << "the attack ends the rest";

  Type(1).AttackRating = 40;
  g.shell.GameMode = kModePlay;
  fake.random.Push({0.4f, 0.4001f, 0.0f});
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(0).Health, 80) << "a hit roll above the rating misses";
}

TEST_F(MonsterAttackTest, LostAttacksMissForATypeThatSuffersThem) {
  Type(1).CanBeDazzled = -1;
  Mon(0).LostAttacks = 3;
  // The hit roll of 0.0 would land, so the miss comes from the lost attack alone. Each attack uses
  // up one, and once the count is 0 the same roll hits.
  for (int i = 3; i > 0; --i) {
    fake.random.Push({0.4f, 0.0f, 0.99f});
    MonsterAttackParty(0);
    EXPECT_EQ(Mon(0).LostAttacks, i - 1);
  }
  EXPECT_FLOAT_EQ(Member(0).Health, 100);
  fake.random.Push(0.4f);
  PushPlainBlow();
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(0).Health, 90);

  Type(1).CanBeDazzled = 0;
  Mon(0).LostAttacks = 3;
  fake.random.Push(0.4f);
  PushPlainBlow();
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(0).Health, 80) << "another type hits";
  EXPECT_EQ(Mon(0).LostAttacks, 3);
  // A roll of 90 against a rating of 50 misses by itself. Such a miss also uses up a lost attack,
  // even for a type that does not suffer them, while the hit before left the count at 3.
  fake.random.Push({0.4f, 0.9f, 0.99f});  // a real miss
  MonsterAttackParty(0);
  EXPECT_EQ(Mon(0).LostAttacks, 2);
}

TEST_F(MonsterAttackTest, DisarmKnocksTheTargetsWeaponToAFrontQuarter) {
  Type(1).Disarms = -1;
  Member(0).Weapon = 60;
  fake.random.Push({0.4f, 0.0f, 0.99f, 0.1f, 0.7f, 0.5f, 0.5f});  // special; far quarter; its place
  MonsterAttackParty(0);
  EXPECT_EQ(Member(0).Weapon, -1);
  // FloorItemLast is the index of the last item on the cell, so 0 means exactly one item lies
  // there.
  ASSERT_EQ(At(g.engine.PartyCell).FloorItemLast, 0);
  EXPECT_EQ(At(g.engine.PartyCell).FloorItems[0].Item, 60);
  EXPECT_EQ(At(g.engine.PartyCell).FloorItems[0].Spot, 1);
  EXPECT_EQ(g.covers.NoticeText, "text81 ");
  EXPECT_EQ(g.covers.NoticeColour, 10);
  EXPECT_FLOAT_EQ(Member(0).Health, 100) << "a special attack deals no damage";
}

TEST_F(MonsterAttackTest, NoSpecialAttackOnADoorway) {
  Type(1).Disarms = -1;
  Member(0).Weapon = 60;
  // The mark is on the party's own cell, and it turns the special attack into a plain blow that
  // deals its 10 damage.
  At(g.engine.PartyCell).Kind = kCellDoorMark;
  fake.random.Push(0.4f);
  fake.random.Push({0.0f, 0.99f, 0.0f, 0.99f, 0.5f, 0.99f});  // the special's chance passes in vain
  MonsterAttackParty(0);
  EXPECT_EQ(Member(0).Weapon, 60);
  EXPECT_FLOAT_EQ(Member(0).Health, 90);
}

TEST_F(MonsterAttackTest, DisarmingEverybody) {
  Type(1).Disarms = -1;
  Type(1).DisarmMode = 1;
  Member(1).Weapon = 60;
  Member(3).Weapon = 60;
  Member(3).Health = 0;
  g.rules.ActiveMember = 2;
  // The quarter is drawn once, here 0.2, and then each falling weapon takes two draws for its
  // place, four for the two weapons.
  fake.random.Push({0.4f, 0.0f, 0.99f, 0.0f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f});
  MonsterAttackParty(0);
  EXPECT_EQ(Member(1).Weapon, -1);
  EXPECT_EQ(Member(3).Weapon, -1) << "the dead too";
  EXPECT_EQ(At(g.engine.PartyCell).FloorItemLast, 1);
  EXPECT_EQ(g.covers.NoticeText, "text82 ");
  EXPECT_EQ(g.covers.NoticeColour, 12) << "in the active member's colour";

  // Only member 2 is armed now, the others having lost their weapons above, so two draws for the
  // place are enough.
  Member(2).Weapon = 60;
  g.shell.GameMode = kModeRest;
  fake.random.Push({0.4f, 0.0f, 0.99f, 0.0f, 0.2f, 0.5f, 0.5f});
  MonsterAttackParty(0);
  EXPECT_NE(g.shell.GameMode, kModeRest) << "a weapon fell: the party wakes";

  // The text of the attack before must go, or it could be taken for a notice of this one.
  g.covers.NoticeText.clear();
  g.shell.GameMode = kModeRest;
  fake.random.Push({0.4f, 0.0f, 0.99f, 0.0f, 0.2f});
  MonsterAttackParty(0);
  EXPECT_TRUE(g.covers.NoticeText.empty()) << "nothing to drop: nothing at all";
  EXPECT_EQ(g.shell.GameMode, kModeRest) << "not even waking the party";
}

TEST_F(MonsterAttackTest, AThiefStealsOneWeaponAtMost) {
  Type(1).Disarms = -1;
  Type(1).DisarmMode = 2;
  Mon(0).Loot = {5};
  ResizeUpperList(Mon(0).Loot, Mon(0).LootUpper, 1);
  Member(0).Weapon = 60;
  Member(1).Weapon = 60;
  // Members 0 and 1 are both armed, but a theft takes only the target's weapon. It goes into the
  // monster's loot and not onto the floor, so no draws for a place are queued.
  fake.random.Push({0.4f, 0.0f, 0.99f, 0.0f, 0.2f});
  MonsterAttackParty(0);
  EXPECT_EQ(Member(0).Weapon, -1);
  EXPECT_EQ(Mon(0).Loot, (std::vector<int16_t>{5, 60}));
  EXPECT_EQ(Mon(0).LootUpper, 1);
  EXPECT_EQ(Mon(0).HasStolen, -1);
  EXPECT_EQ(g.covers.NoticeText, "text83 ");

  // Under rule 1 the highest rating makes member 1 the target. That member is armed and the
  // special chance passes again, so only the earlier theft keeps the weapon in place.
  Member(1).AttackRating = 99;
  fake.random.Push({0.4f, 0.0f, 0.99f, 0.0f, 0.2f});
  MonsterAttackParty(0);
  EXPECT_EQ(Member(1).Weapon, 60);
  EXPECT_EQ(Mon(0).LootUpper, 1);
}

TEST_F(MonsterAttackTest, ArmourDestructionTriesFourSlots) {
  Type(1).DestroysArmour = -1;
  Member(0).Boots = 70;
  Member(0).Helm = 71;
  fake.random.Push({0.4f, 0.0f, 0.99f, 0.99f, 0.0f});  // no special; destroy; then the slots
  fake.random.Push({0.0f, 0.5f, 0.3f});                // armour empty, shield empty, boots
  MonsterAttackParty(0);
  EXPECT_EQ(Member(0).Boots, -1);
  EXPECT_EQ(Member(0).Helm, 71);
  EXPECT_EQ(Mon(0).HasStolen, -1);
  EXPECT_EQ(g.covers.NoticeText, "text85 ");
  EXPECT_FLOAT_EQ(Member(0).Health, 100);

  Mon(0).HasStolen = 0;
  fake.random.Push({0.4f, 0.0f, 0.99f, 0.99f, 0.0f});
  // The slot is drawn anew on every try, so one slot can come up twice, as armour does here with
  // 0.0 and 0.1. None of the four draws falls on the helm, the only piece still worn, and after
  // them the monster gives up.
  fake.random.Push({0.0f, 0.1f, 0.3f, 0.5f});  // four empty slots
  MonsterAttackParty(0);
  EXPECT_EQ(Member(0).Helm, 71);
  // An attempt that destroys nothing does not use up the monster's one chance.
  EXPECT_EQ(Mon(0).HasStolen, 0);

  fake.random.Push({0.4f, 0.0f, 0.99f, 0.99f, 0.0f, 0.99f, 0.5f, 0.99f});  // once per monster: a blow
  // This is the same flag that a theft sets. With it up, the destroying draw of 0.0 is taken in
  // vain and the attack goes on to its damage.
  Mon(0).HasStolen = -1;
  MonsterAttackParty(0);
  EXPECT_FLOAT_EQ(Member(0).Health, 90);
}

TEST_F(MonsterAttackTest, PoisonByRingsHelmAndType) {
  MonsterType& t = Type(1);
  t.Poisons = -1;
  t.PoisonChance = 25;
  t.PoisonStrength = 2;
  struct Case {
    std::string name;
    int16_t type;
    int16_t helm;
    int16_t ring;
    float draw;  // -1: no poison draw
    float strength;
  };
  // A draw of 0.25 meets the chance of 25, and 0.2501 is just above it. What helm 148 does depends
  // on the monster's type number: against 20 it doubles the strength from 2 to 4, against 40 it
  // keeps the poison off.
  const std::vector<Case> cases = {
      {"a plain member", 1, -1, -1, 0.25f, 2},
      {"above the chance", 1, -1, -1, 0.2501f, 0},
      {"ring 131", 1, -1, 131, -1, 0},
      {"helm 148 doubles", 20, 148, -1, 0.25f, 4},
      {"helm 148 blocks type 40", 40, 148, -1, 0.0f, 0},
      {"no helm, type 40", 40, -1, -1, 0.0f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeMember(0);
    Member(0).Helm = c.helm;
    Member(0).Ring2 = c.ring;
    // The poisoning values are copied to the type under test, so that the cases differ only in the
    // type's number, the helm, the ring and the draw.
    Type(c.type) = t;
    Mon(0).Type = c.type;
    fake.random.Push({0.4f, 0.0f, 0.99f, 0.99f, 0.99f, 0.5f});
    if (c.type == 20) fake.random.Push({0.0f, 0.0f});  // the type's own extra rolls
    if (c.type == 40) fake.random.Push(0.0f);
    if (c.draw >= 0) fake.random.Push(c.draw);
    fake.random.Push(0.99f);
    MonsterAttackParty(0);
    EXPECT_FLOAT_EQ(Member(0).PoisonStrength, c.strength);
    // An empty queue shows that ring 131 skips the poison draw altogether, since no draw was
    // queued for it.
    EXPECT_EQ(fake.random.Remaining(), 0u);
  }
}

TEST_F(MonsterAttackTest, SlowingEndsHasteAndRenewsWithoutASecondIcon) {
  Type(1).Slows = -1;
  Member(0).HasteTime = 30000;
  AddCondition(0, kConditionHasted);
  fake.random.Push(0.4f);
  // The last two draws are the chance of slowing and its length. The length is 60000 plus 60000
  // times the draw: 0.5 gives 90000.
  fake.random.Push({0.0f, 0.99f, 0.99f, 0.99f, 0.5f, 0.1499f, 0.5f});
  MonsterAttackParty(0);
  EXPECT_EQ(Member(0).SlowTime, 90000);
  EXPECT_EQ(Member(0).SlowStart, Now());
  EXPECT_EQ(Member(0).HasteTime, -1);
  EXPECT_EQ(Member(0).StatusEffectCount, 1);
  EXPECT_EQ(Member(0).StatusEffects[0], kConditionSlowed);

  fake.random.Push(0.4f);
  fake.random.Push({0.0f, 0.99f, 0.99f, 0.99f, 0.5f, 0.0f, 0.0f});
  MonsterAttackParty(0);
  // The new time replaces the old one even when it is shorter; the two are neither added nor
  // compared.
  EXPECT_EQ(Member(0).SlowTime, 60000);
  EXPECT_EQ(Member(0).StatusEffectCount, 1);

  for (int protection = 0; protection < 2; ++protection) {
    // A new member each time, so that the slowing from before is gone and each item has to protect
    // on its own.
    MakeMember(0);
    if (protection == 0) Member(0).Ring1 = kItemRingAgainstSlowing;
    if (protection == 1) Member(0).Boots = kItemBootsAgainstSlowing;
    fake.random.Push(0.4f);
    fake.random.Push({0.0f, 0.99f, 0.99f, 0.99f, 0.5f, 0.0f});
    MonsterAttackParty(0);
    EXPECT_EQ(Member(0).SlowTime, -1) << protection;
  }
}

TEST_F(MonsterAttackTest, AKillingBlowNeitherPoisonsNorSlows) {
  Type(1).Poisons = -1;
  Type(1).PoisonChance = 100;
  Type(1).Slows = -1;
  // Less than the 10 the blow deals, so the member is already dead when poison and slowing would
  // follow.
  Member(0).Health = 5;
  fake.random.Push(0.4f);
  fake.random.Push({0.0f, 0.99f, 0.99f, 0.99f, 0.5f, 0.0f});  // no poison draw; the slow draw is taken
  MonsterAttackParty(0);
  EXPECT_LE(Member(0).Health, 0);
  EXPECT_EQ(Member(0).PoisonTime, -1);
  EXPECT_EQ(Member(0).SlowTime, -1);
}

TEST_F(MonsterAttackTest, HitAndMissSoundsAtTheMonstersCell) {
  g.shell.SoundOn = -1;
  Type(1).SoundName = "rat";
  Type(1).HasHitSound = Type(1).HasMissSound = -1;
  fake.random.Push(0.4f);
  PushPlainBlow();
  fake.random.Push({0.5f, 0.5f});  // the pitches of the member's cry and of the hit
  MonsterAttackParty(0);
  fake.random.Push({0.4f, 0.9f, 0.99f, 0.5f});  // a miss and its sound's pitch
  MonsterAttackParty(0);
  std::vector<std::string> files;
  // The member's cry is loaded through the same calls, so only names that begin with "mon_" are
  // kept; rfind with position 0 matches nowhere but at the start.
  for (const RecordedCall& c : fake.audio.Calls("LoadSound")) {
    if (c.file.rfind("mon_", 0) == 0) files.push_back(c.file);
  }
  EXPECT_EQ(files, (std::vector<std::string>{"mon_rat_hit.wav", "mon_rat_mis.wav"}));
}

// Shots, throws and spells of monster 1, which stands three cells north of the party. Monster 0 is
// there only to give the shooter a number other than 0, so that a mix-up of the two would show in
// its ammunition or in the projectile's owner and cell.
class MonsterRangedAttackTest : public MonsterTest {
 protected:
  MonsterRangedAttackTest() {
    PlaceParty(Cell(20, 20), 2);  // facing east
    AddMonster(Cell(1, 1));
    AddMonster(Cell(20, 17), 1, 1);  // monster 1, north of the party, shooting south
    Mon(1).Ammo = 2;
  }
  // Needs at least one projectile in the list, because back() on an empty one is undefined.
  const Projectile& Last() const { return g.engine.Projectiles.back(); }
};

TEST_F(MonsterRangedAttackTest, AShotSeenMovingToThePartysRight) {
  Type(1).RangedAttack = -1;
  Type(1).RangedItem = -4;
  fake.random.Push(0.5f);  // the shot's power
  MonsterRangedAttack(1, 1);
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(Last().Kind, kShot);
  EXPECT_EQ(Last().Owner, -2);
  EXPECT_EQ(Last().Item, 0);
  EXPECT_EQ(Last().Direction, 1);
  EXPECT_EQ(Last().Cell, Cell(20, 17));
  // The direction 1 above is south in the world, while this one is as the party sees it: facing
  // east, a flight to the south passes to the right. The two numbers are equal here but count from
  // different bearings.
  EXPECT_EQ(Last().RelativeDirection, 1);
  EXPECT_EQ(Mon(1).Ammo, 1);
  EXPECT_EQ(Mon(1).JustAttacked, -1);
}

TEST_F(MonsterRangedAttackTest, ThrownItemsFlyAsTheirClassSays) {
  struct Case {
    int16_t itemClass;
    uint8_t kind;
    int16_t tag;
  };
  const std::vector<Case> cases = {
      {8, kThrownWeapon, 0}, {2, kThrownWeapon, 0}, {9, kThrownWeapon, 1}, {12, kThrownObject, 2}};
  Type(1).RangedAttack = -1;
  Type(1).RangedItem = 90;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemClass);
    Item(90).Class = c.itemClass;
    // Only a thrown weapon rolls for damage. A draw queued for the plain object would stay behind
    // in the queue.
    if (c.kind == kThrownWeapon) fake.random.Push(0.5f);  // the weapon's damage roll
    MonsterRangedAttack(1, 1);
    EXPECT_EQ(Last().Item, 90);
    EXPECT_EQ(Last().Kind, c.kind);
    EXPECT_EQ(Last().DamageType, c.tag);
  }
  // Four throws from a stock of 2. The attack itself does not stop at an empty stock, so a caller
  // that wants a limit has to check it first.
  EXPECT_EQ(Mon(1).Ammo, -2) << "counted down past zero";
}

TEST_F(MonsterRangedAttackTest, SpellsByKindWithTheirPowerRanges) {
  struct Case {
    int16_t spellKind;
    uint8_t kind;
    int16_t tag;
    float power;  // at a draw of 0.5, power 4
  };
  const std::vector<Case> cases = {
      {0, kMissile18, 6, 14}, {1, kParalysingMissile, 6, 24}, {2, kPartyMissile, 4, 48}};
  Type(1).CastsSpells = -1;
  Type(1).SpellPower = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spellKind);
    Type(1).SpellKind = c.spellKind;
    fake.random.Push(0.5f);
    MonsterRangedAttack(1, 1);
    EXPECT_EQ(Last().Kind, c.kind);
    EXPECT_EQ(Last().DamageType, c.tag);
    EXPECT_FLOAT_EQ(Last().Power, c.power);
    EXPECT_EQ(Last().Owner, -2);
  }
  EXPECT_EQ(Mon(1).Ammo, 2) << "casting spends no missiles";
  Type(1).SpellKind = 3;
  // Cleared so that the check at the end proves this call set it, although nothing was launched.
  Mon(1).JustAttacked = 0;
  MonsterRangedAttack(1, 1);
  EXPECT_EQ(g.engine.ProjectilesUpper, 2) << "another kind launches nothing";
  EXPECT_EQ(Mon(1).JustAttacked, -1);
}

}  // namespace
