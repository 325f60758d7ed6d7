// Writers of a profile file in processes of their own, for the tests of its lock.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "platform/profile_file.h"

// A write of the file in a process of its own, as the other program's would be. One made held stops
// inside its replace, just before its rename, until the test lets it go on.
class WriterProcess {
 public:
  enum class State { WaitingForTheLock, InsideItsRename, Done };

  // write() runs in the new process and tells whether it succeeded.
  WriterProcess(const std::function<bool()>& write, bool held) {
    if (::pipe(inside_) != 0 || ::pipe(goOn_) != 0) ADD_FAILURE() << "no pipe";
    pid_ = ::fork();
    if (pid_ != 0) return;
    SetFileFaultHook([&](FileOp op, const std::filesystem::path&) {
      if (op == FileOp::Rename && held) {
        char c = 'r';
        if (::write(inside_[1], &c, 1) != 1 || ::read(goOn_[0], &c, 1) != 1) ::_exit(3);
      }
      return false;
    });
    ::_exit(write() ? 0 : 1);
  }
  WriterProcess(const std::filesystem::path& file, const std::vector<ProfileKey>& keys, bool held)
      : WriterProcess([&] { return WritePrivateProfileStrings(keys, file); }, held) {}
  ~WriterProcess() {
    if (pid_ > 0 && !done_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {inside_[0], inside_[1], goOn_[0], goOn_[1]}) ::close(fd);
  }

  // Where the writer stops: blocked on the other writer's lock (the kernel's list of locks shows it
  // waiting), inside its own rename, or done.
  State Stop() {
    for (int tries = 0; tries < 2000; ++tries) {
      if (done_ || ::waitpid(pid_, &status_, WNOHANG) == pid_) {
        done_ = true;
        return State::Done;
      }
      pollfd inside{inside_[0], POLLIN, 0};
      if (::poll(&inside, 1, 0) == 1) return State::InsideItsRename;
      if (WaitingForALock()) return State::WaitingForTheLock;
      ::usleep(5000);
    }
    ADD_FAILURE() << "the writer neither waits, renames nor ends";
    return State::Done;
  }
  void LetGo() {
    char c = 'g';
    ASSERT_EQ(::read(inside_[0], &c, 1), 1);
    ASSERT_EQ(::write(goOn_[1], &c, 1), 1);
  }
  // True when the write succeeded.
  bool Finish() {
    if (!done_) ::waitpid(pid_, &status_, 0);
    done_ = true;
    return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
  }

 private:
  bool WaitingForALock() const {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
      std::istringstream words(line);
      std::string word, pid;
      words >> word >> word;
      if (word != "->") continue;
      words >> word >> word >> word >> pid;
      if (pid == std::to_string(pid_)) return true;
    }
    return false;
  }

  pid_t pid_ = -1;
  int inside_[2] = {-1, -1};
  int goOn_[2] = {-1, -1};
  int status_ = 0;
  bool done_ = false;
};

inline std::ostream& operator<<(std::ostream& out, WriterProcess::State state) {
  const char* names[] = {"waiting for the lock", "inside its rename", "done"};
  return out << names[static_cast<int>(state)];
}
