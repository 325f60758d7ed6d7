// The test doubles whose own logic other tests rely on: scripted answers that run dry, the readable
// form of recorded calls and the fuzz targets' random generator.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>

#include "fuzz/walking_random.h"
#include "support/fake_platform.h"

// Checks the fakes directly, because a fake that is wrong would make the tests built on it pass or
// fail for the wrong reason. Misuse of a script must itself fail a test, which is checked by
// catching that failure with EXPECT_NONFATAL_FAILURE. The other cases pin how calls are recorded,
// when queued events arrive, how the clock wraps and how the fuzz generator spreads its draws.
TEST(ScriptedRandom, GivesTheScriptedValuesInOrderAndFailsTheTestWhenDry) {
  ScriptedRandom random;
  random.Push({0.25f, 0.5f});
  EXPECT_EQ(random.Rnd(), 0.25f);
  EXPECT_EQ(random.Rnd(), 0.5f);
  // The macro accepts exactly one failure, so the dry draw must also return 0; another value would
  // make the inner comparison fail as a second one.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(random.Rnd(), 0.0f), "more often than the test scripted");
}

TEST(ScriptedRandom, RefusesValuesTheRealGeneratorCannotGive) {
  ScriptedRandom random;
  EXPECT_NONFATAL_FAILURE(random.Push(1.0f), "outside [0, 1)");
  EXPECT_NONFATAL_FAILURE(random.Push(-0.1f), "outside [0, 1)");
}

TEST(MessageBoxRecorder, AnswersOkBoxesItselfAndQuestionsOnlyFromTheScript) {
  MessageBoxRecorder boxes;
  boxes.Answer(MessageAnswer::Yes);
  // The Ok box must leave the scripted Yes in place, as the question after it needs that answer.
  EXPECT_EQ(boxes.Show("Damaged file", "Velmorath", MessageButtons::Ok), MessageAnswer::Ok);
  EXPECT_EQ(boxes.Show("Overwrite?", "Velmorath", MessageButtons::YesNo), MessageAnswer::Yes);
  EXPECT_NONFATAL_FAILURE(boxes.Show("Quit?", "Velmorath", MessageButtons::YesNo), "unanswered question");
  // The unanswered question is recorded too, which makes three boxes.
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[1].text, "Overwrite?");
}

TEST(RecordingGraphicsDevice, ShowsCallsWithImageNamesColoursAndShortestReals) {
  RecordingGraphicsDevice graphics;
  const int16_t dot =
      graphics.LoadImage("/app\\data\\obr\\gui\\gui-dot.plx", graphics.MakeColourRgb(255, 0, 255));
  graphics.FailLoading("missing.plx");
  // A failed load returns -1 and does not count as a live image, so LiveImages at the end lists
  // only the dot.
  EXPECT_EQ(graphics.LoadImage("/app\\data\\missing.plx", 0), -1);
  graphics.DrawImageCell(dot, 10, 20, 1.5f, -1, 0, 0, 4, 4, graphics.MakeColourFromAlpha(128));
  // No image was loaded under handle 7, so the recorded line shows the number in place of a file
  // name.
  graphics.DrawImage(7, 0, 0, 0.1f, 1, 0);
  EXPECT_EQ(graphics.Lines("DrawImageCell")[0],
            "DrawImageCell(gui-dot.plx, 10, 20, 1.5, -1, 0, 0, 4, 4, #80FFFFFF)");
  EXPECT_EQ(graphics.Lines("DrawImage")[0], "DrawImage(handle(7), 0, 0, 0.1, 1, #00000000)");
  EXPECT_EQ(graphics.Lines("LoadImage")[0], "LoadImage(\"/app\\data\\obr\\gui\\gui-dot.plx\", #FFFF00FF)");
  EXPECT_EQ(graphics.Calls("DrawImageCell")[0].file, "gui-dot.plx");
  EXPECT_EQ(graphics.LiveImages(), std::vector<std::string>{"gui-dot.plx"});
}

TEST(FakeWindow, DeliversEventsQueuedDuringAPumpWithTheNextPump) {
  struct Keys : WindowEvents {
    FakeWindow* window = nullptr;
    std::vector<int16_t> seen;
    void KeyDown(int16_t code, int16_t) override {
      seen.push_back(code);
      // Queued while key 1 is being delivered, so key 2 must wait for the next pump; otherwise a
      // handler that queues events could keep one pump running.
      if (code == 1) window->QueueKeyDown(2);
    }
    void KeyPress(int16_t) override {}
    void MouseDown(int16_t, int16_t, float, float) override {}
    void MouseMove(int16_t, int16_t, float, float) override {}
    void MouseUp(int16_t, int16_t, float, float) override {}
  } keys;
  FakeWindow window;
  keys.window = &window;
  window.OnPump([&](int pump) {
    // The pump callback runs before delivery, so key 1 still arrives in this first pump.
    if (pump == 1) window.QueueKeyDown(1);
  });
  window.PumpEvents(keys);
  EXPECT_EQ(keys.seen, std::vector<int16_t>{1});
  window.PumpEvents(keys);
  EXPECT_EQ(keys.seen, (std::vector<int16_t>{1, 2}));
}

TEST(SettableClock, WrapsLikeTheRealTickCountAndSleepsAdvanceIt) {
  SettableClock clock;
  EXPECT_EQ(clock.GetTickCount(), 1'000'000'000);
  clock.Sleep(15);
  EXPECT_EQ(clock.GetTickCount(), 1'000'000'015);
  clock.SetTick(INT32_MAX);
  // One millisecond past INT32_MAX wraps to INT32_MIN, so code under test must cope with a
  // negative tick.
  clock.Advance(1);
  EXPECT_EQ(clock.GetTickCount(), INT32_MIN);
  int64_t before = 0, after = 0;
  clock.QueryPerformanceCounter(before);
  clock.Advance(2);
  clock.QueryPerformanceCounter(after);
  // The performance counter follows the same clock: 2 ms are 2 * kCountsPerSecond / 1000 counts.
  EXPECT_EQ(after - before, 2 * SettableClock::kCountsPerSecond / 1000);
}

// The fuzz targets' generator: a loop that waits for a draw in one part of the range (a monster free
// to step only one way) must end, so every sixteenth of the range comes within a few draws, and no
// draw leaves [0, 1).
TEST(WalkingRandom, ReachesEverySixteenthOfTheRangeSoon) {
  WalkingRandom random;
  std::array<int, 16> firstDraw{};
  firstDraw.fill(-1);
  for (int draw = 0; draw < 4096; ++draw) {
    const float value = random.Rnd();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    // The range checks above must come first and must stop the test: a value of 1.0 would give
    // index 16, one past the array, while 0.99 gives 15.
    int& first = firstDraw[static_cast<size_t>(value * 16.0f)];
    if (first == -1) first = draw;
  }
  for (size_t part = 0; part < firstDraw.size(); ++part) {
    // A part never drawn keeps its -1, which would pass the limit of 64 below, so it needs a check
    // of its own.
    EXPECT_NE(firstDraw[part], -1) << "sixteenth " << part << " never drawn";
    EXPECT_LT(firstDraw[part], 64) << "sixteenth " << part;
  }
}
