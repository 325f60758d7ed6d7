// The world clock's freeze and resume, and the random helpers' draws.
#include <cstdint>
#include <limits>

#include "core/upper_list.h"
#include "engine/world_clock.h"
#include "support/world_fixture.h"
#include "world/random_helpers.h"

namespace {

// Checks that resuming a frozen clock moves the time stamps in the global world g forward by the
// length of the freeze, and that the random helpers turn scripted draws into known values. The
// freeze tests plant stamps, advance the fake clock, call ResumeGameClock and read the same fields
// back. FreezeFor sets the freeze fields directly, so the tests using it exercise only the resume.
class WorldClockTest : public WorldTest {
 protected:
  int32_t Now() { return fake.clock.GetTickCount(); }
  // The start is taken before the clock advances, so the current tick minus TimeFrozenSince equals
  // the recorded span.
  void FreezeFor(int32_t span) {
    g.shell.TimeFrozenSince = Now();
    fake.clock.Advance(span);
    g.shell.TimeFrozenFor = span;
  }
};

TEST_F(WorldClockTest, SecondFreezeKeepsTheFirstMoment) {
  const int32_t first = Now();
  FreezeGameClock();
  fake.clock.Advance(500);
  // If this second call moved the start, the 500 ticks already spent frozen would drop out of the
  // later shift.
  FreezeGameClock();
  EXPECT_EQ(g.shell.TimeFrozenSince, first);
}

TEST_F(WorldClockTest, ResumeShiftsPartyStampsByTheirOwnRules) {
  PartyMember& m = g.party.Party[0];
  m.Face = 2;
  m.HasteTime = 20000;
  m.HasteStart = 5000;
  m.SlowStart = 5000;
  m.HealthRegenTick = 0;  // full health: shifted all the same
  m.ManaRegenTick = 7;
  m.PoisonStart = -1;
  m.PoisonLastTick = 0;
  // Zero is not treated alike everywhere: here and in WeaponEnchantments[2].Start it stays 0,
  // while HealthRegenTick, PoisonLastTick and ItemEffectTime[3] move from 0 to 10000.
  m.ActionStartTick = 0;
  m.DrunkStart = 1;
  m.BlessStart = 100;
  m.WeaponEnchantments[1].Start = 300;
  m.WeaponEnchantments[2].Start = 0;
  m.MagicProtections[4].Start = 50;
  m.ItemEffectTime[3] = 0;
  m.ItemEffectTime[2] = -1;
  m.ItemEffectStart[3] = 900;
  g.party.Party[1].Face = 8;
  g.party.Party[1].BlessStart = 100;
  g.party.PartyInvisibleTime = 1000;
  g.party.MapRevealTime = -1;
  g.party.MonsterSenseTime = 0;
  g.party.LightEffectTime = 4000;

  FreezeFor(10000);
  ResumeGameClock();

  EXPECT_EQ(m.HasteStart, 15000);
  EXPECT_EQ(m.SlowStart, 5000);
  EXPECT_EQ(m.HealthRegenTick, 10000);
  EXPECT_EQ(m.ManaRegenTick, 10007);
  EXPECT_EQ(m.PoisonStart, -1);
  EXPECT_EQ(m.PoisonLastTick, 10000);
  EXPECT_EQ(m.ActionStartTick, 0);
  EXPECT_EQ(m.DrunkStart, 10001);
  EXPECT_EQ(m.BlessStart, 10100);
  EXPECT_EQ(m.WeaponEnchantments[1].Start, 10300);
  EXPECT_EQ(m.WeaponEnchantments[2].Start, 0);
  EXPECT_EQ(m.MagicProtections[4].Start, 10050);
  EXPECT_EQ(m.ItemEffectTime[3], 10000);
  EXPECT_EQ(m.ItemEffectTime[2], -1);
  EXPECT_EQ(m.ItemEffectStart[3], 900);
  EXPECT_EQ(g.party.Party[1].BlessStart, 100);  // face 8's blessing runs on
  EXPECT_EQ(g.party.PartyInvisibleTime, 11000);
  EXPECT_EQ(g.party.MapRevealTime, -1);
  EXPECT_EQ(g.party.MonsterSenseTime, 10000);
  EXPECT_EQ(g.party.LightEffectTime, 4000);
  // Both fields must end at -1, so the finished freeze leaves no moment or span behind.
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
  EXPECT_EQ(g.shell.TimeFrozenFor, -1);
}

TEST_F(WorldClockTest, ResumeShiftsTheStampsOfEveryRecordOfTheLevelsLists) {
  // Two monsters, so a loop that stopped after the first would show: Monsters[1].ActionTick must
  // go from 40 to 290.
  ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 2);
  g.level.Monsters[0].ActionTick = 0;
  g.level.Monsters[0].RegenTick = 40;
  g.level.Monsters[0].HurtTick = 40;
  g.level.Monsters[1].ActionTick = 40;
  ResizeUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, 1);
  g.engine.Projectiles[0].LastStep = 1;
  ResizeUpperList(g.level.Animations, g.level.AnimationsUpper, 1);
  g.level.Animations[0].LastStepTick = 2;
  ResizeUpperList(g.engine.TimedEvents, g.engine.TimedEventsUpper, 1);
  g.engine.TimedEvents[0].StartTick = 3;
  g.data.LevelEntryTick = 4;

  FreezeFor(250);
  ResumeGameClock();

  EXPECT_EQ(g.level.Monsters[0].ActionTick, 250);
  EXPECT_EQ(g.level.Monsters[0].RegenTick, 290);
  EXPECT_EQ(g.level.Monsters[0].HurtTick, 40);
  EXPECT_EQ(g.level.Monsters[1].ActionTick, 290);
  EXPECT_EQ(g.engine.Projectiles[0].LastStep, 251);
  EXPECT_EQ(g.level.Animations[0].LastStepTick, 252);
  EXPECT_EQ(g.engine.TimedEvents[0].StartTick, 253);
  EXPECT_EQ(g.data.LevelEntryTick, 254);
}

TEST_F(WorldClockTest, SpanNotYetMeasuredIsTakenFromTheFreezeMoment) {
  g.party.Party[0].HasteStart = 100;
  // TimeFrozenFor is not set here, so the resume has to work out the span itself: 30 ticks, which
  // takes HasteStart from 100 to 130.
  g.shell.TimeFrozenSince = Now();
  fake.clock.Advance(30);
  ResumeGameClock();
  EXPECT_EQ(g.party.Party[0].HasteStart, 130);
}

TEST_F(WorldClockTest, ResumeWithoutFreezeShiftsNothing) {
  g.party.Party[0].HealthRegenTick = 0;
  g.party.Party[0].HasteStart = 100;
  ResumeGameClock();
  EXPECT_EQ(g.party.Party[0].HealthRegenTick, 0);
  EXPECT_EQ(g.party.Party[0].HasteStart, 100);
}

TEST_F(WorldClockTest, ShiftsWrapInThirtyTwoBits) {
  // Adding 2 to 2147483647 must give -2147483647. Plain signed addition would overflow, which C++
  // leaves undefined.
  g.party.Party[0].HasteStart = std::numeric_limits<int32_t>::max();
  FreezeFor(2);
  ResumeGameClock();
  EXPECT_EQ(g.party.Party[0].HasteStart, std::numeric_limits<int32_t>::min() + 1);
}

TEST_F(WorldClockTest, RandomRangeScalesOneDraw) {
  // One draw for each of the five calls. A draw of 0.5 between 1 and 5 gives 1 + 0.5 * 4 = 3.
  // Equal bounds use up a draw too, or Remaining would not be 0 at the end.
  fake.random.Push({0.0f, 0.5f, 0.999f, 0.25f, 0.5f});
  EXPECT_FLOAT_EQ(RandomRange(1, 5), 1.0f);
  EXPECT_FLOAT_EQ(RandomRange(1, 5), 3.0f);
  EXPECT_LT(RandomRange(1, 5), 5.0f);
  EXPECT_FLOAT_EQ(RandomRange(3, 3), 3.0f);
  // Bounds far apart do not overflow 16 bits.
  EXPECT_FLOAT_EQ(RandomRange(-32768, 32767), -0.5f);
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

TEST_F(WorldClockTest, RandomTableDrawsRadiusThenDriftPerEntry) {
  // An amount is 20 + 40 * draw, rounded: 0.0625 gives 22.5 and 0.1875 gives 27.5. Both draws are
  // exact in binary, so these are true ties.
  const float radii[] = {0.0625f, 0.1875f, 0.99f, 0.0f};
  for (int i = 0; i < 20; ++i) fake.random.Push({radii[i % 4], 0.25f + i * 0.01f});
  InitRandomTable();
  EXPECT_EQ(g.shell.RandomTable[0].Amount, 22);  // 22.5 goes to the even 22
  EXPECT_EQ(g.shell.RandomTable[1].Amount, 28);  // 27.5 to the even 28
  EXPECT_EQ(g.shell.RandomTable[2].Amount, 60);
  EXPECT_EQ(g.shell.RandomTable[3].Amount, 20);
  for (int i = 0; i < 20; ++i) {
    const float magnitude = 0.25f + i * 0.01f;
    // The sign comes from the index, not from a draw: entry 1 draws 0.26 and holds -0.26.
    EXPECT_FLOAT_EQ(g.shell.RandomTable[i].Drift, i % 2 == 0 ? magnitude : -magnitude) << i;
    EXPECT_GE(g.shell.RandomTable[i].Amount, 20);
    EXPECT_LE(g.shell.RandomTable[i].Amount, 60);
  }
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

}  // namespace
