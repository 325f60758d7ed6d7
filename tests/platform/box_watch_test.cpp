// The wait of a message box that runs in a process of its own, as SDL's does under X: a signal that
// asks the game to end closes the box without a click, and a box without one is left alone.
#include "platform/box_watch.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "platform/end_signals.h"
#include "support/default_end_signals.h"

namespace {

using Clock = std::chrono::steady_clock;

// A box nobody clicks: a process of its own that would stay up for `seconds`, waited for as SDL
// waits for its box, through every interruption. How the process ended.
int UnclickedBox(unsigned seconds) {
  const pid_t box = ::fork();
  if (box == 0) {
    ::alarm(seconds);
    for (;;) ::pause();
  }
  int status = 0;
  while (::waitpid(box, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

TEST(BoxWatch, AnEndSignalWhileABoxIsUpClosesItWithoutAClick) {
  DefaultEndSignals();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    CatchEndSignals();
    std::thread sender([signal] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ::kill(::getpid(), signal);
    });
    int status = 0;
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(ShowUntilEnd([&status] { status = UnclickedBox(30); }, EndSignalled));
    const Clock::duration open = Clock::now() - start;
    sender.join();
    ReleaseEndSignals();
    EXPECT_LT(open, std::chrono::seconds(3));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  }
}

TEST(BoxWatch, ABoxAnsweredWithoutASignalIsLeftAlone) {
  CatchEndSignals();
  int status = 0;
  EXPECT_FALSE(ShowUntilEnd([&status] { status = UnclickedBox(1); }, EndSignalled));
  ReleaseEndSignals();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << status;
}

// A box's process is a copy of the game that allocates at once (SDL's sets its locale first). It is
// forked once the watch's thread waits: a fork while that thread still starts could copy a lock of
// the allocator held (the sanitizers' allocator is not made safe across a fork), and the box's
// process would wait for it for ever.
TEST(BoxWatch, ABoxsProcessAllocatesAtOnceWithoutWaitingForTheWatch) {
  for (int box = 0; box < 20; ++box) {
    SCOPED_TRACE(box);
    int status = -1;
    ShowUntilEnd(
        [&status] {
          const pid_t shown = ::fork();
          if (shown == 0) {
            const std::vector<std::string> words(64, std::string(150, 'x'));
            ::_exit(words.back().size() == 150 ? 0 : 1);
          }
          for (int look = 0; look < 500 && ::waitpid(shown, &status, WNOHANG) == 0; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          if (!WIFEXITED(status)) {
            ::kill(shown, SIGKILL);
            ::waitpid(shown, &status, 0);
          }
        },
        [] { return false; });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the box's process was stuck for 5 s";
  }
}

// A game killed outright (SIGKILL, which no handler sees) takes its box with it: the box's process
// would otherwise keep the dead game's window on the screen until someone clicked it.
TEST(BoxWatch, ABoxEndsWithTheKilledGame) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t game = ::fork();
  if (game == 0) {
    ::close(fds[0]);
    ShowUntilEnd(
        [&] {
          const pid_t box = ::fork();
          if (box == 0) {
            // The box tells who it is and waits for a click that never comes; the pipe's end it
            // holds closes only when it ends.
            const pid_t self = ::getpid();
            if (::write(fds[1], &self, sizeof self) != sizeof self) ::_exit(2);
            for (;;) ::pause();
          }
          ::close(fds[1]);
          ::waitpid(box, nullptr, 0);
        },
        [] { return false; });
    ::_exit(0);
  }
  ::close(fds[1]);
  pid_t box = 0;
  ASSERT_EQ(::read(fds[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
  ::kill(game, SIGKILL);
  ::waitpid(game, nullptr, 0);
  pollfd ended{fds[0], POLLIN, 0};
  char byte = 0;
  const bool boxEnded = ::poll(&ended, 1, 5000) == 1 && ::read(fds[0], &byte, 1) == 0;
  if (!boxEnded) ::kill(box, SIGKILL);
  ::close(fds[0]);
  EXPECT_TRUE(boxEnded) << "the box outlived the game by five seconds";
}

// A signal that whoever started the game ignores (nohup ignores a hang-up) stays ignored.
TEST(EndSignals, AnIgnoredSignalStaysIgnoredAndTheOldHandlersComeBack) {
  DefaultEndSignals();
  std::signal(SIGHUP, SIG_IGN);
  CatchEndSignals();
  std::raise(SIGHUP);
  EXPECT_FALSE(EndSignalled());
  std::raise(SIGTERM);
  EXPECT_TRUE(EndSignalled());
  ReleaseEndSignals();
  EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_IGN);
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
}

}  // namespace
