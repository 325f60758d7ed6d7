// Watching a shown message box for the end of the game.
#include "platform/box_watch.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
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

// The game's process while this thread shows a box, else 0. Read in the box's process right after
// the fork, where this thread's copy is the only thread.
thread_local pid_t boxParent = 0;

// A box's process holds the game's X connection, so after a kill of the game (SIGKILL, which no
// watch sees) the box and the dead game's window would stay on the screen until someone clicks OK:
// the box's process ends with the thread that started it. A game killed before the signal was
// asked for has already handed the box to another parent, so the parent is looked at once more.
void EndWithParent() {
  if (boxParent == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != boxParent) ::_exit(1);
  // What the box's process starts in turn is its own affair.
  boxParent = 0;
}

class ShowingBox {
 public:
  ShowingBox() {
    static const int registered = ::pthread_atfork(nullptr, nullptr, EndWithParent);
    (void)registered;
    boxParent = ::getpid();
  }
  ~ShowingBox() { boxParent = 0; }
  ShowingBox(const ShowingBox&) = delete;
  ShowingBox& operator=(const ShowingBox&) = delete;
};

}  // namespace

bool ShowUntilEnd(const std::function<void()>& show, const std::function<bool()>& endAsked) {
  const pid_t shower = ::gettid();
  std::mutex watched;
  std::condition_variable closed;
  std::condition_variable started;
  bool watching = false;
  bool done = false;
  bool ended = false;
  // A box that starts another process after the first was ended is ended again at the next look.
  std::thread watch([&] {
    std::unique_lock lock(watched);
    watching = true;
    started.notify_one();
    while (!closed.wait_for(lock, kWatchPeriod, [&] { return done; })) {
      if (!endAsked()) continue;
      ended = true;
      EndProcessesOf(shower);
    }
  });
  // The box's process is forked once the watch waits, no sooner: a fork while the new thread still
  // starts can copy a lock it holds (the sanitizers' allocator's), and the box's process then waits
  // for it for ever.
  {
    std::unique_lock lock(watched);
    started.wait(lock, [&] { return watching; });
  }
  {
    const ShowingBox showing;
    show();
  }
  {
    const std::lock_guard lock(watched);
    done = true;
  }
  closed.notify_one();
  watch.join();
  return ended;
}
