// The real clock and random generator, on the standard library.
#pragma once

#include <chrono>
#include <cstdint>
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
  std::chrono::steady_clock::time_point start_;
};

class SystemRandom : public Random {
 public:
  void Randomize() override;
  float Rnd() override;
  // Starts the sequence again from a chosen seed, for runs that must repeat exactly.
  void Seed(uint32_t seed);

 private:
  std::mt19937 engine_{12345u};
};
