// Monotonic ticks with a base, the performance counter, local time and the uniform generator.
#include "platform/system_clock.h"

#include <ctime>
#include <thread>

namespace {
// Keeps "now - elapsed" positive when saved times are restored, and leaves about 13 days of
// running before the 32-bit count would turn negative.
constexpr int64_t kTickBase = 1'000'000'000;
}  // namespace

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

int32_t SystemClock::GetTickCount() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
          .count();
  return static_cast<int32_t>(static_cast<uint32_t>(kTickBase + ms));
}

bool SystemClock::QueryPerformanceFrequency(int64_t& countsPerSecond) {
  countsPerSecond = 1'000'000'000;
  return true;
}

bool SystemClock::QueryPerformanceCounter(int64_t& count) {
  count =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
  return true;
}

void SystemClock::Sleep(int32_t milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SystemClock::SleepMicroseconds(int32_t microseconds) {
  if (microseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

static std::tm LocalNow(double* fraction) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  if (fraction) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    *fraction = static_cast<double>(ms) / 1000.0;
  }
  return tm;
}

float SystemClock::SecondsSinceMidnight() {
  double fraction = 0;
  const std::tm tm = LocalNow(&fraction);
  return static_cast<float>(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec + fraction);
}

LocalDateTime SystemClock::Now() {
  const std::tm tm = LocalNow(nullptr);
  LocalDateTime d;
  d.Year = static_cast<int16_t>(tm.tm_year + 1900);
  d.Month = static_cast<int16_t>(tm.tm_mon + 1);
  d.Day = static_cast<int16_t>(tm.tm_mday);
  d.Hour = static_cast<int16_t>(tm.tm_hour);
  d.Minute = static_cast<int16_t>(tm.tm_min);
  d.Second = static_cast<int16_t>(tm.tm_sec);
  return d;
}

void SystemRandom::Randomize() {
  const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<uint32_t>(seed ^ (seed >> 32)));
}

void SystemRandom::Seed(uint32_t seed) { engine_.seed(seed); }

float SystemRandom::Rnd() {
  // 24 random bits scaled by 2^-24: uniform over the floats of [0, 1), never 1.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}
