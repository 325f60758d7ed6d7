// The extra damage and effects of a monster's blow by monster type: every row of the table, the
// boundaries of its effects and the order of its draws.
#include "rules/monster_hit_damage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "monster_fixture.h"
#include "rules/conditions.h"

namespace {

// These values only pick a resistance in Factor; they are not passed to ComputeMonsterHitDamage,
// which finds the kinds from the monster's type.
enum Kind : int16_t { Blunt = 2, Life = 3, Death = 4, Chaos = 5, Nature = 6 };

// A draw of 0 gives min and 0.5 the exact middle, fractions kept: {1, 4} at 0.5 is 2.5.
struct Roll {
  int min, max;
  Kind kind;
};

// The rows with extra damage, as the game's table gives them.
const std::map<int16_t, std::vector<Roll>>& Rows() {
  // Types 21 and 22 have empty rows because they have effects but no rolls; without an entry, at()
  // would throw for them. The tests give all rolls of a row the same draw, so they check the
  // number of rolls and their sum, not their order.
  static const std::map<int16_t, std::vector<Roll>> kRows = {
      {2, {{1, 3, Nature}}},
      {7, {{1, 3, Chaos}, {1, 3, Life}}},
      {13, {{1, 5, Life}}},
      {14, {{3, 7, Life}}},
      {17, {{2, 6, Chaos}}},
      {19, {{1, 4, Death}}},
      {20, {{2, 8, Death}, {1, 4, Chaos}}},
      {21, {}},
      {22, {}},
      {23, {{10, 25, Death}, {1, 10, Blunt}}},
      {25, {{1, 5, Death}}},
      {26, {{2, 7, Death}}},
      {27, {{10, 25, Death}}},
      {28, {{2, 6, Life}, {1, 15, Death}, {1, 4, Chaos}, {1, 3, Nature}}},
      {32, {{5, 12, Death}}},
      {33, {{2, 10, Nature}}},
      {34, {{1, 12, Nature}}},
      {37, {{5, 10, Chaos}}},
      {38, {{1, 5, Chaos}, {5, 15, Nature}}},
      {39, {{10, 18, Nature}}},
      {40, {{12, 19, Nature}}},
      {41, {{8, 15, Death}}},
      {42, {{1, 20, Chaos}, {1, 10, Life}}},
      {43, {{1, 15, Chaos}, {1, 15, Life}}},
      {44, {{10, 25, Death}}},
      {45, {{10, 37, Death}}},
      {46, {{2, 20, Death}}},
      {47, {{16, 38, Death}}},
      {48, {{16, 39, Death}}},
      {49, {{25, 36, Death}}},
      {50, {{1, 5, Life}, {20, 40, Death}, {5, 12, Chaos}, {1, 3, Nature}}},
      {51, {{8, 28, Chaos}}},
      {52, {{10, 32, Chaos}}},
      {53, {{10, 25, Death}}},
      {54, {{5, 20, Life}, {15, 20, Death}, {10, 12, Chaos}, {1, 6, Nature}}},
      {55, {{20, 50, Death}, {5, 20, Chaos}}},
      {56, {{1, 5, Life}, {20, 50, Death}, {15, 28, Chaos}, {5, 13, Nature}}},
  };
  return kRows;
}

// The draws that decide an effect, in the order of the row's effects: paralysis by chance, dispel.
struct EffectDraws {
  bool paralysisChance = false;
  bool dispel = false;
};

// Tells the tests how many draws to queue after the rolls. It must change together with the
// effects of a type, or the queue no longer matches the blow.
EffectDraws DrawsOf(int16_t type) {
  EffectDraws d;
  // Types 48, 50 and 55 delay the member too, but without a chance, so they need no draw here.
  d.paralysisChance = type == 23 || type == 37;
  d.dispel = type == 41 || type == 51 || type == 52 || type == 55 || type == 56;
  return d;
}

// Monster 0 strikes member 1 in every test. A test sets the monster's type, queues one draw for
// each roll and then the effect draws, and calls ComputeMonsterHitDamage, which returns the extra
// damage and applies the effects to both sides.
class MonsterHitDamageTest : public MonsterTest {
 protected:
  MonsterHitDamageTest() {
    AddMonster(Cell(20, 19));
    PartyMember& m = Member(1);
    // Each kind has its own resistance, so a roll sent through the wrong one changes the total.
    m.ResistBlunt = 50, m.ResistLife = 10, m.ResistDeath = 20, m.ResistChaos = 30, m.ResistNature = 40;
  }
  // The share of a roll that gets through, 1 - resistance / 100, for the values set in the
  // constructor. Change both together.
  static float Factor(Kind kind) {
    switch (kind) {
      case Blunt:
        return 0.5f;
      case Life:
        return 0.9f;
      case Death:
        return 0.8f;
      case Chaos:
        return 0.7f;
      default:
        return 0.6f;
    }
  }
  // One blow with every roll drawn at Draw; effects that need a draw do not happen.
  float Blow(int16_t type, float draw) {
    Mon(0).Type = type;
    for (size_t i = 0; i < Rows().at(type).size(); ++i) fake.random.Push(draw);
    const EffectDraws d = DrawsOf(type);
    // The two chances work in opposite directions: a dispel needs a low draw, so 0.99 fails, while
    // paralysis needs a high one, so 0.0 fails.
    if (d.dispel) fake.random.Push(0.99f);
    if (d.paralysisChance) fake.random.Push(0.0f);
    const float total = ComputeMonsterHitDamage(0, 1);
    // A draw left over would mean the blow rolled less often than its row says, and would also
    // spoil the next blow.
    EXPECT_EQ(fake.random.Remaining(), 0u);
    return total;
  }
};

TEST_F(MonsterHitDamageTest, EveryRowRollsItsRangesThroughTheMembersResistances) {
  for (const auto& [type, rolls] : Rows()) {
    SCOPED_TRACE("type " + std::to_string(type));
    float least = 0, middle = 0;
    for (const Roll& r : rolls) {
      // Type 23 at its least: 10 * 0.8 + 1 * 0.5 = 8.5. At the middle it is 17.5 * 0.8 + 5.5 * 0.5
      // = 16.75.
      least += static_cast<float>(r.min) * Factor(r.kind);
      middle += (r.min + r.max) / 2.0f * Factor(r.kind);
    }
    EXPECT_NEAR(Blow(type, 0.0f), least, 1e-3);
    EXPECT_NEAR(Blow(type, 0.5f), middle, 1e-3);
  }
}

TEST_F(MonsterHitDamageTest, TypesOutsideTheTableAddNothingAndDrawNothing) {
  // 0 and 57 lie just outside the table's ends, the others in its gaps. Nothing is queued, as no
  // draw is expected.
  for (int16_t type : {0, 1, 3, 24, 29, 57}) {
    Mon(0).Type = type;
    EXPECT_FLOAT_EQ(ComputeMonsterHitDamage(0, 1), 0) << type;
  }
  EXPECT_EQ(Member(1).Mana, 100);
}

TEST_F(MonsterHitDamageTest, EveryRowsEffects) {
  struct Case {
    int16_t type;
    float mana;     // the member's mana after the blow, from 50
    float health;   // the monster's health after the blow, from 50 of 60
    int16_t delay;  // the member's extra action delay, 0 none
    bool dispel;
  };
  // Read against the starting 50s: type 48 drains 3 mana, heals the monster by 2 and delays the
  // member by 3000, with no draw but its roll. Type 49 has a roll and no effect.
  const std::vector<Case> cases = {
      {21, 48, 50, 0, false}, {22, 48, 50, 0, false}, {23, 50, 50, 3000, false}, {25, 50, 51, 0, false},
      {26, 50, 51, 0, false}, {27, 50, 52, 0, false}, {37, 50, 50, 5000, false}, {41, 50, 50, 0, true},
      {44, 50, 52, 0, false}, {47, 48, 50, 0, false}, {48, 47, 52, 3000, false}, {50, 45, 53, 1000, false},
      {51, 48, 50, 0, true},  {52, 48, 50, 0, true},  {53, 50, 52, 0, false},    {55, 48, 50, 3000, true},
      {56, 45, 55, 0, true},  {49, 50, 50, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    Mon(0).Type = c.type;
    Mon(0).Health = 50;
    // Ten missing health leaves room for the largest healing in the table, 5, so the maximum does
    // not interfere.
    Mon(0).MaxHealth = 60;
    PartyMember& m = Member(1);
    m.Mana = 50;
    // Starting from 0 shows whether the blow restarted the action; without a delay the tick must
    // stay 0.
    m.ActionStartTick = 0;
    m.ParalysisDelay = 0;
    // Haste belongs to the member and invisibility to the party. Both run before each blow, so a
    // dispel has to end both and other types neither.
    m.HasteTime = 60000;
    m.HasteStart = Now();
    g.party.PartyInvisibleTime = 60000;
    g.party.PartyInvisibleStart = Now();
    for (size_t i = 0; i < Rows().at(c.type).size(); ++i) fake.random.Push(0.0f);
    const EffectDraws d = DrawsOf(c.type);
    // Here the effects must happen, so the draws are the reverse of those in Blow.
    if (d.dispel) fake.random.Push(0.0f);
    if (d.paralysisChance) fake.random.Push(0.99f);
    ComputeMonsterHitDamage(0, 1);
    EXPECT_FLOAT_EQ(m.Mana, c.mana);
    EXPECT_FLOAT_EQ(Mon(0).Health, c.health);
    EXPECT_EQ(m.ParalysisDelay, c.delay);
    EXPECT_EQ(m.ActionStartTick, c.delay != 0 ? Now() : 0);
    EXPECT_EQ(m.HasteTime, c.dispel ? -1 : 60000);
    EXPECT_EQ(g.party.PartyInvisibleTime, c.dispel ? -1 : 60000);
  }
}

TEST_F(MonsterHitDamageTest, EffectBoundaries) {
  Mon(0).Type = 21;
  // The drain is 2 or nothing: 1.9 is left whole instead of being emptied.
  Member(1).Mana = 1.9f;
  ComputeMonsterHitDamage(0, 1);
  EXPECT_FLOAT_EQ(Member(1).Mana, 1.9f) << "too little mana to drain";
  Member(1).Mana = 2;
  ComputeMonsterHitDamage(0, 1);
  EXPECT_FLOAT_EQ(Member(1).Mana, 0);

  // Type 27 heals by 2 only when at least 2 are missing, so it never passes the maximum here. Type
  // 25 below only asks that the health is under the maximum.
  Mon(0).Type = 27;
  Mon(0).MaxHealth = 10;
  Mon(0).Health = 9;
  fake.random.Push(0.0f);
  ComputeMonsterHitDamage(0, 1);
  EXPECT_FLOAT_EQ(Mon(0).Health, 9) << "one missing: not healed";
  Mon(0).Health = 8;
  fake.random.Push(0.0f);
  ComputeMonsterHitDamage(0, 1);
  EXPECT_FLOAT_EQ(Mon(0).Health, 10) << "exactly two missing: healed to full";

  Mon(0).Type = 25;
  // 9.5 is under 10, so 1 is added and gives 10.5. The next blow finds the health above the
  // maximum and adds nothing.
  Mon(0).Health = 9.5f;
  fake.random.Push(0.0f);
  ComputeMonsterHitDamage(0, 1);
  EXPECT_FLOAT_EQ(Mon(0).Health, 10.5f) << "regenerates past the maximum";
  fake.random.Push(0.0f);
  ComputeMonsterHitDamage(0, 1);
  EXPECT_FLOAT_EQ(Mon(0).Health, 10.5f);

  Mon(0).Type = 23;
  // Two draws for the rolls of type 23, then the one for paralysis.
  fake.random.Push({0.0f, 0.0f, 0.5f});
  ComputeMonsterHitDamage(0, 1);
  EXPECT_EQ(Member(1).ParalysisDelay, 0) << "a draw of 0.5 does not exceed 0.5";
  fake.random.Push({0.0f, 0.0f, 0.5001f});
  ComputeMonsterHitDamage(0, 1);
  EXPECT_EQ(Member(1).ParalysisDelay, 3000);

  Mon(0).Type = 41;
  Member(1).HasteTime = 60000;
  Member(1).HasteStart = Now();
  // The roll comes first, then the dispel. The failed try leaves the haste running for the second
  // one.
  fake.random.Push({0.0f, 0.0201f});
  ComputeMonsterHitDamage(0, 1);
  EXPECT_EQ(Member(1).HasteTime, 60000);
  fake.random.Push({0.0f, 0.02f});
  ComputeMonsterHitDamage(0, 1);
  EXPECT_EQ(Member(1).HasteTime, -1) << "a draw equal to the chance dispels";
}

// Full resistance brings the returned damage to 0, yet drain, healing and delay still apply: they
// do not depend on damage getting through.
TEST_F(MonsterHitDamageTest, EffectsApplyWhenResistanceTakesEveryRoll) {
  Member(1).ResistDeath = 100;
  Member(1).ResistChaos = 100;
  Member(1).ResistLife = 100;
  Member(1).ResistNature = 100;
  Mon(0).Type = 49;
  fake.random.Push(0.7f);
  EXPECT_FLOAT_EQ(ComputeMonsterHitDamage(0, 1), 0);
  Mon(0).Type = 50;
  Member(1).Mana = 50;
  Mon(0).Health = 50;
  Mon(0).MaxHealth = 60;
  // Four rolls and nothing more: the effects of type 50 come without a chance.
  fake.random.Push({0.3f, 0.3f, 0.3f, 0.3f});
  EXPECT_FLOAT_EQ(ComputeMonsterHitDamage(0, 1), 0);
  EXPECT_FLOAT_EQ(Member(1).Mana, 45);
  EXPECT_FLOAT_EQ(Mon(0).Health, 53);
  EXPECT_EQ(Member(1).ParalysisDelay, 1000);
  EXPECT_EQ(Member(1).ActionStartTick, Now()) << "busy hands even if they were free";
}

}  // namespace
