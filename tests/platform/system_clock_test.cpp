// The real clock asks for short time slices for the thread whose frame wait sleeps on it, and
// changes nothing else of how that thread is scheduled. Its time of day is the local one.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/system_clock.h"

namespace {

ThreadScheduling OfThisThread() {
  ThreadScheduling scheduling;
  EXPECT_TRUE(ReadThreadScheduling(scheduling));
  return scheduling;
}

// In a thread of its own, so that the test program's thread keeps its scheduling.
template <class Body>
void OnAThread(Body body) {
  std::thread thread(body);
  thread.join();
}

}  // namespace

TEST(SystemClockTest, AsksForShortSlicesKeepingTheNiceValue) {
  OnAThread([] {
    ASSERT_EQ(setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 5), 0);
    const ThreadScheduling before = OfThisThread();
    SystemClock clock;
    const ThreadScheduling after = OfThisThread();
    EXPECT_EQ(after.Policy, static_cast<uint32_t>(SCHED_OTHER));
    EXPECT_EQ(after.Nice, 5) << "a player's nice value stays";
    // A kernel without slices of a thread's choosing keeps reporting what it had.
    if (after.Slice != before.Slice) {
      EXPECT_EQ(after.Slice, kShortTimeSliceNanoseconds);
    }
  });
}

TEST(SystemClockTest, LeavesAThreadUnderAnotherPolicyAlone) {
  OnAThread([] {
    const sched_param param{};
    ASSERT_EQ(sched_setscheduler(0, SCHED_BATCH, &param), 0);
    const ThreadScheduling before = OfThisThread();
    SystemClock clock;
    const ThreadScheduling after = OfThisThread();
    EXPECT_EQ(after.Policy, static_cast<uint32_t>(SCHED_BATCH));
    EXPECT_EQ(after.Slice, before.Slice);
  });
}

// The local time of day goes on with the wall clock from one second to the next and agrees with the
// C library's local time of the same moment, also asked for many times within one second.
TEST(SystemClockTest, TheTimeOfDayFollowsTheWallClockAcrossSeconds) {
  SystemClock clock;
  // The same clock the game reads: std::time may run up to a tick behind it.
  const auto localSeconds = [] {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
  };
  for (int second = 0; second < 3; ++second) {
    for (int ask = 0; ask < 50; ++ask) {
      const int before = localSeconds();
      const float seconds = clock.SecondsSinceMidnight();
      const int after = localSeconds();
      // Within the whole seconds read round it, except across midnight; the last milliseconds of a
      // second may round up to the next whole one in a float.
      if (after < before) continue;
      EXPECT_GE(seconds, static_cast<float>(before));
      EXPECT_LE(seconds, static_cast<float>(after + 1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
}
