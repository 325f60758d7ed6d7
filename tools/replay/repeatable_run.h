// The clock and random generator of a replay that must come out the same on every run: time that
// follows the game's own waits instead of the machine's speed, and a generator with a fixed seed.
#pragma once

#include <cstdint>

#include "platform/system.h"
#include "platform/system_clock.h"

// Time stands still while the game works and moves only while it waits: one millisecond for each
// pump of the window's events (the frame loop pumps while it waits for the next frame) and the
// full span of each sleep of whole milliseconds; a shorter rest moves none, the next pump's
// millisecond covering it. A frame then lasts the same on a busy machine as on an idle one, so
// monsters, animations and notices see the same ticks at the same frames. The tick count starts at
// the same even value on every run (what happens on even ticks only, such as the main menu's
// fade-in, happens at the same frames), and the date and time of day start at midnight of a fixed
// day and move with it, so that a run is the same on every machine and every day.
class SteppedClock : public Clock {
 public:
  // The tick count's base at start-up, an even number.
  static constexpr int32_t kStartTick = 1'000'000'000;

  // One step of the game's waiting.
  void Step() { ++elapsed_; }

  int32_t GetTickCount() override;
  bool QueryPerformanceFrequency(int64_t& countsPerSecond) override;
  bool QueryPerformanceCounter(int64_t& count) override;
  void Sleep(int32_t milliseconds) override;
  void SleepMicroseconds(int32_t) override {}
  float SecondsSinceMidnight() override;
  LocalDateTime Now() override;

 private:
  int64_t elapsed_ = 0;
};

// The real generator started from a chosen seed; the game's own reseeding from the clock at
// start-up is ignored, so the seed holds.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint32_t seed) { generator_.Seed(seed); }
  void Randomize() override {}
  float Rnd() override { return generator_.Rnd(); }

 private:
  SystemRandom generator_;
};
