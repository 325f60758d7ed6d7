// The real clock asks for short time slices for the thread whose frame wait sleeps on it, and
// changes nothing else of how that thread is scheduled.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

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
