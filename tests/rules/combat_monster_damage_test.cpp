// Damage to monsters: resistance and the defence step, the hurt and its splash, the experience of
// a kill, the fright of a badly wounded monster and the no-effect notice.
#include "rules/monster_damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monster_fixture.h"

namespace {

// Monster 0, of type 1, is the target throughout. Tests write its fields directly, queue the
// random draws a blow will use, then check what DamageMonster returns and leaves behind.
class MonsterDamageTest : public MonsterTest {
 protected:
  MonsterDamageTest() {
    AddMonster(Cell(20, 19));
    Type(1).Experience = 40;
    g.rules.ActiveMember = 2;
  }
  // The three draws of the splash's place and turn.
  void PushSplash() { fake.random.Push({0.5f, 0.5f, 0.5f}); }
};

TEST_F(MonsterDamageTest, TheDefenceStepOnlyMeetsPhysicalKinds) {
  struct Case {
    float defence;
    int16_t kind;
    float dealt;
  };
  // Damage falls in whole multiples of the blow, not gradually: a blow of 20 gives 20, 0 or -20 as
  // defence passes 150 and then 450. Kinds 3 and 6 ignore defence even at 500.
  const std::vector<Case> cases = {
      {150, 1, 20}, {151, 1, 0},   {151, 0, 0},  {151, 2, 0},
      {449, 1, 0},  {451, 1, -20}, {151, 3, 20}, {500, 6, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.defence) + " kind " + std::to_string(c.kind));
    Mon(0).Health = 100;
    Type(1).ArmourClass = c.defence;
    // A blow that deals nothing or heals makes no splash, so draws queued for it would be left
    // over for the next case.
    if (c.dealt > 0) PushSplash();
    EXPECT_FLOAT_EQ(DamageMonster(0, 20, -1, c.kind, 0, -1), c.dealt);
    // At defence 451 the dealt -20 raises the health to 120.
    EXPECT_FLOAT_EQ(Mon(0).Health, 100 - c.dealt);
  }
}

TEST_F(MonsterDamageTest, ResistanceWhenAskedAndHealingAboveAHundred) {
  Type(1).ResistChaos = 50;
  PushSplash();
  EXPECT_FLOAT_EQ(DamageMonster(0, 20, -1, 5, -1, -1), 10);
  PushSplash();
  EXPECT_FLOAT_EQ(DamageMonster(0, 20, -1, 5, 0, -1), 20) << "without resistance";
  // Resistance is a percentage without a cap: 20 * (1 - 1.5) = -10, so the blow heals.
  Type(1).ResistChaos = 150;
  Mon(0).Health = 99;
  // The two blows above marked the monster as hurt; clearing the tick makes a new mark visible.
  Mon(0).HurtTick = 0;
  EXPECT_FLOAT_EQ(DamageMonster(0, 20, -1, 5, -1, -1), -10);
  EXPECT_FLOAT_EQ(Mon(0).Health, 109) << "past the maximum";
  EXPECT_EQ(Mon(0).HurtTick, 0) << "healing shows no hurt";
}

TEST_F(MonsterDamageTest, TheHurtAndItsSplashScale) {
  struct Case {
    float amount;
    float scale;
  };
  // Both limits belong to the smaller size: 25 still gives 0.2 and 50 still gives 0.5.
  const std::vector<Case> cases = {{25, 0.2f}, {25.01f, 0.5f}, {50, 0.5f}, {50.01f, 1.0f}, {1, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Mon(0).Health = 100;
    // The draws are used in the order X, Y, angle: 0.0 gives -50, 0.999 gives 19 and 0.5 gives
    // half a turn.
    fake.random.Push({0.0f, 0.999f, 0.5f});
    DamageMonster(0, c.amount, -1, 3, 0, -1);
    EXPECT_FLOAT_EQ(Mon(0).SplashScale, c.scale);
    EXPECT_EQ(Mon(0).HurtTick, Now());
    EXPECT_EQ(Mon(0).HurtFlashTick, Now());
    EXPECT_EQ(Mon(0).SplashOffsetX, -50);
    EXPECT_EQ(Mon(0).SplashOffsetY, 19);
    EXPECT_FLOAT_EQ(Mon(0).SplashAngle, 3.14f);
  }
}

TEST_F(MonsterDamageTest, AKillGivesItsExperienceOnce) {
  Mon(0).Health = 15;
  PushSplash();
  // The full 20 is returned although only 15 health was left; it is not cut to what the monster
  // had.
  EXPECT_FLOAT_EQ(DamageMonster(0, 20, 1, 3, 0, -1), 20);
  EXPECT_GT(Member(1).Experience, 0);
  const int32_t first = Member(1).Experience;
  // No splash is queued here, since a blow on a dying monster returns before changing its health.
  EXPECT_FLOAT_EQ(DamageMonster(0, 20, 0, 3, 0, -1), 0) << "the dying monster takes nothing more";
  EXPECT_EQ(Member(1).Experience, first);
  EXPECT_FLOAT_EQ(Mon(0).Health, -5);
}

TEST_F(MonsterDamageTest, NoExperienceWithoutAMemberNorForTheSceneMonster) {
  Mon(0).Health = 5;
  PushSplash();
  DamageMonster(0, 20, -3, 3, 0, -1);  // a monster's projectile
  for (int16_t s = 0; s < kPartySize; ++s) EXPECT_EQ(Member(s).Experience, 0);

  // The map name and type 23 together mark the scene monster. Its type gets 500 experience and a
  // real member strikes, so neither explains the zero.
  g.data.CurrentMapName = "mapa17";
  Mon(0).Type = 23;
  // The first blow left the health at -15, and a dying monster would ignore the second.
  Mon(0).Health = 5;
  Type(23).Experience = 500;
  PushSplash();
  DamageMonster(0, 20, 0, 3, 0, -1);
  for (int16_t s = 0; s < kPartySize; ++s) EXPECT_EQ(Member(s).Experience, 0);
}

TEST_F(MonsterDamageTest, ABadlyWoundedMonsterTakesFright) {
  Type(1).Frightenable = -1;
  PushSplash();
  // 90 of 100 leaves 10, under the quarter at which fright starts.
  DamageMonster(0, 90, 0, 3, 0, -1);
  EXPECT_EQ(Mon(0).FrightenedTime, 15000);
  EXPECT_EQ(g.covers.NoticeText, "text80 ");
  EXPECT_EQ(g.covers.NoticeColour, 12) << "in the active member's colour";

  g.covers.NoticeText.clear();
  fake.clock.Advance(5000);
  PushSplash();
  // With 9 health left the monster is still under a quarter, so the fright starts again from the
  // present tick.
  DamageMonster(0, 1, 0, 3, 0, -1);
  EXPECT_EQ(Mon(0).FrightenedStart, Now()) << "renewed";
  EXPECT_TRUE(g.covers.NoticeText.empty()) << "told once";

  PushSplash();
  // 9 - 20 = -11 kills it. The notice was emptied before, so the two spaces must come from the
  // kill.
  DamageMonster(0, 20, 0, 3, 0, -1);  // the kill clears the fright notice
  EXPECT_EQ(g.covers.NoticeText, "  ");
}

TEST_F(MonsterDamageTest, FrightNeedsLessThanAQuarterAndAFrightenableType) {
  Type(1).Frightenable = -1;
  PushSplash();
  DamageMonster(0, 75, 0, 3, 0, -1);
  EXPECT_EQ(Mon(0).FrightenedTime, -1) << "exactly a quarter left";
  Type(1).Frightenable = 0;
  PushSplash();
  // 15 health is under a quarter, so only the type's flag holds the fright back.
  DamageMonster(0, 10, 0, 3, 0, -1);
  EXPECT_EQ(Mon(0).FrightenedTime, -1);
}

TEST_F(MonsterDamageTest, TheHurtSoundPlaysOnlyForARealHurt) {
  g.shell.SoundOn = -1;
  Type(1).SoundName = "rat";
  Type(1).HasHurtSound = -1;
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f});  // the splash, the sound's pitch
  DamageMonster(0, 5, 0, 3, 0, -1);
  // A blow of 0 takes no draws and loads no sound, which keeps the count below at one.
  DamageMonster(0, 0, 0, 3, 0, -1);
  const auto loads = fake.audio.Calls("LoadSound");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].file, "mon_rat_hrt.wav");
}

TEST_F(MonsterDamageTest, TheNoEffectNotice) {
  Type(1).ArmourClass = 200;
  DamageMonster(0, 20, 0, 1, 0, -1);
  EXPECT_TRUE(g.covers.NoticeText.empty()) << "quiet";
  // The last argument is the quiet flag: -1 suppresses the notice, 0 allows it when a member's
  // blow does nothing.
  DamageMonster(0, 20, 0, 1, 0, 0);
  EXPECT_EQ(g.covers.NoticeText, "text56 ");
  g.covers.NoticeText.clear();
  DamageMonster(0, 20, 5, 1, 0, 0);
  EXPECT_TRUE(g.covers.NoticeText.empty()) << "nobody's blow";
  EXPECT_FLOAT_EQ(DamageMonster(-1, 20, 0, 3, 0, 0), 0) << "no monster";
}

}  // namespace
