// One writer at a time through a read-change-replace of a file that its writers replace whole.
#pragma once

#include <filesystem>

// The kernel's exclusive lock (flock) on the file that a name holds, waited for and then held while
// one writer reads the file, changes it and renames a new file over it (WriteWholeFile). Another
// program that rewrites the same file takes the same lock first, so neither reads a copy that the
// other is about to replace, nor puts back a copy it read before the other's rename.
// - A writer that waited may find a new file renamed in under the name meanwhile: it then waits for
//   that file's lock in turn, so the lock is always on the file the name holds.
// - A missing file is made, empty, to carry the lock; it is removed again when nothing replaced it.
// - No lock (a name that holds no regular file, a folder that refuses the new file, a file system
//   without locks) is no refusal: the rewrite goes on and meets its own error, if any.
// The kernel gives the lock up when the descriptor closes, however the holder ends. The descriptor
// is not passed on to a program started through exec.
class RewriteLock {
 public:
  explicit RewriteLock(const std::filesystem::path& file);
  ~RewriteLock();
  RewriteLock(const RewriteLock&) = delete;
  RewriteLock& operator=(const RewriteLock&) = delete;

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  bool made_ = false;  // the file was made here to carry the lock
};
