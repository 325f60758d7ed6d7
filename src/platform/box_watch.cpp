// Watching a shown message box for the end of the game.
#include "platform/box_watch.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr auto kWatchPeriod = std::chrono::milliseconds(15);

// The kernel lists the processes a thread started under the thread's own task. A box's process is
// a copy of the game with its handlers, which would only note a polite signal: it is killed.
void EndProcessesOf(pid_t thread) {
  std::ifstream children("/proc/self/task/" + std::to_string(thread) + "/children");
  for (pid_t child = 0; children >> child;) ::kill(child, SIGKILL);
}

}  // namespace

bool ShowUntilEnd(const std::function<void()>& show, const std::function<bool()>& endAsked) {
  const pid_t shower = ::gettid();
  std::mutex watched;
  std::condition_variable closed;
  bool done = false;
  bool ended = false;
  // A box that starts another process after the first was ended is ended again at the next look.
  std::thread watch([&] {
    std::unique_lock lock(watched);
    while (!closed.wait_for(lock, kWatchPeriod, [&] { return done; })) {
      if (!endAsked()) continue;
      ended = true;
      EndProcessesOf(shower);
    }
  });
  show();
  {
    const std::lock_guard lock(watched);
    done = true;
  }
  closed.notify_one();
  watch.join();
  return ended;
}
