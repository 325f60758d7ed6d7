// The extra damage of a member's blow: every special weapon with its rolls and side effects, and
// the bonuses every blow gets.
#include "spellcasting/weapon_damage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/monster_fixture.h"
#include "world/item_numbers.h"

namespace {

// Checks the extra damage that ComputeWeaponHitDamage returns for a member, a weapon and a
// monster, along with what it changes on the wielder and the target. Weapons lists the expected
// ranges, and Factor turns each rolled amount into what is left after the monster's resistance.
// Draws are queued beforehand in the order they are taken: a weapon's chance rolls first, then its
// damage rolls in table order. Most tests check the result against hand-made numbers, and several
// require an empty queue to prove how many draws were taken.
enum Kind : int16_t { Pierce = 0, Blunt = 2, Life = 3, Death = 4, Chaos = 5, Nature = 6 };

struct Roll {
  int min, max;
  Kind kind;
  // A fixed amount takes no draw, so pushing one for it would shift the later rolls.
  bool fixed = false;
};

// Every special weapon's rolls, as the game's table gives them. Item 85's extra roll against
// creatures of class 4 is tested on its own.
const std::map<int16_t, std::vector<Roll>>& Weapons() {
  static const std::map<int16_t, std::vector<Roll>> kWeapons = {
      {44, {{1, 2, Pierce}}},
      {46, {{1, 5, Pierce}}},
      {84, {{20, 25, Death}, {2, 15, Pierce}, {2, 15, Blunt}}},
      {85, {{1, 20, Life}}},
      {93, {{10, 30, Life}, {5, 20, Death}, {18, 25, Chaos}, {5, 8, Nature}}},
      {99, {{1, 3, Life}, {1, 1, Chaos, true}}},
      {101, {{1, 10, Chaos}}},
      {102, {{8, 15, Life}, {10, 40, Death}, {15, 26, Chaos}, {5, 20, Nature}}},
      {103, {{4, 13, Life}}},
      {108, {{8, 18, Chaos}}},
      {109, {{14, 20, Chaos}}},
      {110, {{10, 15, Death}, {8, 12, Chaos}}},
      {111, {{10, 30, Death}}},
      {117, {{1, 1, Life, true}}},
      {118, {{18, 36, Death}}},
      {119, {{20, 30, Life}, {9, 28, Nature}}},
      {120, {{2, 5, Chaos}}},
      {273, {{10, 33, Pierce}, {1, 18, Chaos}, {10, 20, Death}}},
  };
  return kWeapons;
}

class WeaponDamageTest : public MonsterTest {
 protected:
  WeaponDamageTest() {
    AddMonster(Cell(20, 19));
    MonsterType& t = Type(1);
    // The resistances all differ, so damage counted under the wrong type changes the sum.
    t.ResistPierce = 10, t.ResistBlunt = 50, t.ResistLife = 20, t.ResistDeath = 30, t.ResistChaos = 40;
    t.ResistNature = 60;
    Member(0).Helm = kItemClearSightHelm;  // keeps weapon 102 from hurting its wielder
  }
  // Must stay in step with the resistances set in the constructor: each factor is 1 minus the
  // resistance over 100, for example 0.7 for death at 30.
  static float Factor(Kind kind) {
    switch (kind) {
      case Pierce:
        return 0.9f;
      case Blunt:
        return 0.5f;
      case Life:
        return 0.8f;
      case Death:
        return 0.7f;
      case Chaos:
        return 0.6f;
      default:
        return 0.4f;
    }
  }
  // The draws a weapon takes before its rolls, chosen so that nothing happens.
  void PushQuietSideEffects(int16_t item) {
    // One draw is enough here, because a failed chance skips the resistance roll that would
    // follow.
    if (item == kItemParalysingBlade) fake.random.Push(0.9f);  // no paralysis chance
    if (item == kItemHurtingWeapon) fake.random.Push(0.9f);    // no spell
  }
};

TEST_F(WeaponDamageTest, EverySpecialWeaponRollsItsRangesThroughTheMonstersResistances) {
  for (const auto& [item, rolls] : Weapons()) {
    SCOPED_TRACE("item " + std::to_string(item));
    // A draw of 0 gives the lower bound and 0.5 the middle. Item 84 at 0.5 rolls 22.5, 8.5 and
    // 8.5, which after resistances is 15.75 + 7.65 + 4.25 = 27.65.
    for (float draw : {0.0f, 0.5f}) {
      PushQuietSideEffects(item);
      float expected = 0;
      for (const Roll& r : rolls) {
        if (!r.fixed) fake.random.Push(draw);
        const float amount = r.fixed ? static_cast<float>(r.min) : r.min + draw * (r.max - r.min);
        expected += amount * Factor(r.kind);
      }
      // Some weapons change their wielder's health, maximum or mana, so each round starts with a
      // new member. The helm has to be put on again as well, or item 102 would hurt this one.
      MakeMember(0).Helm = kItemClearSightHelm;
      EXPECT_NEAR(ComputeWeaponHitDamage(0, item, 0), expected, 1e-3);
      EXPECT_EQ(fake.random.Remaining(), 0u);
    }
  }
}

// An ordinary weapon's own damage is not part of this result, so without blessing, necklace or
// armour it is 0.
TEST_F(WeaponDamageTest, OrdinaryWeaponsAndBareHandsGetOnlyTheBonuses) {
  EXPECT_FLOAT_EQ(ComputeWeaponHitDamage(0, -1, 0), 0);
  EXPECT_FLOAT_EQ(ComputeWeaponHitDamage(0, 60, 0), 0);
}

TEST_F(WeaponDamageTest, EveryBlowsBonuses) {
  struct Case {
    std::string name;
    bool blessed;
    int16_t necklace;
    int16_t armour;
    int draws;
    float expected;  // at draws of 0
  };
  // Blessing takes no draw and gives 20 x 0.8 = 16. The necklaces start at 1, armours 160 and 161
  // at 8 and armour 163 at 10, each lessened by its type's resistance. The last row adds its three
  // parts to 23.6 with two draws.
  const std::vector<Case> cases = {
      {"blessed: wisdom 20 as life", true, -1, -1, 0, 16},  {"necklace 141: nature", false, 141, -1, 1, 0.4f},
      {"necklace 144: chaos", false, 144, -1, 1, 0.6f},     {"armour 160: death", false, -1, 160, 1, 5.6f},
      {"armour 161: nature", false, -1, 161, 1, 3.2f},      {"armour 163: death", false, -1, 163, 1, 7.0f},
      {"all at once", true, 144, 163, 2, 16 + 0.6f + 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartyMember& m = MakeMember(0);
    m.Wisdom = 20;
    if (c.blessed) m.BlessTime = 30000;
    m.Necklace = c.necklace;
    m.Armour = c.armour;
    for (int i = 0; i < c.draws; ++i) fake.random.Push(0.0f);
    EXPECT_NEAR(ComputeWeaponHitDamage(0, -1, 0), c.expected, 1e-4);
    EXPECT_EQ(fake.random.Remaining(), 0u);
  }
}

TEST_F(WeaponDamageTest, BlessingAgainstHalfLifeResistance) {
  Type(1).ResistLife = 50;
  Member(0).Wisdom = 20;
  Member(0).BlessTime = 1000;
  // Wisdom 20 through resistance 50 leaves 10, with no draw needed.
  EXPECT_FLOAT_EQ(ComputeWeaponHitDamage(0, 60, 0), 10);
}

TEST_F(WeaponDamageTest, Item85HealsItsWielderAndBurnsClassFour) {
  PartyMember& m = Member(0);
  m.Health = 50;
  fake.random.Push(0.0f);
  EXPECT_NEAR(ComputeWeaponHitDamage(0, kItemBlessedSword, 0), 0.8f, 1e-5);
  // The wielder gains the full 1, while the monster loses only 0.8 to its life resistance.
  EXPECT_FLOAT_EQ(m.Health, 51);
  m.Health = m.MaxHealth;
  fake.random.Push(0.0f);
  ComputeWeaponHitDamage(0, kItemBlessedSword, 0);
  EXPECT_FLOAT_EQ(m.Health, m.MaxHealth) << "a healthy wielder stays at the maximum";

  Type(1).CreatureClass = 4;
  // Against class 4 a second draw follows the weapon's normal roll.
  fake.random.Push({0.0f, 0.5f});
  EXPECT_NEAR(ComputeWeaponHitDamage(0, kItemBlessedSword, 0), 0.8f + 35, 1e-4)
      << "35 that no resistance lessens";
}

TEST_F(WeaponDamageTest, Item102HurtsItsWielderFirstUnlessHeWearsHelm147) {
  PartyMember& m = Member(0);
  m.Helm = -1;
  m.ResistDeath = 50;
  // One draw for each of the weapon's four damage rolls; the wielder's loss is a set 50 and takes
  // none.
  fake.random.Push({0.0f, 0.0f, 0.0f, 0.0f});
  const float dealt = ComputeWeaponHitDamage(0, kItemBloodBlade, 0);
  EXPECT_FLOAT_EQ(m.Health, 50) << "50 death damage, no resistance";
  EXPECT_GT(dealt, 0);

  // Less than the 50 the blade takes, so this blow brings down its own wielder.
  m.Health = 40;
  fake.random.Push({0.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_GT(ComputeWeaponHitDamage(0, kItemBloodBlade, 0), 0) << "the blow still lands";
  EXPECT_LE(m.Health, 0);

  MakeMember(1).Helm = kItemClearSightHelm;
  fake.random.Push({0.0f, 0.0f, 0.0f, 0.0f});
  ComputeWeaponHitDamage(1, kItemBloodBlade, 0);
  EXPECT_FLOAT_EQ(Member(1).Health, 100);
}

TEST_F(WeaponDamageTest, Items108And110MakeTheNextAttackMiss) {
  for (int16_t item : {108, 110}) {
    Mon(0).LostAttacks = 0;
    // Takes the number of draws from the table: one for item 108, two for item 110.
    for (size_t i = 0; i < Weapons().at(item).size(); ++i) fake.random.Push(0.0f);
    ComputeWeaponHitDamage(0, item, 0);
    EXPECT_EQ(Mon(0).LostAttacks, 1) << item;
  }
}

TEST_F(WeaponDamageTest, Item109ParalysesByChanceAgainstChaosResistance) {
  struct Case {
    std::string name;
    std::vector<float> draws;  // the chance, then (when it passes) the resistance roll
    int16_t resistChaos;
    bool paralysed;
  };
  // The chance is 20 percent with its boundary included, but the roll after it must be greater
  // than the resistance: 0.41 beats 40 and 0.4 does not. At resistance 100 even 0.9999 falls
  // short.
  const std::vector<Case> cases = {
      {"chance passes, roll beats 40", {0.2f, 0.41f}, 40, true},
      {"chance passes, roll equals 40", {0.2f, 0.4f}, 40, false},
      {"chance fails: no second draw", {0.2001f}, 0, false},
      {"resistance 100 never", {0.0f, 0.9999f}, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mon(0).ParalysisTime = -1;
    Type(1).ResistChaos = c.resistChaos;
    for (float d : c.draws) fake.random.Push(d);
    // Comes last, since the paralysis draws are taken before the damage.
    fake.random.Push(0.0f);  // the chaos roll
    ComputeWeaponHitDamage(0, kItemParalysingBlade, 0);
    EXPECT_EQ(Mon(0).ParalysisTime, c.paralysed ? 3000 : -1);
    EXPECT_EQ(fake.random.Remaining(), 0u);
  }
  Type(1).ParalysisImmune = -1;
  Mon(0).ParalysisTime = -1;
  fake.random.Push({0.0f, 0.99f, 0.0f});
  ComputeWeaponHitDamage(0, kItemParalysingBlade, 0);
  EXPECT_EQ(Mon(0).ParalysisTime, -1) << "an immune type";
}

TEST_F(WeaponDamageTest, Item111FeedsItsWielderMana) {
  PartyMember& m = Member(0);
  // Leaves room for only half a point, so the cut at the maximum shows. The second blow then
  // starts from a full store.
  m.Mana = 99.5f;
  fake.random.Push(0.0f);
  ComputeWeaponHitDamage(0, kItemManaDrinker, 0);
  EXPECT_FLOAT_EQ(m.Mana, 100) << "cut to the maximum";
  fake.random.Push(0.0f);
  ComputeWeaponHitDamage(0, kItemManaDrinker, 0);
  EXPECT_FLOAT_EQ(m.Mana, 100);
}

TEST_F(WeaponDamageTest, Item118CostsItsWielderHealthAndMaximumDownToFive) {
  PartyMember& m = Member(0);
  // Unlike item 102, this weapon respects the wielder's resistance: 10 becomes 5, from 100 to 95.
  m.ResistDeath = 50;
  fake.random.Push({0.8f, 0.0f});  // casts its spell, then the roll
  ComputeWeaponHitDamage(0, kItemHurtingWeapon, 0);
  EXPECT_FLOAT_EQ(m.Health, 95) << "10 death damage through the wielder's resistance";
  EXPECT_FLOAT_EQ(m.MaxHealth, 99);
  // The maximum drops by 1 with each blow, from 6 to 5, and then stays there.
  m.MaxHealth = 6;
  m.Health = 6;
  // At 0.9 the weapon does not cast its spell, while 0.8 above was low enough. The wielder pays in
  // both cases.
  fake.random.Push({0.9f, 0.0f});
  ComputeWeaponHitDamage(0, kItemHurtingWeapon, 0);
  EXPECT_FLOAT_EQ(m.MaxHealth, 5);
  m.Health = 5;
  fake.random.Push({0.9f, 0.0f});
  ComputeWeaponHitDamage(0, kItemHurtingWeapon, 0);
  EXPECT_FLOAT_EQ(m.MaxHealth, 5) << "never below five this way";
}

}  // namespace
