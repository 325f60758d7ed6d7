// The clock and random generator of a replay that must come out the same on every run: time that
// follows the game's own waits instead of the machine's speed, and a generator with a fixed seed.
#pragma once

#include <cstdint>

#include "platform/system.h"
#include "platform/system_clock.h"

// Time stands still while the game works and moves only while it waits: one millisecond for each
// pump of the window's events (the frame loop pumps while it waits for the next frame) and the
// full span of each sleep. A frame then lasts the same on a busy machine as on an idle one, so
// monsters, animations and notices see the same ticks at the same frames. The time of day starts
// at midnight and moves with it, so that what turns with it (a projectile's spin) is drawn alike on
// every run; the date stays real.
class SteppedClock : public Clock {
 public:
  explicit SteppedClock(Clock& real) : real_(real), start_(real.GetTickCount()) {}

  // One step of the game's waiting.
  void Step() { ++elapsed_; }

  int32_t GetTickCount() override;
  bool QueryPerformanceFrequency(int64_t& countsPerSecond) override;
  bool QueryPerformanceCounter(int64_t& count) override;
  void Sleep(int32_t milliseconds) override;
  float SecondsSinceMidnight() override;
  LocalDateTime Now() override { return real_.Now(); }

 private:
  Clock& real_;
  int32_t start_;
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
