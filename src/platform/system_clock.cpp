// Monotonic ticks with a base, the performance counter, local time and the uniform generator.
#include "platform/system_clock.h"

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <ctime>
#include <thread>

namespace {
// Keeps "now - elapsed" positive when saved times are restored, and leaves about 13 days of
// running before the 32-bit count would turn negative.
constexpr int64_t kTickBase = 1'000'000'000;

// The kernel's record of a thread's scheduling (sched_attr), as sched_getattr and sched_setattr
// pass it.
struct SchedulingRecord {
  uint32_t Size = sizeof(SchedulingRecord);
  uint32_t Policy = 0;
  uint64_t Flags = 0;
  int32_t Nice = 0;
  uint32_t Priority = 0;
  uint64_t Runtime = 0;  // the time slice asked for, under the normal policy
  uint64_t Deadline = 0;
  uint64_t Period = 0;
  uint32_t UtilisationMin = 0;
  uint32_t UtilisationMax = 0;
};

bool ReadScheduling(SchedulingRecord& record) {
  return syscall(SYS_sched_getattr, 0, &record, sizeof record, 0) == 0;
}

// The frame wait sleeps most of each frame in one step. On a busy machine the kernel then lets a
// woken thread wait for another program's time slice to end, which makes every frame late by up to
// a few milliseconds; a thread that asks for short slices is run as soon as it wakes. Kernels
// without such slices ignore the request. Only the slice changes: the thread's policy and nice
// value stay as they were, and a thread under another policy is left alone.
void AskForShortTimeSlices() {
  SchedulingRecord record;
  if (!ReadScheduling(record) || record.Policy != SCHED_OTHER) return;
  record.Runtime = kShortTimeSliceNanoseconds;
  syscall(SYS_sched_setattr, 0, &record, 0);
}
}  // namespace

// The clock's sleeps are the frame wait's, on the thread that makes the clock.
SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) { AskForShortTimeSlices(); }

bool ReadThreadScheduling(ThreadScheduling& scheduling) {
  SchedulingRecord record;
  if (!ReadScheduling(record)) return false;
  scheduling = ThreadScheduling{record.Policy, record.Nice, record.Runtime};
  return true;
}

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

std::tm SystemClock::LocalNow(double* fraction) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // The shimmering captions ask several times a frame; the local time of a second is worked out
  // (through the zone's rules) once.
  if (t != localSecond_ || !localKnown_) {
    localtime_r(&t, &local_);
    localSecond_ = t;
    localKnown_ = true;
  }
  const std::tm tm = local_;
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
