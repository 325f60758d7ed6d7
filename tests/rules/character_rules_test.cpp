// Character rules: derived values, experience and levels, skill points, spell prices, thievery.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules_fixture.h"
#include "spellcasting/spell_numbers.h"
#include "world/item_numbers.h"

namespace {

// Runs the character rules on a small party held in the global world `g` and compares the party's
// fields with values worked out by hand. Most tests walk a table of cases: each prepares a member,
// calls one rule and checks what it wrote. Chance is scripted: a test queues its draws in the
// order the rule takes them, and a queue that ends empty shows that none of them was left over. As
// `g` outlives a single case, the loops rebuild or reset whatever the case before may have
// changed.
class CharacterRulesTest : public RulesTest {
 protected:
  // The pieces carry different numbers so that a sum shows which of them counted. Worn together,
  // the four armour items give 5 + 2 + 3 + 1 = 11 on the base 3, hence 14, and their delays 100 +
  // 50 + 25 + 0 turn 1000 into 1175.
  CharacterRulesTest() {
    // A melee weapon, a bow, armour pieces and the items the rules single out.
    Weapon(50, 0, 4, 200);
    Weapon(51, 1, 6, 100);
    Weapon(52, 4, 2, 0);
    Weapon(53, 6, 9, 300);
    Weapon(54, 30, 9, 0);
    Armour(60, 12, 5, 100);
    Armour(61, 15, 2, 50);
    Armour(62, 14, 3, 25);
    Armour(63, 13, 1, 0);
  }
  // A weapon keeps its delay in Param[4], an armour piece in Param[1], so the two helpers cannot
  // stand in for each other. Param[5], which selects how strength scales the bonus, is left alone
  // here; the cases that need it write it themselves.
  static void Weapon(int16_t item, int16_t itemClass, int16_t attack, int16_t delay) {
    Item(item).Class = itemClass;
    Item(item).Param[0] = attack;
    Item(item).Param[4] = delay;
  }
  static void Armour(int16_t item, int16_t itemClass, int16_t armour, int16_t delay) {
    Item(item).Class = itemClass;
    Item(item).Param[0] = armour;
    Item(item).Param[1] = delay;
  }
};

// The setup runs after the world and the base member are rebuilt, so it may change items and level
// data as well as the member. The other fields are the values expected after the recalculation.
struct DerivedCase {
  std::string name;
  std::function<void(PartyMember&)> setup;
  float attack;
  float armour;
  int32_t delay;
};

// Base member: race 0, strength 15, dexterity 10, combat 2, thievery 1, base speed 1000, face 0.
// Attack without weapon 15 / 5 x 1.3 + 2 = 5.9; armour 10 / 5 + 1 = 3.
TEST_F(CharacterRulesTest, DerivedStatsFollowAttributesEquipmentAndEffects) {
  // Each expectation is built up from the base member. Weapon 50 gives 5.9 + 2 x 1.5 + 4 = 12.9
  // and a delay of 1000 + 200. For bless, haste, slow and drunkenness a time of 0 is already
  // enough to switch the effect on.
  const std::vector<DerivedCase> cases = {
      {"bare hands", [](PartyMember&) {}, 5.9f, 3, 1000},
      {"race 1 has no strength factor", [](PartyMember& m) { m.Race = 1; }, 5, 3, 1000},
      {"melee weapon adds combat x 1.5 and its bonus", [](PartyMember& m) { m.Weapon = 50; }, 12.9f, 3, 1200},
      {"bonus scaled by strength / 15",
       [](PartyMember& m) {
         // Strength 30 counts twice, in the base and in the bonus: 30 / 5 x 1.3 + 2 = 9.8, plus 3
         // for combat, plus 4 x 30 / 15 = 8, which makes 20.8.
         m.Weapon = 50;
         Item(50).Param[5] = 1;
         m.Strength = 30;
       },
       6 * 1.3f + 2 + 3 + 4 * 2, 3, 1200},
      {"bonus scaled by strength / 20",
       [](PartyMember& m) {
         // At the base strength of 15 the bonus shrinks to 4 x 15 / 20 = 3, so the rating is 5.9 +
         // 3 + 3 = 11.9.
         m.Weapon = 50;
         Item(50).Param[5] = 2;
       },
       5.9f + 3 + 4 * 0.75f, 3, 1200},
      {"bow adds only its delay", [](PartyMember& m) { m.Weapon = 53; }, 5.9f, 3, 1300},
      {"one-use magic item adds only its delay", [](PartyMember& m) { m.Weapon = 54; }, 5.9f, 3, 1000},
      {"face 9 with an axe", [](PartyMember& m) { m.Face = 9, m.Weapon = 51; }, (5.9f + 3 + 6) * 1.3f, 3,
       1100},
      {"face 9 with another weapon", [](PartyMember& m) { m.Face = 9, m.Weapon = 50; }, 12.9f * 0.7f, 3,
       1200},
      {"face 5 with a staff", [](PartyMember& m) { m.Face = 5, m.Weapon = 52; }, 5.9f + 3 + 2 + 10, 3, 1000},
      {"face 12", [](PartyMember& m) { m.Face = 12; }, 5.9f * 0.85f, 3, 1000},
      {"face 4 armour", [](PartyMember& m) { m.Face = 4; }, 5.9f, 3 * 0.75f, 1000},
      {"bless", [](PartyMember& m) { m.BlessTime = 0; }, 5.9f * 1.5f, 4.5f, 1000},
      {"bless on face 8 counts nothing", [](PartyMember& m) { m.Face = 8, m.BlessTime = 0; }, 5.9f, 3, 1000},
      {"worn pieces add armour and delay",
       [](PartyMember& m) { m.Armour = 60, m.Helm = 61, m.Shield = 62, m.Boots = 63; }, 5.9f, 14, 1175},
      {"weapon 102, shield 165, helm 147",
       [](PartyMember& m) {
         // These items get no attack, armour or delay of their own, so only the factors tied to
         // their numbers remain. The attack would be 8.9 x 1.1 x 0.8 - 10 = -2.168 and is held at
         // 1; the armour is 3 x 0.9 x 1.1 = 2.97.
         Weapon(102, 0, 0, 0);
         Armour(165, 14, 0, 0);
         Armour(147, 15, 0, 0);
         m.Weapon = kItemBloodBlade, m.Shield = 165, m.Helm = kItemClearSightHelm;
       },
       (5.9f + 3) * 1.1f * 0.8f - 10 < 1 ? 1 : (5.9f + 3) * 1.1f * 0.8f - 10, 3 * 0.9f * 1.1f, 1000},
      {"necklace 140 and weapon 106", [](PartyMember& m) { m.Necklace = 140, m.Weapon = 106; }, 8.9f, 20,
       1000},
      {"weapon 119", [](PartyMember& m) { m.Weapon = kItemStoryHalberd; }, 8.9f, 8, 1000},
      {"armour 158 away from special levels", [](PartyMember& m) { m.Armour = 158; }, 5.9f, 3, 1000},
      {"armour 158 on a special level",
       [](PartyMember& m) {
         // With the flag set, armour 158 adds 5 to the base 3. The case before wears the same item
         // without the flag and stays at 3. The flag cannot reach the next case, as the loop
         // starts that one from a new world.
         m.Armour = 158;
         g.data.MapSpecialFlag = -1;
       },
       5.9f, 8, 1000},
      {"armour 159 and weapon 104", [](PartyMember& m) { m.Armour = 159, m.Weapon = kItemResistanceBreaker; },
       8.9f, 3 * 1.3f * 1.1f, 1000},
      {"nothing below 1",
       [](PartyMember& m) { m.Strength = 0, m.Combat = 0, m.Dexterity = 0, m.Thievery = 0; }, 1, 1, 1000},
      {"haste divides by 1.4", [](PartyMember& m) { m.HasteTime = 0; }, 5.9f, 3, 714},
      {"slow triples", [](PartyMember& m) { m.SlowTime = 0; }, 5.9f, 3, 3000},
      {"drunk doubles", [](PartyMember& m) { m.DrunkTime = 0; }, 5.9f, 3, 2000},
      {"drunk halves for face 1 after haste",
       [](PartyMember& m) { m.Face = 1, m.HasteTime = 0, m.DrunkTime = 0; }, 5.9f, 3, 357},
      {"halves go to even: 7 / 2", [](PartyMember& m) { m.Face = 1, m.BaseSpeed = 7, m.DrunkTime = 0; }, 5.9f,
       3, 4},
      {"halves go to even: 5 / 2", [](PartyMember& m) { m.Face = 1, m.BaseSpeed = 5, m.DrunkTime = 0; }, 5.9f,
       3, 2},
      // A damaged or inconsistent state: an item number past the table is an item without bonuses.
      {"items past the table",
       [](PartyMember& m) { m.Weapon = 300, m.Armour = 301, m.Helm = 302, m.Shield = 303, m.Boots = 304; },
       8.9f, 3, 1000},
      {"delay below 0 is 0",
       [](PartyMember& m) {
         // The sum is 1000 - 1500 = -500, which must come out as 0 and not as a negative delay.
         m.Weapon = 53;
         Item(53).Param[4] = -1500;
       },
       5.9f, 3, 0},
  };
  for (const DerivedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Some setups change items or level data, so every case starts from an empty world. That also
    // drops the items the constructor made, which is why they are entered again below; both lists
    // must be kept the same. A size of 300 makes 299 the last item, so 300 to 304 lie past the
    // table.
    g = World{};
    g.data.Items.resize(300);
    CharacterRulesTest::Weapon(50, 0, 4, 200);
    CharacterRulesTest::Weapon(51, 1, 6, 100);
    CharacterRulesTest::Weapon(52, 4, 2, 0);
    CharacterRulesTest::Weapon(53, 6, 9, 300);
    CharacterRulesTest::Weapon(54, 30, 9, 0);
    CharacterRulesTest::Armour(60, 12, 5, 100);
    CharacterRulesTest::Armour(61, 15, 2, 50);
    CharacterRulesTest::Armour(62, 14, 3, 25);
    CharacterRulesTest::Armour(63, 13, 1, 0);
    PartyMember& m = MakeMember(0);
    // The expected numbers of the whole table rest on these values. They must be set before the
    // setup runs, or they would overwrite what the case changed.
    m.Strength = 15, m.Dexterity = 10, m.Combat = 2, m.Thievery = 1, m.BaseSpeed = 1000, m.Face = 0;
    c.setup(m);
    RecalcMemberDerivedStats(0);
    // The ratings are products of factors such as 1.3 and 0.85, which a float cannot hold exactly,
    // so a small tolerance is allowed. The delay is a whole number and must match exactly.
    EXPECT_NEAR(m.AttackRating, c.attack, 1e-4);
    EXPECT_NEAR(m.ArmourClass, c.armour, 1e-4);
    EXPECT_EQ(m.ActionDelay, c.delay);
  }
}

TEST_F(CharacterRulesTest, ExperienceShareRoundsHalvesToEven) {
  struct Case {
    int32_t amount;
    int32_t share;
  };
  // The share is a sixth of the amount. 3 / 6 = 0.5 goes to 0, 9 / 6 = 1.5 and 15 / 6 = 2.5 both
  // go to 2, and 21 / 6 = 3.5 goes to 4; rounding halves up would give 1 and 3 for the first and
  // third of these.
  for (const Case& c : std::vector<Case>{{0, 0}, {3, 0}, {9, 2}, {15, 2}, {21, 4}, {60, 10}}) {
    SCOPED_TRACE(c.amount);
    Member(1).Experience = 0;
    GiveExperience(0, c.amount, 0);
    EXPECT_EQ(Member(1).Experience, c.share);
  }
}

// The earner gets twice the share, the slow faces 0.7 of their gain, and helm 151 on the earner
// raises everybody's gain by a tenth. For the slow earner with the helm that is 20 x 0.7 x 1.1 =
// 15.4, so 15, and for member 2 it is 10 x 0.7 x 1.1 = 7.7, so 8.
TEST_F(CharacterRulesTest, ExperienceGainsByFaceAndHelm) {
  struct Case {
    std::string name;
    int16_t earnerFace;
    int16_t earnerHelm;
    int32_t earner, plainOther, slowOther;
  };
  // Amount 60 gives a share of 10; member 1 is a plain member, member 2 has the slow face 2.
  const std::vector<Case> cases = {
      {"plain earner", 0, -1, 20, 10, 7},
      {"slow earner", 4, -1, 14, 10, 7},
      {"helm 151 raises every gain", 0, 151, 22, 11, 8},
      {"slow earner with helm 151", 4, 151, 15, 11, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gains add up, so all experience returns to 0 before each case. Face and helm need no reset,
    // because every case writes both.
    for (int16_t slot = 0; slot < kPartySize; ++slot) Member(slot).Experience = 0;
    Member(0).Face = c.earnerFace;
    Member(0).Helm = c.earnerHelm;
    Member(2).Face = 2;
    GiveExperience(0, 60, 0);
    EXPECT_EQ(Member(0).Experience, c.earner);
    EXPECT_EQ(Member(1).Experience, c.plainOther);
    EXPECT_EQ(Member(2).Experience, c.slowOther);
  }
}

TEST_F(CharacterRulesTest, DeadMembersGainNothingAndNoShareGivesNothing) {
  Member(0).Health = 0;
  Member(3).Health = 0;
  // The earner is dead and gains nothing, yet the living still receive their share of 60 / 6 = 10.
  GiveExperience(0, 60, 0);
  EXPECT_EQ(Member(0).Experience, 0);
  EXPECT_EQ(Member(1).Experience, 10);
  EXPECT_EQ(Member(3).Experience, 0);
  // With -1 as the last argument even a living earner gains nothing: member 1 keeps the 10 from
  // the call before.
  GiveExperience(1, 60, -1);
  EXPECT_EQ(Member(1).Experience, 10);
}

TEST_F(CharacterRulesTest, GainOfSeveralLevelsRaisesEachWithItsHealthDraw) {
  PartyMember& m = Member(0);
  m.NextLevelExperience = 272;
  m.MaxHealth = m.Health = 20;
  // Health is put well below the maximum so that the full healing at a level shows.
  m.Health = 5;
  // Own gain 2 x 272 = 544 reaches levels 2 (272) and 3 (544): one health draw per level.
  fake.random.Push({0.5f, 0.0f});
  GiveExperience(0, 6 * 272, 0);
  EXPECT_EQ(fake.random.Remaining(), 0u);
  EXPECT_EQ(m.Level, 3);
  // The threshold doubles with each of these levels, 272 to 544 to 1088. An experience of 544
  // meets the second exactly and falls short of the third, so the climb stops at level 3.
  EXPECT_EQ(m.NextLevelExperience, 1088);
  EXPECT_EQ(m.SkillPoints, 2);
  // (0.5 x 5 + 5) x 1.3 = 9.75, then (0 + 5) x 1.3 = 6.5; a level heals fully.
  EXPECT_FLOAT_EQ(m.MaxHealth, 36.25f);
  EXPECT_FLOAT_EQ(m.Health, 36.25f);
  // The skill-point condition is added only when the points were 0.
  EXPECT_EQ(m.StatusEffectCount, 1);
  EXPECT_EQ(m.StatusEffects[0], kConditionSkillPoints);
}

TEST_F(CharacterRulesTest, LevelHealthGainMinimaAndCaps) {
  struct Case {
    std::string name;
    int16_t race;
    int16_t strength;
    float maxHealth;
    std::vector<float> draws;
    float gain;
  };
  // Race 1 with strength 20 and a draw of 0.5 gains 0.5 x 10 + 10 = 15. Strength 2 would give less
  // than the minimum, so 5 or 3 applies instead. At the cap, 250 for race 0 and 150 for race 1,
  // the first draw is still used up and a second one decides: 0.25 gives 1 + 0.25. One point below
  // the cap the normal gain still holds, even past it.
  const std::vector<Case> cases = {
      {"race 0 at least 5", 0, 2, 100, {0.0f}, 5},
      {"race 1 at least 3", 1, 2, 100, {0.9f}, 3},
      {"race 1 strength 20", 1, 20, 100, {0.5f}, 15},
      {"race 0 at the cap draws again", 0, 20, 250, {0.9f, 0.25f}, 1.25f},
      {"race 1 at the cap draws again", 1, 20, 150, {0.9f, 0.5f}, 1.5f},
      {"race 1 below the cap", 1, 20, 149, {0.0f}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartyMember& m = MakeMember(1);
    m.Race = c.race;
    m.Strength = c.strength;
    m.MaxHealth = m.Health = c.maxHealth;
    m.Experience = 0;
    m.NextLevelExperience = 10;
    for (float d : c.draws) fake.random.Push(d);
    // The share is 5 and the earner's gain 10, exactly the threshold set above: reaching it is
    // enough for a level, and only one is gained.
    GiveExperience(1, 6 * 5, 0);
    EXPECT_EQ(fake.random.Remaining(), 0u);
    EXPECT_EQ(m.Level, 2);
    EXPECT_FLOAT_EQ(m.MaxHealth, c.maxHealth + c.gain);
  }
}

TEST_F(CharacterRulesTest, ThresholdsGrowByOneAndAThirdFromLevelEight) {
  PartyMember& m = Member(0);
  m.Level = 7;
  m.NextLevelExperience = 17408;
  // The member is 20 short, which is just what an amount of 60 brings its earner.
  m.Experience = 17408 - 20;
  fake.random.Push(0.5f);
  GiveExperience(0, 60, 0);
  EXPECT_EQ(m.Level, 8);
  EXPECT_EQ(m.NextLevelExperience, 23501);  // 17408 x 1.35 = 23500.8
}

TEST_F(CharacterRulesTest, ExperienceForLevelIsOneAboveItsThreshold) {
  struct Case {
    int16_t level, race;
    int32_t experience;
  };
  // The thresholds start at 272 for race 0 and 373 for race 1, double up to level 8 and then grow
  // by 1.35. For race 1, level 8 is 373 x 64 + 1 = 23873, and level 9 is 23872 x 1.35 = 32227.2,
  // rounded, plus 1 = 32228. Level 1 needs nothing and gets no extra point.
  const std::vector<Case> cases = {{1, 0, 0},      {1, 1, 0},     {2, 0, 273},   {3, 0, 545},
                                   {2, 1, 374},    {3, 1, 747},   {8, 0, 17409}, {9, 0, 23502},
                                   {10, 0, 31727}, {8, 1, 23873}, {9, 1, 32228}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " race " << c.race);
    EXPECT_EQ(ExperienceForLevel(c.level, c.race), c.experience);
  }
}

TEST_F(CharacterRulesTest, InitMemberExperienceSetsFirstThresholdAndHeadStart) {
  g.rules.ActiveMember = 0;
  Member(0).Race = 1;
  InitMemberExperience();  // the leader draws nothing
  EXPECT_EQ(Member(0).NextLevelExperience, 373);
  EXPECT_EQ(Member(0).Experience, 0);
  g.rules.ActiveMember = 2;
  // The head start is the draw times 100. 0.125 is chosen because it is exact in a float and lands
  // on a half, which shows the rounding.
  fake.random.Push(0.125f);
  InitMemberExperience();
  EXPECT_EQ(Member(2).NextLevelExperience, 272);
  EXPECT_EQ(Member(2).Experience, 12);  // 12.5 goes to the even 12
}

// Pointers to members let one loop check whichever skill and maxima a case names. The draws are
// empty by default, since only the combat case at level 8 takes one.
struct SkillCase {
  std::string name;
  std::function<void(PartyMember&)> setup;
  int16_t which;
  int16_t PartyMember::*skill;  // the skill raised, with its value after
  int16_t skillAfter;
  std::vector<std::pair<float PartyMember::*, float>> maxima;  // the maxima looked at, after
  std::vector<float> draws = {};
};

TEST_F(CharacterRulesTest, SpendSkillPointGains) {
  using M = PartyMember;
  // Race 0 gains more health and race 1 more mana, each by a factor of 1.3. From magic 8 on the
  // mana gain is a flat 4, so race 1 gets 5.2 there and race 0 gets 4, however high the skill is.
  // Combat at level 8 gives 1 plus the draw, here 1.5.
  const std::vector<SkillCase> cases = {
      {"combat, race 0", [](M& m) { m.Strength = 15; }, 0, &M::Combat, 1, {{&M::MaxHealth, 102.6f}}},
      {"combat, race 1", [](M& m) { m.Race = 1, m.Strength = 30; }, 0, &M::Combat, 1, {{&M::MaxHealth, 104}}},
      {"combat from level 8 draws",
       [](M& m) { m.Level = 8; },
       0,
       &M::Combat,
       1,
       {{&M::MaxHealth, 101.5f}},
       {0.5f}},
      {"magic, race 1",
       [](M& m) { m.Race = 1, m.Magic = 2, m.Wisdom = 16; },
       1,
       &M::Magic,
       3,
       {{&M::MaxMana, 111.7f}}},
      {"magic, race 0", [](M& m) { m.Magic = 2, m.Wisdom = 8; }, 1, &M::Magic, 3, {{&M::MaxMana, 104.5f}}},
      {"magic reaching 8", [](M& m) { m.Magic = 7, m.Race = 1; }, 1, &M::Magic, 8, {{&M::MaxMana, 105.2f}}},
      {"thievery", [](M&) {}, 2, &M::Thievery, 1, {{&M::MaxHealth, 100}, {&M::MaxMana, 100}}},
      // Nothing holds a skill to the byte a saved game keeps it in.
      {"combat at 255",
       [](M& m) { m.Strength = 15, m.Combat = 255; },
       0,
       &M::Combat,
       256,
       {{&M::MaxHealth, 102.6f}}},
      {"magic at 255", [](M& m) { m.Magic = 255; }, 1, &M::Magic, 256, {{&M::MaxMana, 104}}},
      {"thievery at 255",
       [](M& m) { m.Thievery = 255; },
       2,
       &M::Thievery,
       256,
       {{&M::MaxHealth, 100}, {&M::MaxMana, 100}}},
      // At the top of its 16 bits a skill stops there, where the field would wrap to -32768; the
      // rest of the point's gain is given as ever.
      {"combat at 32766",
       [](M& m) { m.Strength = 15, m.Combat = 32766; },
       0,
       &M::Combat,
       32767,
       {{&M::MaxHealth, 102.6f}}},
      {"combat at 32767",
       [](M& m) { m.Strength = 15, m.Combat = 32767; },
       0,
       &M::Combat,
       32767,
       {{&M::MaxHealth, 102.6f}}},
      {"magic at 32766", [](M& m) { m.Magic = 32766; }, 1, &M::Magic, 32767, {{&M::MaxMana, 104}}},
      {"magic at 32767", [](M& m) { m.Magic = 32767; }, 1, &M::Magic, 32767, {{&M::MaxMana, 104}}},
      {"thievery at 32766",
       [](M& m) { m.Thievery = 32766; },
       2,
       &M::Thievery,
       32767,
       {{&M::MaxHealth, 100}, {&M::MaxMana, 100}}},
      {"thievery at 32767",
       [](M& m) { m.Thievery = 32767; },
       2,
       &M::Thievery,
       32767,
       {{&M::MaxHealth, 100}, {&M::MaxMana, 100}}},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SpendSkillPoint is told only the skill; the member it works on is the active one.
    g.rules.ActiveMember = 1;
    PartyMember& m = MakeMember(1);
    // Two points, so that one is left over and the handling of the last point stays out of these
    // cases.
    m.SkillPoints = 2;
    c.setup(m);
    for (float d : c.draws) fake.random.Push(d);
    SpendSkillPoint(c.which);
    EXPECT_EQ(fake.random.Remaining(), 0u);
    EXPECT_EQ(m.SkillPoints, 1);
    EXPECT_EQ(m.*c.skill, c.skillAfter);
    for (const auto& [maximum, value] : c.maxima) EXPECT_FLOAT_EQ(m.*maximum, value);
    // Only the maxima grow.
    EXPECT_EQ(m.Health, 100);
    EXPECT_EQ(m.Mana, 100);
  }
}

TEST_F(CharacterRulesTest, SpendSkillPointRefusalsAndTheLastPoint) {
  g.rules.ActiveMember = 1;
  PartyMember& m = Member(1);
  // This is the last point, and its condition is set, so that spending it must also take the
  // condition away. The refusals come first and must leave the point in place: face 4 cannot learn
  // magic, and face 8 cannot learn thievery.
  m.SkillPoints = 1;
  AddCondition(1, kConditionSkillPoints);
  m.Face = 4;
  SpendSkillPoint(1);
  EXPECT_EQ(m.Magic, 0);
  EXPECT_EQ(m.SkillPoints, 1);
  m.Face = 8;
  SpendSkillPoint(2);
  EXPECT_EQ(m.Thievery, 0);
  EXPECT_EQ(m.SkillPoints, 1);
  SpendSkillPoint(1);  // face 8 may learn magic
  EXPECT_EQ(m.Magic, 1);
  EXPECT_EQ(m.SkillPoints, 0);
  EXPECT_EQ(m.StatusEffectCount, 0);
}

TEST_F(CharacterRulesTest, MagicPointRepricesTheReadiedSpellAndRecomputesStats) {
  g.rules.ActiveMember = 1;
  PartyMember& m = Member(1);
  m.SkillPoints = 1;
  // One below the threshold, so the point itself carries the spell over it and the cost goes from
  // 10 to 10 x 1.2 = 12.
  m.Magic = 3;
  m.ReadiedSpell = kSpellMagicMissile;  // grows at magic 4
  g.data.Spells[kSpellMagicMissile].ManaCost = 10;
  SpendSkillPoint(1);
  EXPECT_EQ(m.ReadiedSpellCost, 12);
  EXPECT_GE(m.AttackRating, 1);  // recomputed from 0
}

TEST_F(CharacterRulesTest, SpellManaCostByThresholdsAndFace) {
  struct Case {
    std::string name;
    int16_t spell, manaCost, level, magic, face;
    int16_t cost;
  };
  // Every threshold reached multiplies the cost by 1.2 and rounds before the next one: 10, 12,
  // 14.4 to 14, 16.8 to 17. The spell's level counts towards the threshold, so magic 2 with level
  // 2 meets the one at 4. Face 12 pays 0.9 and face 11 pays 1.1 of the cost, with halves going to
  // even.
  const std::vector<Case> cases = {
      {"below every threshold", 8, 10, 0, 3, 0, 10},
      {"first threshold", 8, 10, 0, 4, 0, 12},
      {"two thresholds, 14.4", 8, 10, 0, 8, 0, 14},
      {"three thresholds, 16.8", 8, 10, 0, 12, 0, 17},
      {"spell level lowers the thresholds", 8, 10, 2, 2, 0, 12},
      {"spell 14 has none", 14, 10, 0, 20, 0, 10},
      {"spell 16 at 16", 16, 10, 0, 16, 0, 12},
      {"spell 23 at 8, 12, 16", 23, 10, 0, 16, 0, 17},
      {"spell 0 at 8 only", 0, 10, 0, 16, 0, 12},
      {"spell 2 at 4 and 12", 2, 10, 0, 8, 0, 12},
      {"spell 22 at 12 and 16", 22, 10, 0, 12, 0, 12},
      {"face 12, 22.5 goes to 22", 14, 25, 0, 0, 12, 22},
      {"face 11, 5.5 goes to 6", 14, 5, 0, 0, 11, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.rules.ActiveMember = 2;
    PartyMember& m = Member(2);
    m.Face = c.face;
    m.Magic = c.magic;
    m.ReadiedSpell = c.spell;
    g.data.Spells[c.spell].ManaCost = c.manaCost;
    g.data.Spells[c.spell].Level = c.level;
    ComputeSpellManaCost(c.spell);
    EXPECT_EQ(m.ReadiedSpellCost, c.cost);
  }
}

TEST_F(CharacterRulesTest, SpellManaCostNeedsAReadiedSpell) {
  g.rules.ActiveMember = 0;
  Member(0).ReadiedSpell = -1;
  // A leftover cost that must survive: with no spell readied the rule writes nothing.
  Member(0).ReadiedSpellCost = 7;
  g.data.Spells[kSpellStrikeOfLife].ManaCost = 20;
  ComputeSpellManaCost(3);
  EXPECT_EQ(Member(0).ReadiedSpellCost, 7);
}

TEST_F(CharacterRulesTest, LearnAllSpellsKnowsEveryOneAndRaisesItsLevel) {
  // One spell is known beforehand and the other is not. Both must end up known and one level
  // higher, so learning again is never skipped for a known spell.
  g.data.Spells[kSpellHealingTouch].Known = -1;
  g.data.Spells[kSpellHealingTouch].Level = 2;
  LearnAllSpells();
  EXPECT_EQ(g.data.Spells[kSpellHealingTouch].Known, -1);
  EXPECT_EQ(g.data.Spells[kSpellHealingTouch].Level, 3);
  EXPECT_EQ(g.data.Spells[kSpellStorm].Known, -1);
  EXPECT_EQ(g.data.Spells[kSpellStorm].Level, 1);
  // Nothing holds a level to the byte a saved game keeps it in.
  g.data.Spells[kSpellStorm].Level = 255;
  LearnAllSpells();
  EXPECT_EQ(g.data.Spells[kSpellStorm].Level, 256);
  EXPECT_EQ(g.data.Spells[kSpellHealingTouch].Level, 4);
  // At the top of its 16 bits a level stops there, where the field would wrap to -32768.
  for (const auto& [before, after] : {std::pair<int16_t, int16_t>{32766, 32767}, {32767, 32767}}) {
    g.data.Spells[kSpellStorm].Level = before;
    LearnAllSpells();
    EXPECT_EQ(g.data.Spells[kSpellStorm].Level, after) << "from " << before;
  }
}

TEST_F(CharacterRulesTest, ThieveryRoll) {
  struct Case {
    std::string name;
    int16_t thievery, dexterity, difficulty;
    float draw;
    int16_t result;
    int32_t earnerExperience;
  };
  // The roll is the draw times 100. The chance is 100 - 35 x gap, scaled by dexterity / 16.
  // Success pays 80 x difficulty + 80 x gap: for difficulty 2 and gap 0 that is 160, a share of
  // 26.67 rounded to 27, and the earner gets that twice. The rounding comes before the doubling.
  const std::vector<Case> cases = {
      // Dexterity 8, gap 1: chance 0.5 x 65 = 32.5, which goes to 32.
      {"roll 32 meets chance 32", 1, 8, 2, 0.32f, -1, 80},
      {"roll 33 fails", 1, 8, 2, 0.33f, 0, 0},
      {"gap 0 at dexterity 16 always succeeds", 2, 16, 2, 0.999f, -1, 2 * 27},
      // Gap -4: chance 240; experience 80 - 320 is below 0 and gives nothing.
      {"easy lock gives no experience", 5, 16, 1, 0.5f, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.rules.ActiveMember = 0;
    PartyMember& m = MakeMember(0);
    m.Experience = 0;
    m.Thievery = c.thievery;
    m.Dexterity = c.dexterity;
    fake.random.Push(c.draw);
    EXPECT_EQ(TryThieverySkill(c.difficulty), c.result);
    EXPECT_EQ(fake.random.Remaining(), 0u);
    EXPECT_EQ(m.Experience, c.earnerExperience);
  }
}

TEST_F(CharacterRulesTest, ThieveryWithoutSkillFailsWithoutADraw) {
  g.rules.ActiveMember = 0;
  Member(0).Thievery = 0;
  // Difficulty 0 leaves a gap of 0, which alone would not rule out success; it is the missing
  // skill that decides.
  EXPECT_EQ(TryThieverySkill(0), 0);
}

TEST_F(CharacterRulesTest, FindPartyMemberAndVoices) {
  Member(2).Face = 7;
  Member(3).Face = 7;
  // Two members have this face, and the lower slot is the one returned.
  EXPECT_EQ(FindPartyMember(7), 2);
  EXPECT_EQ(FindPartyMember(13), -1);
  for (int16_t face : {0, 3, 5, 6, 8, 12}) {
    Member(0).Face = face;
    EXPECT_EQ(MemberVoice(0), "female") << face;
  }
  for (int16_t face : {1, 2, 4, 7, 9, 10, 11, 13}) {
    Member(0).Face = face;
    EXPECT_EQ(MemberVoice(0), "male") << face;
  }
}

TEST_F(CharacterRulesTest, LevelsAreToldAndVoicedOncePerGain) {
  FillStringTable();
  SoundOn();
  PartyMember& m = Member(0);
  m.NextLevelExperience = 272;
  fake.random.Push({0.5f, 0.5f, 0.5f});  // the voice's pitch after the first level's health draw
  GiveExperience(0, 6 * 272, 0);
  EXPECT_EQ(m.Level, 3);
  // Two levels were gained in one call, but the cry is played once.
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_female_ha"});
  EXPECT_EQ(g.covers.NoticeText, "Member0 text 59 ");
  EXPECT_EQ(g.covers.NoticeColour, g.shell.TooltipColour);
  EXPECT_EQ(g.covers.NoticeDuration, 1500);
}

TEST_F(CharacterRulesTest, SpendingAPointTicksAndARefusalIsSilent) {
  SoundOn();
  g.rules.ActiveMember = 0;
  Member(0).SkillPoints = 1;
  Member(0).Face = 4;
  SpendSkillPoint(1);
  EXPECT_TRUE(Sounds().empty());
  // The same point is still there after the refusal, so this spending succeeds and makes the one
  // sound.
  SpendSkillPoint(2);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_sips"});
}

}  // namespace
