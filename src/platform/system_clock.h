// The real clock and random generator, on the standard library.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>

#include "platform/system.h"

class SystemClock : public Clock {
 public:
  SystemClock();
  int32_t GetTickCount() override;
  bool QueryPerformanceFrequency(int64_t& countsPerSecond) override;
  bool QueryPerformanceCounter(int64_t& count) override;
  void Sleep(int32_t milliseconds) override;
  void SleepMicroseconds(int32_t microseconds) override;
  float SecondsSinceMidnight() override;
  LocalDateTime Now() override;

 private:
  std::tm LocalNow(double* fraction);

  std::chrono::steady_clock::time_point start_;
  // The local time of the last second asked about.
  bool localKnown_ = false;
  std::time_t localSecond_ = 0;
  std::tm local_{};
};

// How the kernel schedules the calling thread: its policy, its nice value and the time slice it
// asked for in nanoseconds (0: the kernel's own).
struct ThreadScheduling {
  uint32_t Policy = 0;
  int32_t Nice = 0;
  uint64_t Slice = 0;
};
bool ReadThreadScheduling(ThreadScheduling& scheduling);

// The slice that making a SystemClock asks for, for its thread under the normal policy: short
// enough that the thread runs as soon as it wakes from a sleep instead of after another program's
// slice.
constexpr uint64_t kShortTimeSliceNanoseconds = 100'000;

class SystemRandom : public Random {
 public:
  void Randomize() override;
  float Rnd() override;
  // Starts the sequence again from a chosen seed, for runs that must repeat exactly.
  void Seed(uint32_t seed);

 private:
  std::mt19937 engine_{12345u};
};
