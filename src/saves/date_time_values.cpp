// Date-time values of saved games.
#include "saves/date_time_values.h"

#include <chrono>
#include <cstdio>

#include "core/numeric.h"

namespace {

// Day zero is number 0, so 31 December 1899 is 1 and 1 January 1900 is 2.
constexpr std::chrono::sys_days kDayZero = std::chrono::year{1899} / std::chrono::December / 30;
constexpr double kLastDay = 2'958'466;  // 1 January 10000

}  // namespace

// Subtracting two sys_days counts calendar days, leap days included. The time of day plays no part
// in it: TimeValue gives that separately.
double DateValue(const LocalDateTime& now) {
  using namespace std::chrono;
  const sys_days day = year{now.Year} / month{static_cast<unsigned>(now.Month)} /
                       std::chrono::day{static_cast<unsigned>(now.Day)};
  return static_cast<double>((day - kDayZero).count());
}

// A fraction from 0 up to just below 1 for a clock time: 06:00:00 is 21600 / 86400 = 0.25.
double TimeValue(const LocalDateTime& now) {
  return (now.Hour * 3600.0 + now.Minute * 60.0 + now.Second) / 86400.0;
}

std::string ShortDateText(double date) {
  using namespace std::chrono;
  // A date no calendar holds (a damaged file's) shows as day zero rather than as nonsense.
  if (!(date >= 0 && date < kLastDay)) date = 0;
  const year_month_day ymd{kDayZero + std::chrono::days{Floor<int32_t>(date)}};
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(ymd.day()),
                static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
  return text;
}

std::string ShortTimeText(double time) {
  // The test is written as a negated range so that a NaN, which fails both comparisons, becomes 0
  // too.
  if (!(time >= 0 && time < kLastDay)) time = 0;
  // Rounding can reach a full day: 0.999999 gives 86399.9, hence 86400, and the remainder turns
  // that into 00:00:00 instead of 24:00:00.
  const int32_t seconds = RoundHalfEven<int32_t>((time - Floor<int32_t>(time)) * 86400.0) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}
