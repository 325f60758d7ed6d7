// Damage to party members: resistances, the armour step, death and the end of the party.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "rules/conditions.h"
#include "rules/member_damage.h"
#include "rules_fixture.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"

namespace {

// These tests feed damage to ApplyResistance and DamagePartyMember and then read the result back
// from the shared state g that RulesTest prepares. ApplyResistance works on the member in its
// second argument when the first is -1, and otherwise on the monster with that index, which is why
// the constructor supplies one monster of type 1. DamagePartyMember covers the whole path:
// resistance if its last argument is -1, then the armour step, then health, ticks, sounds, and
// death with the end of the party. Tests that loop over cases with it rebuild the member first,
// since each hit changes it.
class MemberDamageTest : public RulesTest {
 protected:
  MemberDamageTest() {
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 2);
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
    g.level.Monsters[0].Type = 1;
  }
  static MonsterType& Type() { return g.data.MonsterTypes[1]; }
};

// Each field holds a different value, so a kind that reads the wrong field shows up. Kind 2, for
// example, reads ResistBlunt 30 and leaves 70 of 100.
TEST_F(MemberDamageTest, MemberResistanceByKind) {
  PartyMember& m = Member(0);
  m.ResistPierce = 10, m.ResistSlash = 20, m.ResistBlunt = 30, m.ResistLife = 40;
  m.ResistDeath = 50, m.ResistChaos = 60, m.ResistNature = 70;
  const std::vector<float> expected = {90, 80, 70, 60, 50, 40, 30};
  for (int16_t kind = 0; kind <= 6; ++kind) {
    EXPECT_FLOAT_EQ(ApplyResistance(-1, 0, kind, 100), expected[kind]) << kind;
  }
  // A kind outside 0 to 6 yields 0, not the full amount, so an unknown kind deals no damage.
  EXPECT_FLOAT_EQ(ApplyResistance(-1, 0, 7, 100), 0);
  EXPECT_FLOAT_EQ(ApplyResistance(-1, 0, -1, 100), 0);
}

TEST_F(MemberDamageTest, ResistanceLimitsAndWeapon104) {
  struct Case {
    std::string name;
    int16_t resistance;
    int16_t weapon;
    float result;
  };
  // The percentage has no upper limit: 120 gives 20 * (1 - 1.2) = -4. Values of 0 and below leave
  // the amount unchanged, so -20 does not raise 20 to 24.
  const std::vector<Case> cases = {
      {"100 stops everything", 100, -1, 0},     {"120 turns it negative", 120, -1, -4},
      {"-20 is no weakness", -20, -1, 20},      {"0 does nothing", 0, -1, 20},
      {"weapon 104 ignores 100", 100, 104, 20}, {"weapon 104 ignores -20", -20, 104, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Member(1).ResistDeath = c.resistance;
    Member(1).Weapon = c.weapon;
    EXPECT_FLOAT_EQ(ApplyResistance(-1, 1, 4, 20), c.result);
  }
  Member(1).Weapon = kItemResistanceBreaker;
  // Without this weapon kind 9 would give 0. The full 20 shows that the weapon is checked before
  // the kind.
  EXPECT_FLOAT_EQ(ApplyResistance(-1, 1, 9, 20), 20);  // even a kind out of range
}

// A first argument of 0 selects monster 0, whose resistances come from the MonsterType its Type
// field names, not from the instance.
TEST_F(MemberDamageTest, MonsterResistanceByKindFromItsType) {
  MonsterType& t = Type();
  t.ResistPierce = 10, t.ResistSlash = 20, t.ResistBlunt = 30, t.ResistLife = 40;
  t.ResistDeath = 50, t.ResistChaos = 60, t.ResistNature = 70;
  const std::vector<float> expected = {90, 80, 70, 60, 50, 40, 30};
  for (int16_t kind = 0; kind <= 6; ++kind) {
    EXPECT_FLOAT_EQ(ApplyResistance(0, 0, kind, 100), expected[kind]) << kind;
  }
  EXPECT_FLOAT_EQ(ApplyResistance(0, 0, 7, 100), 0);
  Member(0).Weapon = kItemResistanceBreaker;  // no such rule for monsters
  EXPECT_FLOAT_EQ(ApplyResistance(0, 0, 4, 100), 50);
}

// Three things must hold together for the resistance to be skipped: kind 2, a type with Ghost set,
// and the weapon in the hands of the active member. The steps below take them away one at a time.
TEST_F(MemberDamageTest, ActiveMembersWeapon110BreaksAGhostsBluntResistance) {
  Type().ResistBlunt = 50;
  Type().Ghost = -1;
  // Slot 2 differs from the slot passed to ApplyResistance, which is 0, so the test can tell which
  // of the two supplies the weapon.
  g.rules.ActiveMember = 2;
  Member(2).Weapon = kItemGhostBane;
  EXPECT_FLOAT_EQ(ApplyResistance(0, 0, 2, 10), 10);
  EXPECT_FLOAT_EQ(ApplyResistance(0, 0, 1, 10), 10);  // slash: resistance 0
  // With a resistance of 50 in place, slash is halved to 5 although weapon and ghost still match.
  Type().ResistSlash = 50;
  EXPECT_FLOAT_EQ(ApplyResistance(0, 0, 1, 10), 5);
  Type().Ghost = 0;
  EXPECT_FLOAT_EQ(ApplyResistance(0, 0, 2, 10), 5);
  // Ghost is set again first, so that the change of weapon alone explains the result of 5.
  Type().Ghost = -1;
  Member(2).Weapon = kItemManaDrinker;
  Member(0).Weapon = kItemGhostBane;  // another member's weapon does not count
  EXPECT_FLOAT_EQ(ApplyResistance(0, 0, 2, 10), 5);
}

TEST_F(MemberDamageTest, ArmourStepMeetsOnlyPhysicalKinds) {
  struct Case {
    float armourClass;
    int16_t kind;
    float health;
  };
  // For kinds 0 to 2 a hit of 10 passes in full up to an armour class of 150 and is stopped
  // completely from 150.1 on. Kinds 3 to 6 ignore armour, even at 1000.
  const std::vector<Case> cases = {
      {0, 0, 90},    {150, 1, 90}, {150.1f, 2, 100}, {449, 0, 100}, {450, 0, 100},
      {451, 2, 100}, {450, 3, 90}, {1000, 6, 90},    {151, 4, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "armour " << c.armourClass << " kind " << c.kind);
    // A fresh member starts each case with 100 health and a LastDamageTick of 0. Otherwise losses
    // and ticks would carry over from the case before.
    PartyMember& m = MakeMember(0);
    m.ArmourClass = c.armourClass;
    DamagePartyMember(0, 10, 0, c.kind, 0);
    EXPECT_FLOAT_EQ(m.Health, c.health);
    // A hit that armour stops must not count as damage, so the tick stays 0.
    EXPECT_EQ(m.LastDamageTick, c.health < 100 ? Now() : 0);
  }
}

// The last argument switches resistance on. With 0 the full 10 is lost despite a ResistChaos of
// 50; with -1 the loss is 5.
TEST_F(MemberDamageTest, DamageAppliesResistanceOnlyWhenAsked) {
  PartyMember& m = Member(0);
  m.ResistChaos = 50;
  DamagePartyMember(0, 10, 0, 5, 0);
  EXPECT_FLOAT_EQ(m.Health, 90);
  DamagePartyMember(0, 10, -1, 5, -1);
  EXPECT_FLOAT_EQ(m.Health, 85);
  EXPECT_FLOAT_EQ(m.LastDamage, 5);
  m.ResistChaos = 100;
  DamagePartyMember(0, 10, 0, 5, -1);  // nothing left: nothing happens
  EXPECT_FLOAT_EQ(m.Health, 85);
  // The value 5 comes from the previous hit. A hit resisted down to 0 does not overwrite
  // LastDamage.
  EXPECT_FLOAT_EQ(m.LastDamage, 5);
}

// HealthRegenTick is set by the first hit and left alone by the next, so repeated damage does not
// restart the wait. LastDamageTick follows each hit.
TEST_F(MemberDamageTest, FirstDamageStartsTheRegenerationWait) {
  PartyMember& m = Member(0);
  const int32_t first = Now();
  DamagePartyMember(0, 10, 0, 6, 0);
  EXPECT_EQ(m.HealthRegenTick, first);
  EXPECT_EQ(m.LastDamageTick, first);
  // The clock has to move, or the ticks of both hits would be equal and prove nothing.
  fake.clock.Advance(300);
  DamagePartyMember(0, 10, 0, 6, 0);
  EXPECT_EQ(m.HealthRegenTick, first);
  EXPECT_EQ(m.LastDamageTick, Now());
}

TEST_F(MemberDamageTest, ADeadMemberTakesNothing) {
  PartyMember& m = Member(0);
  m.Health = 0;
  // Resistance is 0 and the amount positive, so health of 0 is what turns this hit away, before
  // any tick is written.
  DamagePartyMember(0, 10, -1, 0, -1);
  EXPECT_FLOAT_EQ(m.Health, 0);
  EXPECT_EQ(m.LastDamageTick, 0);
}

TEST_F(MemberDamageTest, DeathClearsTheMemberAndEndsItsEffectsSilently) {
  PartyMember& m = Member(1);
  // A hit of 6 on 5 health must end at exactly 0, not at -1.
  m.Health = 5;
  // Nonzero ticks make the reset to 0 on death visible.
  m.HealthRegenTick = 7, m.ManaRegenTick = 8, m.LastHitTick = 9, m.ActionStartTick = 10;
  m.BaseSpeed = 1000;
  m.HasteTime = 5000, m.HasteStart = Now();
  AddCondition(1, kConditionHasted);
  PoisonMember(1, 2);
  // ResistNature holds exactly the 20 of protection 3, so ending that protection has to bring it
  // back to 0.
  m.MagicProtections[3] = {5000, Now(), 20};
  m.ResistNature = 20;
  AddCondition(1, kConditionProtection + 3);
  DamagePartyMember(1, 6, 0, 4, 0);
  EXPECT_FLOAT_EQ(m.Health, 0);
  EXPECT_FLOAT_EQ(m.Mana, 0);
  EXPECT_EQ(m.HealthRegenTick, 0);
  EXPECT_EQ(m.ManaRegenTick, 0);
  EXPECT_EQ(m.LastHitTick, 0);
  EXPECT_EQ(m.ActionStartTick, 0);
  // The fatal hit still records its own tick while the other ticks are cleared.
  EXPECT_EQ(m.LastDamageTick, Now());
  EXPECT_EQ(m.PoisonTime, -1);
  EXPECT_EQ(m.PoisonStart, -1);
  EXPECT_FLOAT_EQ(m.PoisonStrength, 0);
  EXPECT_EQ(m.HasteTime, -1);
  EXPECT_EQ(m.ResistNature, 0);
  EXPECT_EQ(m.StatusEffectCount, 0);
  EXPECT_EQ(m.ActionDelay, 1000);  // recomputed without haste
  EXPECT_EQ(g.rules.PartyDead, 0);
}

TEST_F(MemberDamageTest, DeathOfTheLastMemberEndsThePartyAndLosesTheHandItem) {
  // The number 77 is unlike the item 12 in the hand, which shows that HandItem is refilled from
  // this image handle and not merely cleared.
  g.shell.GuiImages[kGuiCursor1] = 77;
  g.rules.HandHoldsItem = -1;
  g.rules.HandItem = 12;
  // The other members are already at 0, so the death of slot 0 is the one that completes the
  // party's end.
  for (int16_t slot = 1; slot < kPartySize; ++slot) Member(slot).Health = 0;
  DamagePartyMember(0, 200, 0, 3, 0);
  EXPECT_EQ(g.rules.PartyDead, -1);
  EXPECT_EQ(g.rules.HandHoldsItem, 0);
  EXPECT_EQ(g.rules.HandItem, 77);
}

TEST_F(MemberDamageTest, DeathWhileAnotherLivesKeepsTheHandItem) {
  g.rules.HandHoldsItem = -1;
  g.rules.HandItem = 12;
  // Slot 1 stays alive, and one living member is enough to keep both the party and the hand item.
  Member(2).Health = 0;
  Member(3).Health = 0;
  DamagePartyMember(0, 200, 0, 3, 0);
  EXPECT_EQ(g.rules.PartyDead, 0);
  EXPECT_EQ(g.rules.HandItem, 12);
}

// The light sound needs an amount below a third of MaxHealth and at least a fifth left afterwards.
// A hit of 2.1 on 20 leaves 17.9 and sounds hard; a hit of 2 leaves 18 and sounds light.
TEST_F(MemberDamageTest, PainSoundIsLightOnlyForSmallHitsThatLeaveEnoughHealth) {
  struct Case {
    std::string name;
    int16_t face;
    float health, amount;
    std::string sound;
  };
  // Maximum health 90: a third is 30, a fifth 18.
  const std::vector<Case> cases = {
      {"small hit", 0, 90, 29, "gui_female_light"},
      {"a third exactly", 0, 90, 30, "gui_female_hard"},
      {"leaves just below a fifth", 0, 20, 2.1f, "gui_female_hard"},
      {"leaves a fifth", 0, 20, 2, "gui_female_light"},
      {"male voice", 1, 90, 10, "gui_male_light"},
  };
  SoundOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.audio.Clear();
    PartyMember& m = MakeMember(0);
    m.Face = c.face;
    m.MaxHealth = 90;
    m.Health = c.health;
    fake.random.Push(0.5f);  // the random pitch
    // Kind 6 passes the armour step and resistance is off, so the limits are tested against the
    // exact amount.
    DamagePartyMember(0, c.amount, 0, 6, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
  }
}

TEST_F(MemberDamageTest, RestingSilencesPainButNotDeath) {
  SoundOn();
  g.shell.GameMode = kModeRest;
  DamagePartyMember(2, 10, 0, 6, 0);
  EXPECT_TRUE(Sounds().empty());
  // The number is queued just before the fatal hit, because that is the hit that plays a sound and
  // needs a pitch.
  fake.random.Push(0.5f);
  DamagePartyMember(2, 100, 0, 6, 0);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_male_death"});
}

// A hit that resistance reduces to 0 ends before both the sound and the damage tick.
TEST_F(MemberDamageTest, NothingLeftAfterResistanceMakesNoSound) {
  SoundOn();
  Member(0).ResistLife = 100;
  DamagePartyMember(0, 10, 0, 3, -1);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(Member(0).LastDamageTick, 0);
}

}  // namespace
