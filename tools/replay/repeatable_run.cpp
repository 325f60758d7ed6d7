// The stepped clock of repeatable replays.
#include "repeatable_run.h"

#include <cmath>

int32_t SteppedClock::GetTickCount() {
  // Wraps as the real count does, from the real count at the start.
  return static_cast<int32_t>(static_cast<uint32_t>(start_) + static_cast<uint32_t>(elapsed_));
}

bool SteppedClock::QueryPerformanceFrequency(int64_t& countsPerSecond) {
  countsPerSecond = 1000;
  return true;
}

bool SteppedClock::QueryPerformanceCounter(int64_t& count) {
  count = elapsed_;
  return true;
}

void SteppedClock::Sleep(int32_t milliseconds) {
  if (milliseconds > 0) elapsed_ += milliseconds;
}

float SteppedClock::SecondsSinceMidnight() {
  return static_cast<float>(std::fmod(static_cast<double>(elapsed_) / 1000.0, 86400.0));
}
