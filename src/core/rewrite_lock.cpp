// The rewrite lock on flock(2).
#include "core/rewrite_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "core/files.h"

namespace fs = std::filesystem;

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file the open descriptor names is the one the name holds now.
bool NameHolds(const fs::path& file, int fd, struct stat& held) {
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 && SameFile(held, named);
}

// The regular file at the name, opened for reading, or one made empty when nothing has the name; -1
// when neither.
int OpenOrMake(const fs::path& file, bool& made) {
  for (;;) {
    made = false;
    const int fd = OpenRegularFile(file);
    if (fd >= 0 || NameTaken(file)) return fd;
    const int madeFd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (madeFd >= 0) {
      made = true;
      return madeFd;
    }
    // Another writer made it first: that one is the file to lock.
    if (errno != EEXIST) return -1;
  }
}

bool LockWaiting(int fd) {
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

}  // namespace

RewriteLock::RewriteLock(const fs::path& file) : file_(file) {
  for (;;) {
    fd_ = OpenOrMake(file, made_);
    if (fd_ < 0) break;
    struct stat held {};
    if (!LockWaiting(fd_)) {
      if (made_ && NameHolds(file, fd_, held)) ::unlink(file.c_str());
      ::close(fd_);
      fd_ = -1;
      break;
    }
    if (NameHolds(file, fd_, held)) break;
    // Replaced or removed while this writer waited.
    ::close(fd_);
  }
}

// The errno a failed rewrite left is kept for its caller.
RewriteLock::~RewriteLock() {
  if (fd_ < 0) return;
  const int cause = errno;
  struct stat held {};
  if (made_ && NameHolds(file_, fd_, held) && held.st_size == 0) ::unlink(file_.c_str());
  ::close(fd_);
  errno = cause;
}
