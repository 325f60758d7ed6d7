// The hold on a folder: one holder at a time, given up however the holder ends, taken on a read-only
// folder too, and leaving nothing in the folder.
#include "core/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("velmorath-lock-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }

  // A process of its own that takes the hold (as the user nobody when unprivileged is asked for and
  // this runs as root, for whom no folder is read-only), says on a pipe whether it holds it, and
  // then waits to be killed. Its id, or -1 when the fork failed.
  pid_t StartHolder(bool unprivileged, bool& held) {
    int pipe[2];
    if (::pipe(pipe) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe[0]);
      if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
      const FolderLock lock(folder_);
      const char answer = lock.HeldElsewhere() ? 'n' : 'y';
      if (::write(pipe[1], &answer, 1) != 1) ::_exit(3);
      for (;;) ::pause();
    }
    ::close(pipe[1]);
    char answer = 0;
    held = child > 0 && ::read(pipe[0], &answer, 1) == 1 && answer == 'y';
    ::close(pipe[0]);
    return child;
  }

  static void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
  }

  fs::path folder_;
};

TEST_F(FolderLockTest, OneHolderAtATimeAndFreeOnceItGoes) {
  {
    const FolderLock first(folder_);
    EXPECT_FALSE(first.HeldElsewhere());
    EXPECT_TRUE(FolderLock(folder_).HeldElsewhere());
    EXPECT_TRUE(FolderLock(folder_).HeldElsewhere()) << "a refused hold takes nothing from the holder";
  }
  EXPECT_FALSE(FolderLock(folder_).HeldElsewhere());
  EXPECT_TRUE(fs::is_empty(folder_));
}

// A holder killed outright leaves nothing that stands in the way: the next hold is taken at once.
TEST_F(FolderLockTest, AKilledHolderFreesTheFolder) {
  bool held = false;
  const pid_t holder = StartHolder(false, held);
  ASSERT_GT(holder, 0);
  EXPECT_TRUE(held);
  EXPECT_TRUE(FolderLock(folder_).HeldElsewhere());
  Kill(holder);
  const FolderLock next(folder_);
  EXPECT_FALSE(next.HeldElsewhere());
  EXPECT_TRUE(fs::is_empty(folder_));
}

// A folder its holder cannot write is held like any other, and still keeps a second holder out.
TEST_F(FolderLockTest, AReadOnlyFolderIsHeld) {
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  bool held = false;
  const pid_t holder = StartHolder(true, held);
  ASSERT_GT(holder, 0);
  EXPECT_TRUE(held);
  EXPECT_TRUE(FolderLock(folder_).HeldElsewhere());
  Kill(holder);
}

// No folder, nothing to hold and nobody to give way to: what comes next meets the missing folder.
TEST_F(FolderLockTest, AMissingFolderIsNeitherHeldNorRefused) {
  EXPECT_FALSE(FolderLock(folder_ / "missing").HeldElsewhere());
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

}  // namespace
