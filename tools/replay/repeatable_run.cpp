// The stepped clock of repeatable replays.
#include "repeatable_run.h"

#include <chrono>
#include <cmath>

// Every reading derives from elapsed_, a count of milliseconds that only Step and Sleep advance,
// so the tick count, counter, date and time of day always agree.
int32_t SteppedClock::GetTickCount() {
  // Wraps as the real count does.
  return static_cast<int32_t>(static_cast<uint32_t>(kStartTick) + static_cast<uint32_t>(elapsed_));
}

bool SteppedClock::QueryPerformanceFrequency(int64_t& countsPerSecond) {
  // At 1000 counts a second, the counter is elapsed_ itself.
  countsPerSecond = 1000;
  return true;
}

bool SteppedClock::QueryPerformanceCounter(int64_t& count) {
  count = elapsed_;
  return true;
}

void SteppedClock::Sleep(int32_t milliseconds) {
  // Zero and negative waits are ignored, so time never runs backwards.
  if (milliseconds > 0) elapsed_ += milliseconds;
}

// Midnight of the first of January 2001 plus the time the run has waited.
LocalDateTime SteppedClock::Now() {
  using namespace std::chrono;
  // Part seconds are dropped: 90,061,000 ms is 90,061 s, which gives 2 January, 01:01:01.
  const sys_seconds now = sys_days{year{2001} / January / 1} + seconds{elapsed_ / 1000};
  const sys_days day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
  return LocalDateTime{static_cast<int16_t>(static_cast<int>(date.year())),
                       static_cast<int16_t>(static_cast<unsigned>(date.month())),
                       static_cast<int16_t>(static_cast<unsigned>(date.day())),
                       static_cast<int16_t>(time.hours().count()),
                       static_cast<int16_t>(time.minutes().count()),
                       static_cast<int16_t>(time.seconds().count())};
}

float SteppedClock::SecondsSinceMidnight() {
  // The remainder restarts the count each day, so 86,401,500 ms gives 1.5.
  return static_cast<float>(std::fmod(static_cast<double>(elapsed_) / 1000.0, 86400.0));
}
