// Creation rolls, regeneration, the members' bars and their hover texts.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "rules/creation_rolls.h"
#include "rules/status_texts.h"
#include "rules_fixture.h"
#include "world/game_modes.h"

namespace {

using CreationRollsTest = RulesTest;

// Each roll takes three draws from the queue, one per attribute, so the order of the pushed
// numbers decides which attribute gets which. Halves go to the even neighbour: 7.5 gives 8.
TEST_F(CreationRollsTest, LeaderAttributesDrawStrengthWisdomDexterityInThatOrder) {
  PartyMember& leader = Member(0);
  // 0.5 x 14 + 4 = 11; 0 gives 4; just below 1 gives 18; 0.25 x 14 + 4 = 7.5 goes to the even 8.
  fake.random.Push({0.5f, 0.0f, 0.99999994f});
  RollLeaderAttributes();
  EXPECT_EQ(leader.Strength, 11);
  EXPECT_EQ(leader.Wisdom, 4);
  EXPECT_EQ(leader.Dexterity, 18);
  fake.random.Push({0.25f, 0.25f, 0.25f});
  RollLeaderAttributes();
  EXPECT_EQ(leader.Strength, 8);
  // The roll is for member 0 alone; the others keep the values they had.
  EXPECT_EQ(Member(1).Strength, 10);
}

// Third slot traced: T = 0.5 x 5 + 10 = 12.5, x 1.3 = 16.25, and strength 30 / 15 doubles it to
// 32.5. Its mana is 6 / 15 x 1 x 10 = 4. Magic 0 gives no mana at all.
TEST_F(CreationRollsTest, HealthAndManaFollowRaceAttributesAndMagic) {
  struct Slot {
    int16_t race, strength, wisdom, magic;
    float draw;
    float health, mana;
  };
  // T = R x 5 + 10 (x 1.3 for race 0); health = strength / 15 x T; mana = wisdom / 15 x magic x 10
  // (x 1.3 for race 1).
  const std::vector<Slot> slots = {
      {0, 15, 15, 0, 0.0f, 13, 0},
      {1, 15, 15, 2, 0.0f, 10, 26},
      {0, 30, 6, 1, 0.5f, 12.5f * 1.3f * 2, 4},
      {1, 6, 30, 3, 0.99999994f, 6 / 15.0f * 14.9999997f, 78},
  };
  for (int16_t s = 0; s < kPartySize; ++s) {
    PartyMember& m = Member(s);
    m.Race = slots[s].race;
    m.Strength = slots[s].strength;
    m.Wisdom = slots[s].wisdom;
    m.Magic = slots[s].magic;
    // One draw per member, queued in slot order; a roll that visited the members in another order
    // would give them each other's T.
    fake.random.Push(slots[s].draw);
  }
  RollPartyHealthAndMana();
  for (int16_t s = 0; s < kPartySize; ++s) {
    SCOPED_TRACE(s);
    EXPECT_NEAR(Member(s).MaxHealth, slots[s].health, 1e-4);
    EXPECT_EQ(Member(s).Health, Member(s).MaxHealth);
    EXPECT_NEAR(Member(s).MaxMana, slots[s].mana, 1e-4);
    EXPECT_EQ(Member(s).Mana, Member(s).MaxMana);
  }
}

// The other purses are R x 10. Halves go to the even number after each addition; rounding them up
// would give 6, 7, 62 and 66 instead.
TEST_F(CreationRollsTest, StartingGoldRoundsTheSumAfterEachSlot) {
  Member(2).Face = 10;  // the trader's purse is R x 70 + 20
  Member(3).Face = -1;  // an empty slot still pays its share
  Member(1).Strength = 20;
  g.rules.PartyGold = 3;
  fake.random.Push({0.25f, 0.05f, 0.5f, 0.35f});
  RollStartingGold();
  // 3 + 2.5 = 5.5 -> 6; 6 + 0.5 = 6.5 -> 6; 6 + 55 = 61; 61 + 3.5 = 64.5 -> 64.
  EXPECT_EQ(g.rules.PartyGold, 64);
  EXPECT_FLOAT_EQ(Member(1).AttackRating, 20 / 5 * 1.3f);  // derived values computed
}

// An interval is the time that must be exceeded, not just reached: after exactly that many ticks
// the value is still short, and one tick later the point is there.
class RegenerationTest : public RulesTest {
 protected:
  // Drops the member's health and mana by one and checks the first step that restores each.
  void ExpectIntervals(int16_t member, int32_t health, int32_t mana) {
    PartyMember& m = Member(member);
    // Exactly one point is missing, so a single step fills the value and the step can be seen by
    // comparing with the maximum.
    m.Health = m.MaxHealth - 1;
    m.Mana = m.MaxMana - 1;
    // Both waits start now. A tick left at 0 would let the first point come at once and no
    // interval could be measured.
    m.HealthRegenTick = m.ManaRegenTick = Now();
    // The clock moves by single ticks because both sides of each limit are checked. The bound lies
    // above the longest interval in the table, 12000; the loop normally ends by the break below.
    for (int32_t passed = 1; passed <= 20001; ++passed) {
      fake.clock.Advance(1);
      RegenerateMember(member);
      if (passed == health + 1) {
        EXPECT_EQ(m.Health, m.MaxHealth) << "health after " << passed;
      } else if (passed == health) {
        EXPECT_LT(m.Health, m.MaxHealth) << "health after " << passed;
      }
      if (passed == mana + 1) {
        EXPECT_EQ(m.Mana, m.MaxMana) << "mana after " << passed;
      } else if (passed == mana) {
        EXPECT_LT(m.Mana, m.MaxMana) << "mana after " << passed;
      }
      if (passed > health && passed > mana) break;
    }
  }
};

TEST_F(RegenerationTest, IntervalsAwakeAndResting) {
  struct Case {
    std::string name;
    int16_t race, face;
    int16_t weapon, helm, armour;
    bool itemEffect2;
    int32_t awakeHealth, awakeMana, restHealth, restMana;
  };
  // Race sets the base intervals, face 5 replaces those for health, and effects and gear multiply
  // them. Weapon 113 turns 6000 into 6000 x 0.85 = 5100; armour 156 turns a resting 450 into 450 x
  // 0.75 = 337.5, rounded to 338.
  const std::vector<Case> cases = {
      {"race 0", 0, 0, -1, -1, -1, false, 6000, 10000, 200, 450},
      {"race 1", 1, 0, -1, -1, -1, false, 10000, 6000, 400, 200},
      {"face 5, race 0", 0, 5, -1, -1, -1, false, 4000, 10000, 100, 450},
      {"face 5, race 1", 1, 5, -1, -1, -1, false, 4000, 6000, 100, 200},
      // 450 x 0.25 = 112.5 goes to the even 112.
      {"effect 2, race 0", 0, 0, -1, -1, -1, true, 3000, 2500, 100, 112},
      {"weapon 113", 0, 0, 113, -1, -1, false, 5100, 10000, 170, 450},
      {"helm 153", 0, 0, -1, 153, -1, false, 7500, 10000, 250, 450},
      {"armour 162", 1, 0, -1, -1, 162, false, 12000, 6000, 480, 200},
      {"armour 156", 0, 0, -1, -1, 156, false, 6000, 7500, 200, 338},
      {"armour 157", 1, 0, -1, -1, 157, false, 10000, 5100, 400, 170},
      // 400 x 0.5 = 200 x 0.85 = 170 x 1.25 = 212.5 -> 212.
      {"effect 2 with weapon 113 and helm 153", 1, 0, 113, 153, -1, true, 5312, 1500, 212, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows after an effect 2 row expect full intervals again, so they depend on a member
    // without leftover effects.
    PartyMember& m = MakeMember(2);
    m.Race = c.race;
    m.Face = c.face;
    m.Weapon = c.weapon;
    m.Helm = c.helm;
    m.Armour = c.armour;
    if (c.itemEffect2) m.ItemEffectTime[2] = 60000;
    g.shell.GameMode = kModePlay;
    ExpectIntervals(2, c.awakeHealth, c.awakeMana);
    // Same member and gear; the game mode alone switches to the shorter resting intervals.
    g.shell.GameMode = kModeRest;
    ExpectIntervals(2, c.restHealth, c.restMana);
  }
}

TEST_F(RegenerationTest, FullValuesClearTheirTickAndTheFirstPointComesAtOnce) {
  PartyMember& m = Member(0);
  m.HealthRegenTick = 123;
  m.ManaRegenTick = 456;
  RegenerateMember(0);
  EXPECT_EQ(m.HealthRegenTick, 0);
  EXPECT_EQ(m.ManaRegenTick, 0);
  m.Health = 50.5f;
  RegenerateMember(0);  // a tick of 0 lets the point come at once
  EXPECT_FLOAT_EQ(m.Health, 51.5f);
  EXPECT_EQ(m.HealthRegenTick, Now());
  m.Health = 99.5f;
  // One tick past the 6000 interval, so a point is due: 99.5 + 1 would be 100.5 and is cut to 100.
  fake.clock.Advance(6001);
  RegenerateMember(0);
  EXPECT_FLOAT_EQ(m.Health, 100);  // never above the maximum
}

using StatusTextsTest = RulesTest;

// The tint is clamped to 0 to 255, but the bars are not: 150 of 100 gives 127 and -5 of 100 gives
// -4. Bars drop the fraction, so 42.5 becomes 42, and a full 1 of 1 gives 84, not 85. A maximum of
// 0 gives an empty bar.
TEST_F(StatusTextsTest, PortraitTintAndBarLengths) {
  struct Case {
    float health, maxHealth, mana, maxMana;
    uint8_t tint;
    int16_t healthBar, manaBar;
  };
  const std::vector<Case> cases = {
      {100, 100, 0, 50, 255, 85, 0}, {1, 1, 25, 50, 255, 84, 42},    {50, 100, 10, 20, 128, 42, 42},
      {0, 100, 1, 3, 0, 0, 28},      {150, 100, 3, 3, 255, 127, 85}, {-5, 100, 0, 0, 0, -4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << "/" << c.maxHealth);
    PartyMember& m = Member(1);
    m.Health = c.health, m.MaxHealth = c.maxHealth, m.Mana = c.mana, m.MaxMana = c.maxMana;
    EXPECT_EQ(HealthByteOfMember(1), c.tint);
    // The second argument picks the bar: -1 for health, 0 for mana.
    EXPECT_EQ(MemberBarLength(1, -1), c.healthBar);
    EXPECT_EQ(MemberBarLength(1, 0), c.manaBar);
  }
}

// Rounding up means that a member with a fraction of a point left shows 1 and not 0.
TEST_F(StatusTextsTest, HealthAndManaLineRoundsUp) {
  PartyMember& m = Member(0);
  m.Health = 12.1f, m.MaxHealth = 40, m.Mana = 0, m.MaxMana = 7.5f;
  EXPECT_EQ(MemberHealthManaText(0), "Health: 13/40  Mana: 0/8 ");
}

TEST_F(StatusTextsTest, StatusLineWordsInOrder) {
  PartyMember& m = Member(0);
  m.Name = "Ara";
  EXPECT_EQ(MemberStatusText(0), "Ara   ");
  m.SkillPoints = 1;
  EXPECT_EQ(MemberStatusText(0), "Ara   1 skill point ");
  m.SkillPoints = 3;
  // A time of 0 already counts as running; -1 is the value for an effect that is off.
  m.PoisonTime = 0;
  g.party.PartyInvisibleTime = 0;
  m.HasteTime = m.SlowTime = m.DrunkTime = m.BlessTime = 0;
  m.WeaponEnchantments[3].Time = 0;
  m.MagicProtections[4].Time = 0;
  EXPECT_EQ(MemberStatusText(0),
            "Ara   3 skill points Poisoned Invisible Hasted Slowed Drunk Blessed Strike of Magic "
            "Protection from magic ");
  // The weapon enchantment is left running on purpose, so its words must stay when the others go.
  m.MagicProtections[4].Time = -1;
  m.SkillPoints = 0;
  m.PoisonTime = m.HasteTime = m.SlowTime = m.DrunkTime = m.BlessTime = -1;
  g.party.PartyInvisibleTime = -1;
  EXPECT_EQ(MemberStatusText(0), "Ara   Strike of Magic ");
  // Death replaces the effect words: the enchantment still runs here but is no longer listed.
  m.Health = 0;
  EXPECT_EQ(MemberStatusText(0), "Ara   Dead ");
}

}  // namespace
