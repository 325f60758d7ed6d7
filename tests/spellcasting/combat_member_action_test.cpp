// Party member actions: the eight action codes, busy hands, the parry and hit rolls, the blow's
// damage factors, bows, throwing weapons and magic items, bare hands, weapon enchantments and the
// casting hand.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "engine/projectiles.h"
#include "rules/conditions.h"
#include "rules/hit_rolls.h"
#include "rules/monster_fixture.h"
#include "spellcasting/member_actions.h"
#include "spellcasting/spell_numbers.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

namespace {

// Scripts random draws, sends an action code to PartyMemberAction and reads the outcome from the
// monster, the member, the notice or the projectile list. Even codes use the weapon hand and odd
// codes the spell hand of member code / 2, so 6 is member 3's weapon and 5 is member 2's spell.
// The draws form one queue and must be pushed in the order the rules take them: parry, hit,
// damage, enchantment, splash. Busy hands make a call do nothing, so a test that needs a second
// action from a member first sets ActionStartTick to 0 or rebuilds the member. Flags hold -1 for
// true and 0 for false.
constexpr int16_t kSword = 60;

// The party looks north at a monster of type 1 one cell ahead; member 0 holds a sword of class 0
// dealing exactly 10 slash. Members are of race 1, so no race factor applies unless a case asks.
class MemberActionTest : public MonsterTest {
 protected:
  MemberActionTest() {
    PlaceParty(Cell(20, 20), 0);
    AddMonster(Cell(20, 19), 1, 1);
    ItemType& sword = Item(kSword);
    sword.Class = 0;
    // With both bounds at 10 the damage draw has no influence, so the health lost shows directly
    // which factors were applied.
    sword.Param[1] = sword.Param[2] = 10;
    sword.Param[3] = 1;
    for (int16_t s = 0; s < kPartySize; ++s) {
      Member(s).Race = 1;
      // A rating this low earns no reduction of the monster's parry chance.
      Member(s).AttackRating = 50;
      // Strength 10 is neutral: 5 would halve the sword's roll, and 18 adds nothing to it.
      Member(s).Strength = 10;
    }
    Member(0).Weapon = kSword;
  }
  // Parry roll, hit roll, damage roll, the hurt splash: a blow that lands.
  void PushLandingBlow() { fake.random.Push({0.99f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f}); }
  // Counts from a health of 100, so a test that strikes again must put the monster back to 100
  // first.
  float Lost() const { return 100 - Mon(0).Health; }
  int16_t Ahead() const { return g.engine.PartyCell - 40; }
};

TEST_F(MemberActionTest, CodesNameTheMemberAndTheHand) {
  Member(3).Weapon = kSword;
  PushLandingBlow();
  PartyMemberAction(6);
  EXPECT_EQ(g.rules.ActiveMember, 3);
  EXPECT_EQ(Member(3).ActionStartTick, Now());
  EXPECT_FLOAT_EQ(Lost(), 10);

  Member(2).ReadiedSpell = kSpellProtectionFromLife;
  Member(2).ReadiedSpellCost = 5;
  // A readied spell draws from the same queue as a blow, here before anything else.
  fake.random.Push(0.0f);  // the cast's failure roll, passed
  PartyMemberAction(5);
  EXPECT_EQ(g.rules.ActiveMember, 2);
  EXPECT_EQ(Member(2).ActionStartTick, Now()) << "the spell hand";

  Member(1).Health = 0;
  PartyMemberAction(2);
  EXPECT_EQ(g.rules.ActiveMember, 1) << "a dead member becomes active but does nothing";
  EXPECT_EQ(Member(1).ActionStartTick, 0);
  // Member 3 has been busy since the first blow. No draws are scripted, and the loss stays at the
  // 10 from that blow.
  PartyMemberAction(6);
  EXPECT_EQ(g.rules.ActiveMember, 3) << "busy hands do nothing";
  EXPECT_FLOAT_EQ(Lost(), 10);
}

TEST_F(MemberActionTest, HitAndMissSoundsByWeaponClass) {
  g.shell.SoundOn = -1;
  struct Case {
    int16_t weaponClass;
    std::string hit;
    std::string miss;
  };
  const std::vector<Case> cases = {
      {0, "gui_sword_hit.wav", "gui_sword_mis.wav"},
      {1, "gui_axe_hit.wav", "gui_axe_mis.wav"},
      {5, "gui_axe_hit.wav", "gui_axe_mis.wav"},
      {2, "gui_dagger_hit.wav", "gui_dagger_mis.wav"},
      {3, "gui_hammer_hit.wav", "gui_hammer_mis.wav"},
      {4, "gui_hammer_hit.wav", "gui_staff_mis.wav"},
      {12, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weaponClass);
    Item(kSword).Class = c.weaponClass;
    fake.audio.Clear();
    Mon(0).Health = 100;
    // Frees the hand again; without this the second and later cases would be refused as busy and
    // load no sound.
    Member(0).ActionStartTick = 0;
    PushLandingBlow();
    PartyMemberAction(0);
    Member(0).ActionStartTick = 0;
    // Two draws suffice, since a miss goes on to neither a damage roll nor a splash.
    fake.random.Push({0.99f, 0.99f});  // the hit roll misses
    PartyMemberAction(0);
    std::vector<std::string> files;
    for (const RecordedCall& call : fake.audio.Calls("LoadSound")) files.push_back(call.file);
    std::vector<std::string> expected;
    // The hit comes before the miss in the recorded calls, so order matters. Class 12 has no
    // sounds, and its expected list stays empty.
    if (!c.hit.empty()) expected = {c.hit, c.miss};
    EXPECT_EQ(files, expected);
  }
}

TEST_F(MemberActionTest, SwingingAtNothingStillCostsTheAction) {
  // Empties both the map cells and the monster list, so that neither still refers to the monster
  // the constructor placed.
  InitMapCells();
  ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
  PartyMemberAction(0);
  EXPECT_EQ(Member(0).ActionStartTick, Now());
  Member(1).Weapon = -1;
  PartyMemberAction(2);
  EXPECT_EQ(Member(1).ActionStartTick, Now()) << "bare hands too";
}

// The expected bonuses fit the excess over 100 rounded half to even: 100.5 gives 0.5, which
// becomes 0, and 101.5 gives 1.5, which becomes 2. With ArmourClass 50 the chances are then 50 and
// 48, and a draw equal to the chance still parries.
TEST_F(MemberActionTest, TheAttackRatingsExcessLowersTheParry) {
  struct Case {
    float rating;
    float parryDraw;
    bool parried;
  };
  const std::vector<Case> cases = {
      {100.5f, 0.50f, true},     // bonus 0: the chance stays 50
      {101.5f, 0.4801f, false},  // bonus 2: the chance is 48
      {101.5f, 0.48f, true},
      {80, 0.50f, true},  // no negative bonus
  };
  Type(1).ArmourClass = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rating) + " " + std::to_string(c.parryDraw));
    Mon(0).Health = 100;
    Member(0).ActionStartTick = 0;
    Member(0).AttackRating = c.rating;
    // The hit roll is drawn even when the parry succeeds, so both values are needed in either
    // case.
    fake.random.Push({c.parryDraw, 0.0f});
    // Damage and splash are rolled only for a blow that gets through. Pushing these for a parried
    // one would leave draws over and fail the check on Remaining.
    if (!c.parried) fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f});
    PartyMemberAction(0);
    EXPECT_EQ(Lost() > 0, !c.parried);
    EXPECT_EQ(fake.random.Remaining(), 0u);
  }
}

TEST_F(MemberActionTest, AHeldOrFrightenedMonsterCannotParry) {
  // At 100 a parry succeeds on whatever is drawn, yet the full 10 damage still passes the armour.
  // Only the parry is at stake here, unlike with the 151 used for an absorbed blow.
  Type(1).ArmourClass = 100;
  for (int held = 0; held < 2; ++held) {
    SCOPED_TRACE(held == 0 ? "paralysed" : "frightened");
    Mon(0).Health = 100;
    Member(0).ActionStartTick = 0;
    // A time of -1 means the condition is not running, so each pass tests one condition alone.
    Mon(0).ParalysisTime = held == 0 ? 5000 : -1;
    Mon(0).FrightenedTime = held == 1 ? 5000 : -1;
    fake.random.Push({0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f});  // the parry roll would succeed
    PartyMemberAction(0);
    EXPECT_FLOAT_EQ(Lost(), 10);
  }
}

TEST_F(MemberActionTest, DamageFactorsOfTheBlow) {
  struct Case {
    std::string name;
    int16_t strength;
    int16_t face;
    int16_t race;
    int16_t weaponClass;
    int16_t weapon;
    int16_t special;
    int16_t slashResistance;
    bool blessed;
    float lost;
  };
  // The expected losses are the sword's 10 times one factor: 0.5 for strength 5, 1.1 for race 0,
  // 1.5 for face 5 with class 4 and for item 113 on a special level. The last row combines two: 10
  // halved by resistance is 5, and blessing raises that by three tenths to 6.5.
  const std::vector<Case> cases = {
      {"plain", 10, 0, 1, 0, kSword, 0, 0, false, 10},
      {"strength 5 halves the roll", 5, 0, 1, 0, kSword, 0, 0, false, 5},
      {"strength 18 adds nothing", 18, 0, 1, 0, kSword, 0, 0, false, 10},
      {"race 0", 10, 0, 0, 0, kSword, 0, 0, false, 11},
      {"face 5 with a class-4 weapon", 10, 5, 1, 4, kSword, 0, 0, false, 15},
      {"face 5 with another class", 10, 5, 1, 3, kSword, 0, 0, false, 10},
      {"item 113 on a special level", 10, 0, 1, 0, 113, -1, 0, false, 15},
      {"item 113 elsewhere", 10, 0, 1, 0, 113, 0, 0, false, 10},
      {"resistance before blessing", 10, 0, 1, 0, kSword, 0, 50, true, 6.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mon(0).Health = 100;
    // A fresh member has free hands and carries over no blessing or weapon from the case before.
    MakeMember(0);
    PartyMember& m = Member(0);
    m.Strength = c.strength;
    m.Face = c.face;
    m.Race = c.race;
    m.AttackRating = 50;
    // Gives item 113 the sword's damage values, so its row differs from the plain one by the item
    // number and the map flag alone. For the sword itself this copies the item onto itself.
    Item(c.weapon) = Item(kSword);
    Item(c.weapon).Class = c.weaponClass;
    m.Weapon = c.weapon;
    g.data.MapSpecialFlag = c.special;
    Type(1).ResistSlash = c.slashResistance;
    // Blessing also adds the member's wisdom as life damage; wisdom 0 keeps that out of the sum.
    m.Wisdom = 0;
    if (c.blessed) m.BlessTime = 60000;
    PushLandingBlow();
    PartyMemberAction(0);
    EXPECT_NEAR(Lost(), c.lost, 1e-4);
    // The member's record of the hit holds the damage after all factors, the same amount the
    // monster lost.
    EXPECT_NEAR(m.LastHitDamage, c.lost, 1e-4);
    EXPECT_EQ(m.LastHitTick, Now());
  }
}

TEST_F(MemberActionTest, AFullyAbsorbedBlowIsToldButCostsTheAction) {
  Type(1).ArmourClass = 151;  // parries unless held; its armour step takes every physical blow
  Mon(0).ParalysisTime = 5000;
  // There is no splash to draw for, because nothing gets through. The parry draw would fail by
  // itself only against a lower armour class, hence the paralysis above.
  fake.random.Push({0.99f, 0.0f, 0.5f});
  PartyMemberAction(0);
  EXPECT_FLOAT_EQ(Lost(), 0);
  EXPECT_EQ(g.covers.NoticeText, "text56 ");
  EXPECT_EQ(g.covers.NoticeColour, 10);
  EXPECT_EQ(Member(0).ActionStartTick, Now());
}

TEST_F(MemberActionTest, BowsShootPastOpenDoorsButNotThroughClosedOnes) {
  // Class 6 makes the item a bow.
  Item(61).Class = 6;
  Member(0).Weapon = 61;
  const int16_t here = g.engine.PartyCell;
  // Side 0 of the party's own cell is the one it looks through, as the party faces direction 0.
  SideOf(here, 0).Kind = kSideOpenDoor;
  fake.random.Push(0.5f);  // the shot's power
  PartyMemberAction(0);
  // ProjectilesUpper is the index of the last projectile, so 0 means one is in flight and -1 means
  // none.
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(g.engine.Projectiles[0].Kind, kShot);
  EXPECT_EQ(g.engine.Projectiles[0].Item, 61);
  EXPECT_EQ(g.engine.Projectiles[0].Owner, 0);
  EXPECT_EQ(Member(0).Weapon, 61) << "the bow stays in the hand";
  EXPECT_EQ(Member(0).ActionStartTick, Now());

  for (int16_t kind : {kSideClosedDoor, kSideOpaque}) {
    Member(0).ActionStartTick = 0;
    SideOf(here, 0).Kind = kind;
    PartyMemberAction(0);
    EXPECT_EQ(g.covers.NoticeText, "text53 ");
    EXPECT_EQ(Member(0).ActionStartTick, 0) << "a refusal leaves the hands free";
  }
  SideOf(here, 0).Kind = kSidePlain;
  // A wall on a plain side stops the shot too. The refusals before left the hands free, so the
  // unchanged projectile index is due to the wall and not to a busy member.
  SideOf(here, 0).Wall = -1;
  PartyMemberAction(0);
  EXPECT_EQ(g.engine.ProjectilesUpper, 0);
}

// An open door lets a bow shoot but refuses these two, each with its own notice. The second
// attempt can follow at once because a refusal does not use up the action.
TEST_F(MemberActionTest, ThrowingWeaponsAndMagicItemsStopAtAnOpenDoor) {
  Item(62).Class = 9;
  Item(63).Class = kClassOneUseMagic;
  SideOf(g.engine.PartyCell, 0).Kind = kSideOpenDoor;
  Member(0).Weapon = 62;
  PartyMemberAction(0);
  EXPECT_EQ(g.covers.NoticeText, "text54 ");
  Member(0).Weapon = 63;
  PartyMemberAction(0);
  EXPECT_EQ(g.covers.NoticeText, "text55 ");
  EXPECT_EQ(Member(0).ActionStartTick, 0);
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);

  SideOf(g.engine.PartyCell, 0).Kind = kSidePlain;
  fake.random.Push(0.5f);  // the item's spell (healing touch) draws its amount
  PartyMemberAction(0);
  EXPECT_EQ(Member(0).ActionStartTick, Now()) << "the magic item casts";
}

TEST_F(MemberActionTest, AThrowRefillsTheHandFromTheFirstThrowingWeaponOfTheBackpack) {
  Item(62).Class = 9;
  Item(64).Class = 8;
  Item(65).Class = 9;
  PartyMember& m = Member(0);
  m.Weapon = 62;
  // The nearer slot holds a class 8 weapon and the farther one a class 9 like the weapon thrown.
  // Slot 3 must win, so the refill goes by backpack order and not by matching class.
  m.Backpack[3] = 64;
  m.Backpack[7] = 65;
  fake.random.Push(0.5f);  // the thrown weapon's damage roll
  PartyMemberAction(0);
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(g.engine.Projectiles[0].Item, 62);
  EXPECT_EQ(g.engine.Projectiles[0].Kind, kThrownWeapon);
  // The damage type follows the weapon's class: 1 for the class 9 item here, 0 for the class 8
  // item thrown next.
  EXPECT_EQ(g.engine.Projectiles[0].DamageType, 1);
  EXPECT_EQ(m.Weapon, 64);
  EXPECT_EQ(m.Backpack[3], -1);
  EXPECT_EQ(m.Backpack[7], 65);

  // Removes the last spare, leaving the second throw nothing to refill from.
  m.Backpack[7] = -1;
  m.ActionStartTick = 0;
  fake.random.Push(0.5f);
  PartyMemberAction(0);
  EXPECT_EQ(g.engine.Projectiles[1].DamageType, 0);
  EXPECT_EQ(m.Weapon, -1) << "the last one empties the hand";
}

TEST_F(MemberActionTest, Item128FliesAsThievesMagic) {
  Item(kItemSpellThrower).Class = 8;
  Member(0).Weapon = kItemSpellThrower;
  Member(0).Thievery = 3;
  fake.random.Push(0.5f);  // 24 to 48
  PartyMemberAction(0);
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  const Projectile& p = g.engine.Projectiles[0];
  EXPECT_EQ(p.Kind, kPartyMissile);
  // The projectile carries no item number, unlike a thrown weapon, which keeps its own.
  EXPECT_EQ(p.Item, 0);
  EXPECT_EQ(p.DamageType, 4);
  // Half of the way from 24 to 48 is 24 + 0.5 x 24 = 36.
  EXPECT_FLOAT_EQ(p.Power, 36);
}

TEST_F(MemberActionTest, BareHands) {
  Member(0).Weapon = -1;
  Member(0).Strength = 15;
  Member(0).Race = 0;
  Type(1).ResistBlunt = 50;
  fake.random.Push({0.99f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f});  // 0.5 x 15 / 5 = 1.5
  PartyMemberAction(0);
  // Race 0 counts for more with bare hands, 1.3 against 1.1 with the sword. Blunt resistance 50
  // then halves the blow: 1.5 x 1.3 x 0.5 = 0.975.
  EXPECT_NEAR(Lost(), 1.5f * 1.3f * 0.5f, 1e-5);

  Member(0).ActionStartTick = 0;
  Mon(0).Health = 100;
  fake.random.Push({0.99f, 0.51f});  // the hit roll misses
  PartyMemberAction(0);
  EXPECT_FLOAT_EQ(Lost(), 0);
  EXPECT_EQ(Member(0).ActionStartTick, Now());
}

TEST_F(MemberActionTest, WeaponEnchantmentsAddDamageAndTheirEffects) {
  PartyMember& m = Member(0);
  Type(1).ResistDeath = 50;
  struct Case {
    std::string name;
    int16_t school;
    int16_t kind;
  };
  auto enchant = [&m](int16_t school, int16_t kind) {
    // Switches off the other schools, so that a strike shows the effect of one enchantment only.
    for (WeaponEnchantment& e : m.WeaponEnchantments) e.Time = -1;
    WeaponEnchantment& e = m.WeaponEnchantments[school];
    e.Time = 60000;
    e.MinDamage = 10;
    e.MaxDamage = 30;
    e.Kind = kind;
  };
  auto strike = [this, &m](std::initializer_list<float> extra) {
    Mon(0).Health = 100;
    m.ActionStartTick = 0;
    fake.random.Push({0.99f, 0.0f, 0.5f, 0.5f});  // parry, hit, damage, the enchantment's roll: 20
    // The effect's own chance rolls fall between the enchantment's damage roll and the splash. The
    // check on Remaining makes each call state exactly how many there are.
    fake.random.Push(extra);
    fake.random.Push({0.5f, 0.5f, 0.5f});  // the splash
    PartyMemberAction(0);
    EXPECT_EQ(fake.random.Remaining(), 0u);
  };

  // The sword's 10 plus the enchantment's 20 make 30, and a fifth of 20 heals 4. From 99 the same
  // 4 is cut at 100.
  enchant(0, 1);
  m.Health = 90;
  strike({});
  EXPECT_FLOAT_EQ(Lost(), 30);
  EXPECT_FLOAT_EQ(m.Health, 94) << "life heals a fifth";
  m.Health = 99;
  strike({});
  EXPECT_FLOAT_EQ(m.Health, 100) << "up to the maximum";

  // Resistance 50 turns the roll of 20 into 10, which joins the sword's 10.
  enchant(1, 2);
  strike({});
  EXPECT_FLOAT_EQ(Lost(), 20) << "death damage through the monster's death resistance";
  EXPECT_EQ(Mon(0).LostAttacks, 3);

  // The wielder's loss is taken from the resisted 10, not from the rolled 20: a fifth is 2, from
  // 50 to 48.
  enchant(1, 0);
  m.Health = 50;
  strike({});
  EXPECT_FLOAT_EQ(m.Health, 48) << "it hurts its wielder by a fifth of the resisted roll";

  enchant(2, 1);
  strike({});
  EXPECT_EQ(Mon(0).ParalysisTime, 4000);
  EXPECT_EQ(Mon(0).ParalysisStart, Now());

  enchant(3, 2);
  PoisonMember(0, 3);
  m.SlowTime = 30000;
  AddCondition(0, kConditionSlowed);
  strike({0.2f, 0.2001f});  // cured of poison at 20 percent; the slowness roll fails
  EXPECT_EQ(m.PoisonTime, -1);
  EXPECT_EQ(m.SlowTime, 30000);
  // The poison draw is taken although the poison is already gone, so 0.9 is needed to bring 0.2 to
  // the slowness roll.
  strike({0.9f, 0.2f});
  EXPECT_EQ(m.SlowTime, -1);
  EXPECT_EQ(m.StatusEffectCount, 0);

  enchant(3, 1);
  PoisonMember(0, 3);
  // Kind 1 takes a single chance roll, for poison, and 0.2001 just exceeds its 20 percent.
  strike({0.2001f});
  EXPECT_NE(m.PoisonTime, -1);

  Type(1).EnchantmentImmune = -1;
  Mon(0).Health = 100;
  m.ActionStartTick = 0;
  fake.random.Push({0.99f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f});
  PartyMemberAction(0);
  EXPECT_FLOAT_EQ(Lost(), 10) << "enchantments add nothing to a proof type";
}

TEST_F(MemberActionTest, ADeathEnchantmentThatKillsThePartySparesTheMonster) {
  // With the others dead, losing member 0 means losing the party.
  for (int16_t s = 1; s < kPartySize; ++s) Member(s).Health = 0;
  PartyMember& m = Member(0);
  m.Health = 3;
  WeaponEnchantment& e = m.WeaponEnchantments[1];
  e.Time = 60000;
  // A fifth of 20 is 4, more than the 3 health left. The wielder dies before the blow is applied,
  // so even the sword's own 10 is not dealt and no splash draws are needed.
  e.MinDamage = e.MaxDamage = 20;
  e.Kind = 0;
  fake.random.Push({0.99f, 0.0f, 0.5f, 0.5f});
  PartyMemberAction(0);
  EXPECT_EQ(g.rules.PartyDead, -1);
  EXPECT_FLOAT_EQ(Lost(), 0);
}

TEST_F(MemberActionTest, HitChanceRaisesByFaceWeaponAndCreatureClass) {
  struct Case {
    std::string name;
    int16_t face;
    int16_t weapon;
    int16_t creatureClass;
    float chance;
  };
  // A fitting face adds 16 to the base of 40 and a fitting item adds 15, and the two add up: 40 +
  // 16 + 15 = 71. Which creature class fits depends on the face or item.
  const std::vector<Case> cases = {
      {"plain", 2, kSword, 1, 40},           {"face 5, class 1", 5, kSword, 1, 56},
      {"face 5, class 2", 5, kSword, 2, 56}, {"face 0, class 3", 0, kSword, 3, 56},
      {"face 6, class 3", 6, kSword, 3, 56}, {"face 1, class 1", 1, kSword, 1, 56},
      {"face 1, class 2", 1, kSword, 2, 40}, {"face 8, class 4", 8, kSword, 4, 56},
      {"item 85, class 4", 2, 85, 4, 55},    {"face 8 and item 85, class 4", 8, 85, 4, 71},
      {"item 116, class 3", 2, 116, 3, 55},  {"item 116, class 4", 2, 116, 4, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Member(1).Face = c.face;
    Member(1).Weapon = c.weapon;
    Type(1).CreatureClass = c.creatureClass;
    // The first draw equals the chance and must hit; the second lies just above it and must miss.
    fake.random.Push({c.chance / 100.0f, c.chance / 100.0f + 0.0005f});
    EXPECT_EQ(RollMemberHit(40, 1, 0, 0), -1);
    EXPECT_EQ(RollMemberHit(40, 1, 0, 0), 0);
  }
  Member(1).Face = 5;
  Type(1).CreatureClass = 1;
  // Face 5 against class 1 would raise 40 to 56 and let 0.41 hit, so the miss shows that the last
  // argument turns the raise off.
  fake.random.Push(0.41f);
  EXPECT_EQ(RollMemberHit(40, 1, 0, -1), 0) << "a monster's roll gets no raise";
}

TEST_F(MemberActionTest, TheSpellHand) {
  PartyMember& m = Member(1);
  m.ReadiedSpell = kSpellHurt;
  m.ReadiedSpellCost = 10;
  m.Mana = 9;
  PartyMemberAction(3);
  EXPECT_EQ(m.ActionStartTick, 0) << "too little mana: nothing";
  m.Mana = 10;
  m.Face = 4;
  PartyMemberAction(3);
  EXPECT_EQ(m.ActionStartTick, 0) << "that character never casts";
  m.Face = 1;
  m.ReadiedSpell = -1;
  PartyMemberAction(3);
  EXPECT_EQ(m.ActionStartTick, 0);

  m.ReadiedSpell = kSpellHurt;
  // The side ahead matters to a spell marked as aimed to the front. A refusal gives a notice but
  // does not start the action.
  g.data.Spells[kSpellHurt].TargetsFront = -1;
  for (int16_t kind : {kSideClosedDoor, kSideOpaque, kSideForwardOnly}) {
    SideOf(g.engine.PartyCell, 0).Kind = kind;
    PartyMemberAction(3);
    EXPECT_EQ(g.covers.NoticeText, "text57 ") << kind;
    EXPECT_EQ(m.ActionStartTick, 0);
  }
  SideOf(g.engine.PartyCell, 0).Kind = kSideOpenDoor;
  m.ReadiedSpell = kSpellCurePoison;  // cure poison at its lowest power asks for a portrait
  fake.random.Push(0.0f);             // the cast's failure roll, passed
  // Mana is still exactly the cost of 10, so the refused casts took none. The action is charged
  // when the portrait is asked for, before one is chosen.
  PartyMemberAction(3);
  EXPECT_EQ(g.covers.NoticeText, "text58 ");
  EXPECT_EQ(g.covers.NoticeColour, 11);
  EXPECT_EQ(m.ActionStartTick, Now());
}

TEST_F(MemberActionTest, PercentRollsIncludeTheirBoundary) {
  fake.random.Push({0.25f, 0.2501f, 0.0f});
  EXPECT_EQ(RollPercent(25), -1);
  EXPECT_EQ(RollPercent(25), 0);
  // A chance of 0 still succeeds on a draw of exactly 0, because the comparison includes equality.
  EXPECT_EQ(RollPercent(0), -1);
}

}  // namespace
