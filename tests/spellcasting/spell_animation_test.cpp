// The spell animation: the draws each kind's start makes, how long each kind runs and on which
// frames it plays its sounds, the state it leaves behind, and the kinds that could never end.
#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/screen_images.h"
#include "spell_fixture.h"
#include "spellcasting/spell_numbers.h"
#include "world/spell_record.h"

namespace {

// The random source is a queue, filled here with 30000 draws of 0.5, so a layout comes out the
// same on each run and the tests need not push draws of their own. Sound is on because several
// tests read which sounds were played and when.
class SpellAnimationTest : public SpellTest {
 protected:
  SpellAnimationTest() {
    SoundOn();
    for (int i = 0; i < 30000; ++i) fake.random.Push(0.5f);
  }

  // Starts Kind as a cast would and runs it to its end, 10 ms a frame; returns the frame count
  // and each sound with the frame that played it.
  std::pair<int, std::vector<std::pair<int, std::string>>> Run(int16_t kind, int16_t variant) {
    // The end of an animation applies the spell in CastSpellNumber, so the state a cast would
    // leave is set up first: no effect shown yet, and the number equal to the kind.
    g.spells.SpellEffectStarted = 0;
    g.spells.CastSpellNumber = kind;
    StartSpellAnimation(kind, variant);
    std::vector<std::pair<int, std::string>> sounds;
    int frames = 0;
    // The mode going back to play marks the end. The cap of 5000 frames turns an animation that
    // never ends into a failed check instead of a hanging test.
    while (g.shell.GameMode == kModeSpellAnimation && frames < 5000) {
      ++frames;
      // Sounds() returns the whole list so far, so its size before the two draw calls marks where
      // this frame's own sounds begin. A sound from either layer gets the same frame number.
      const size_t before = Sounds().size();
      // The view layer (-1) comes before the frame layer (0). A kind that ends in the first call
      // leaves the second one running in play mode within the same frame.
      DrawSpellEffectFrame(-1);
      DrawSpellEffectFrame(0);
      const std::vector<std::string> now = Sounds();
      for (size_t k = before; k < now.size(); ++k) sounds.emplace_back(frames, now[k]);
      // The clock moves only after both layers are drawn, so frame 1 sees no time passed since the
      // start.
      fake.clock.Advance(10);
    }
    return {frames, sounds};
  }

  // Expects the state after an ended animation: play mode, no kind or target, and the shared spark
  // list emptied along with its upper index, which is -1 for an empty list.
  static void ExpectIdle() {
    const SpellState& s = g.spells;
    EXPECT_EQ(g.shell.GameMode, kModePlay);
    EXPECT_EQ(s.SpellEffectKind, 0);
    EXPECT_EQ(s.SpellEffectVariant, 0);
    EXPECT_EQ(s.EffectSparksUpper, -1);
    EXPECT_TRUE(s.EffectSparks.empty());
    EXPECT_EQ(s.SpellTargetMember, -1);
    EXPECT_EQ(s.SpellEffectValue, 0);
    EXPECT_EQ(s.EffectSoundStage, 0);
    EXPECT_EQ(g.shell.TimeFrozenSince, -1) << "the world clock runs again";
  }
};

// The draws are counted as the drop in the queue's length over the start. Kind 23 variant 2, for
// example, takes 5 for each of 40 particles and 3 for each of 60 sparks, 380 in all. A field drawn
// too often or too seldom would shift all the draws that follow it.
TEST_F(SpellAnimationTest, EachKindsStartDrawsItsParticlesInOrder) {
  struct Case {
    int16_t kind, variant;
    size_t draws;
  };
  // Per particle and per spark, one draw for every random field the kind lays out.
  for (const Case& c : std::vector<Case>{{0, 1, 0},
                                         {6, 0, 40 * 4 + 90 * 2},
                                         {8, 0, 40 * 2},
                                         {8, 1, 40 * 4},
                                         {8, 2, 40 * 4},
                                         {10, 0, 40 * 4 + 40 * 3},
                                         {11, 0, 40 * 3},
                                         {16, 1, 40 * 4},
                                         {17, 1, 40 * 2 + 120 * 3},
                                         {18, 0, 40 * 4},
                                         {20, 1, 40 * 2},
                                         {20, 2, 40 * 4},
                                         {23, 2, 40 * 5 + 60 * 3}}) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.variant);
    const size_t before = fake.random.Remaining();
    StartSpellAnimation(c.kind, c.variant);
    EXPECT_EQ(before - fake.random.Remaining(), c.draws);
    EndSpellAnimation(0);
  }
}

// Some kinds keep values for the whole effect in fields of single particles, so the same field
// means different things by slot. In kind 10, Tick is a clock time in slot 39 but a small alpha
// step in slot 38; renumbering the slots would mix them up.
TEST_F(SpellAnimationTest, TheStartLaysOutEachKindsSharedState) {
  StartSpellAnimation(10, 2);
  EXPECT_EQ(g.spells.EffectParticles[39].Tick, Now()) << "the flash timer";
  EXPECT_EQ(g.spells.EffectParticles[38].Tick, 4) << "an alpha step";
  EXPECT_EQ(g.spells.EffectSparksUpper, 39);
  EndSpellAnimation(0);
  StartSpellAnimation(23, 0);
  EXPECT_EQ(g.spells.EffectParticles[4].Alpha, 5) << "the storm's strength step";
  EXPECT_EQ(g.spells.EffectSparksUpper, 59);
  EndSpellAnimation(0);
  StartSpellAnimation(6, 0);
  // Spark 30 takes its place from particle 1, not from particle 0, so this pins the point where
  // the second splat's drops begin.
  EXPECT_FLOAT_EQ(g.spells.EffectSparks[30].X, g.spells.EffectParticles[1].X + 46) << "drops at their splat";
  EndSpellAnimation(0);
  StartSpellAnimation(17, 1);
  // Sparks 59 and 60 sit on either side of the border between the two rings of 60, so an
  // off-by-one in the split shows up here.
  EXPECT_LT(g.spells.EffectSparks[60].Angle, 0) << "the second ring turns the other way";
  EXPECT_GT(g.spells.EffectSparks[59].Angle, 0);
  EndSpellAnimation(0);
}

TEST_F(SpellAnimationTest, StartingFreezesTheWorldClockOnceAndTheEndResumesIt) {
  // The start must keep the earlier time: writing Now() over it would move the beginning of the
  // freeze 500 ms later.
  g.shell.TimeFrozenSince = Now() - 500;  // a shop or a dialogue froze it first
  const int32_t first = g.shell.TimeFrozenSince;
  StartSpellAnimation(1, 0);
  EXPECT_EQ(g.shell.TimeFrozenSince, first);
  EXPECT_EQ(g.shell.GameMode, kModeSpellAnimation);
  // The value -1 tells the next CastSpell that the effect has been shown and that the spell is now
  // to be applied.
  EXPECT_EQ(g.spells.SpellEffectStarted, -1);
  EndSpellAnimation(0);
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
}

// Sums in the table are the stages of a run: kind 10 has 67 frames up to its sound, then 126, then
// 68. Kind 20 variant 0 ends on frame 202 because frame 201 stands at exactly 2000 ms, which is
// not yet past its limit, while frame 202 stands at 2010 ms.
TEST_F(SpellAnimationTest, HowLongEachKindRunsAndWhenItsSoundsPlay) {
  struct Case {
    int16_t kind, variant;
    // Zero leaves the length unchecked, as for kind 11, whose run depends on its landings.
    int frames;
    std::vector<std::pair<int, std::string>> sounds;
  };
  using S = std::vector<std::pair<int, std::string>>;
  // Frame n runs (n - 1) x 10 ms after the start.
  for (const Case& c : std::vector<Case>{
           {0, 0, 51, {}},
           {22, 2, 51, {}},
           {6, 0, 302, S{{1, "spell6a"}, {72, "spell6a"}, {142, "spell6a"}}},
           {8, 0, 202, S{{1, "spell8d"}, {27, "spell8d"}, {52, "spell8d"}, {77, "spell8d"}}},
           {8, 1, 302, {}},
           {8, 2, 75, {}},
           {10, 0, 67 + 126 + 68, S{{67, "spell10a"}}},
           {10, 1, 67 + 126 + 68, S{{67, "spell10a"}, {67, "spell10b"}}},
           {11, 0, 0, S{{61, "spell11a"}}},
           {16, 0, 90 + 35 + 91, S{{90, "spell16a"}}},
           {16, 1, 90 + 84 + 91, S{{90, "spell16a"}}},
           {17, 0, 34 + 126 + 35, S{{34, "spell17a"}}},
           {17, 1, 34 + 126 + 35, S{{34, "spell17a"}, {34, "spell8e"}}},
           {18, 0, 99, S{{99, "spell18a"}}},  // the missile's launch, as the spell applies
           {20, 0, 202, S{{1, "spell20c"}, {27, "spell20c"}, {52, "spell20c"}, {77, "spell20c"}}},
           {20, 1, 202, {}},
           {20, 2, 75, {}},
           {23, 0, 61 + 202 + 62, S{{61, "spell23a"}}},
           {23, 2, 61 + 202 + 62, S{{61, "spell23b"}}}}) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.variant);
    fake.audio.Clear();
    const auto [frames, sounds] = Run(c.kind, c.variant);
    if (c.frames != 0) {
      EXPECT_EQ(frames, c.frames);
    }
    if (c.kind == 11) {
      // The landings play their own sound: only the first belongs to the darkening.
      ASSERT_FALSE(sounds.empty());
      EXPECT_EQ(sounds.front(), c.sounds.front());
    } else {
      EXPECT_EQ(sounds, c.sounds);
    }
    ExpectIdle();
  }
}

// The first sound belongs to the darkening and the other twenty to the landings, one per icon; an
// icon that landed again on a later frame would add to the count.
TEST_F(SpellAnimationTest, DeathTouchLandsEveryIconOnceWithItsSound) {
  fake.audio.Clear();
  const auto [frames, sounds] = Run(11, 0);
  EXPECT_EQ(sounds.size(), 1u + 20u);
  for (size_t k = 1; k < sounds.size(); ++k) EXPECT_EQ(sounds[k].second, "spell8d");
  // Every delay was the same draw, so all twenty landed together.
  EXPECT_EQ(sounds[1].first, sounds.back().first);
  EXPECT_GT(frames, 61 + 62);
}

TEST_F(SpellAnimationTest, AViewKindEndingInTheViewLayerLeavesTheFrameLayerEmpty) {
  StartSpellAnimation(20, 0);
  // One millisecond past the 2000 ms limit, so the view layer's call is the one that ends the
  // effect.
  fake.clock.Advance(2001);
  DrawSpellEffectFrame(-1);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  // Clearing the record after the end leaves only what the frame layer's call draws, which must be
  // nothing.
  fake.graphics.Clear();
  DrawSpellEffectFrame(0);
  EXPECT_TRUE(fake.graphics.Lines().empty());
}

// A field that grows by 0.1 with each animated frame shows which layer did the work: SpeedX for
// portrait kind 1, Scale for view kind 16. The wrong layer must leave it alone, or the effect
// would advance twice in a frame.
TEST_F(SpellAnimationTest, PortraitKindsDrawOnlyInTheFrameLayerAndViewKindsOnlyInTheViewLayer) {
  StartSpellAnimation(1, 0);
  g.spells.SpellTargetMember = 0;
  DrawSpellEffectFrame(-1);
  EXPECT_FLOAT_EQ(g.spells.EffectParticles[0].SpeedX, 0);
  DrawSpellEffectFrame(0);
  EXPECT_FLOAT_EQ(g.spells.EffectParticles[0].SpeedX, 0.1f);
  EndSpellAnimation(0);
  StartSpellAnimation(16, 0);
  DrawSpellEffectFrame(0);
  EXPECT_FLOAT_EQ(g.spells.EffectParticles[0].Scale, 1);
  DrawSpellEffectFrame(-1);
  EXPECT_FLOAT_EQ(g.spells.EffectParticles[0].Scale, 1.1f);
}

TEST_F(SpellAnimationTest, KindsThatCouldNeverEndEndAtOnce) {
  // Kind 16's third variant: its flash would never fade; the spell it shows is still applied.
  Ready(kSpellParalyse, 5);
  const int16_t k = AddMonster(Ahead());
  g.spells.CastSpellNumber = kSpellParalyse;
  StartSpellAnimation(16, 2);
  DrawSpellEffectFrame(-1);
  ExpectIdle();
  // The cost of 10 is taken when the spell is applied, so 90 proves that the early end did not
  // skip that step.
  EXPECT_EQ(Member(0).Mana, 90);
  EXPECT_EQ(g.spells.SpellEffectStarted, 0);
  (void)k;
  // These lie just below the range of spell numbers, just past it and far past it.
  for (int16_t kind : std::initializer_list<int16_t>{-1, kSpellCount, 99}) {
    SCOPED_TRACE(kind);
    StartSpellAnimation(kind, 0);
    DrawSpellEffectFrame(-1);
    ExpectIdle();
    EXPECT_EQ(g.spells.SpellEffectStarted, 0);
  }
}

// The start lays out 40 particles, but the strongest variant draws 39 crystals, since slot 39
// holds the flash timer.
TEST_F(SpellAnimationTest, IceBlastDrawsItsCrystalsAndSparksByVariant) {
  struct Case {
    int16_t variant;
    size_t crystals, sparks;
  };
  for (const Case& c : std::vector<Case>{{0, 10, 0}, {1, 20, 20}, {2, 39, 39}}) {
    SCOPED_TRACE(c.variant);
    StartSpellAnimation(10, c.variant);
    // Particle 0's Scale also tells the stage of kind 10, so setting it skips the darkening
    // frames.
    g.spells.EffectParticles[0].Scale = 3.0f;  // the light is down: the effect plays
    // With one Alpha for all, the counts depend on the variant and not on how far any particle has
    // faded in.
    for (Particle& p : g.spells.EffectParticles) p.Alpha = 100;
    for (Particle& p : g.spells.EffectSparks) p.Alpha = 100;
    fake.graphics.Clear();
    DrawSpellEffectFrame(-1);
    size_t crystals = 0, sparks = 0;
    // Crystals and sparks go through the same drawing call, and only the picture's name tells them
    // apart.
    for (const RecordedCall& call : fake.graphics.Calls("DrawImageRotatedF")) {
      if (call.file == "magic5.plx") ++crystals;
      if (call.file == "gui-dot.plx") ++sparks;
    }
    EXPECT_EQ(crystals, c.crystals);
    EXPECT_EQ(sparks, c.sparks);
    EndSpellAnimation(0);
  }
}

TEST_F(SpellAnimationTest, NegateAnimatesOnlyItsFirstRingAtTheLowerPower) {
  for (const auto& [variant, drawn] : std::vector<std::pair<int16_t, size_t>>{{0, 60}, {1, 120}}) {
    StartSpellAnimation(17, variant);
    // Kind 17 keeps its stage in particle 0's Alpha, where kind 10 uses Scale.
    g.spells.EffectParticles[0].Alpha = 1;  // the effect stage
    fake.graphics.Clear();
    DrawSpellEffectFrame(-1);
    EXPECT_EQ(fake.graphics.Calls("DrawImageF").size(), drawn);
    EndSpellAnimation(0);
  }
}

// The circling sparks, the wobbling crystals and the bobbing fountain heads take their sines and
// cosines in double precision: a single-precision one moves some of them by a fraction of a pixel.
TEST_F(SpellAnimationTest, SinesAndCosinesAreTakenInDouble) {
  // A large time makes large angles, where a sine taken in single precision differs most readily
  // from one in double.
  const float t = 51234.567f;
  fake.clock.SetSecondsSinceMidnight(t);

  StartSpellAnimation(kSpellNegate, 1);
  g.spells.EffectParticles[0].Alpha = 1;  // the effect stage
  // The queue's equal draws would give the sparks of a ring equal values; spreading X and Angle
  // tests 120 different arguments.
  for (size_t j = 0; j < g.spells.EffectSparks.size(); ++j) {
    g.spells.EffectSparks[j].X = 40.0f + 1.7f * static_cast<float>(j);
    g.spells.EffectSparks[j].Angle = 0.3f + 0.013f * static_cast<float>(j);
  }
  fake.graphics.Clear();
  DrawSpellEffectFrame(-1);
  const auto sparks = fake.graphics.Calls("DrawImageF");
  ASSERT_EQ(sparks.size(), 120u);
  for (size_t j = 0; j < sparks.size(); ++j) {
    const Particle& spark = g.spells.EffectSparks[j];
    // The product is made of floats and only then widened, so the angle carries single-precision
    // rounding; only the sine and cosine are double. Multiplying in double would give another
    // angle.
    const double a = t * spark.Angle * 3;
    // Exact comparison is needed, as EXPECT_FLOAT_EQ would let through the last-bit differences
    // this test looks for. The sum is rounded to float once, at the end.
    EXPECT_EQ(sparks[j].Real(1), static_cast<float>(spark.X * std::sin(a) + 360)) << j;
    EXPECT_EQ(sparks[j].Real(2), static_cast<float>(spark.X * std::cos(a) + 241)) << j;
  }
  EndSpellAnimation(0);

  StartSpellAnimation(kSpellIceBlast, 0);
  g.spells.EffectParticles[0].Scale = 3.0f;  // the light is down: the effect plays
  for (size_t i = 0; i < 10; ++i) {
    Particle& p = g.spells.EffectParticles[i];
    p.Alpha = 100;
    p.X = 300.0f + 7.3f * static_cast<float>(i);
    p.Angle = 0.21f * static_cast<float>(i);
  }
  fake.graphics.Clear();
  DrawSpellEffectFrame(-1);
  const auto crystals = fake.graphics.Calls("DrawImageRotatedF");
  ASSERT_EQ(crystals.size(), 10u);
  for (size_t i = 0; i < crystals.size(); ++i) {
    const Particle& p = g.spells.EffectParticles[i];
    // The absolute value keeps the wobble between 0 and 2 pixels to the right of X.
    EXPECT_EQ(crystals[i].Real(1), static_cast<float>(p.X + std::fabs(2 * std::sin(double{9 * t + p.Angle}))))
        << i;
    EXPECT_EQ(crystals[i].Real(7), static_cast<float>(std::sin(double{2 * t + p.Angle}))) << i;
  }
  EndSpellAnimation(0);

  StartSpellAnimation(kSpellLightning, 1);
  // Forty moments are tried, because at a single one both precisions might round to the same pixel
  // position.
  for (int k = 0; k < 40; ++k) {
    const float now = 40000.0f + 13.37f * static_cast<float>(k);
    fake.clock.SetSecondsSinceMidnight(now);
    fake.graphics.Clear();
    DrawSpellEffectFrame(-1);
    const auto heads = fake.graphics.Calls("DrawImageRotatedF");
    ASSERT_EQ(heads.size(), 4u);
    for (size_t h = 0; h < heads.size(); ++h) {
      // The four heads are particles 0, 10, 20 and 30.
      const float y = g.spells.EffectParticles[h * 10].Y;
      // At about 4,000,000 a float steps by 0.25, so 100 * now must be rounded as a float before
      // the sine or the heads land elsewhere.
      EXPECT_EQ(heads[h].Real(2), static_cast<float>(y + 5 * std::sin(double{100 * now}))) << now;
    }
  }
  EndSpellAnimation(0);
}

TEST_F(SpellAnimationTest, AfterAnyTintTheViewsLightIsTheUntintedOne) {
  BuildColourTable();
  // This is a copy, taken before any effect runs, so later tints cannot change it. The kinds run
  // one after another without a rebuild in between, so each must put the colours back itself.
  const auto plain = g.shell.ShadeColours;
  for (int16_t kind : {8, 10, 11, 16, 17, 18, 20, 23}) {
    SCOPED_TRACE(kind);
    Run(kind, kind == 8 || kind == 20 ? 2 : 0);
    EXPECT_EQ(g.shell.ShadeColours, plain);
  }
}

}  // namespace
