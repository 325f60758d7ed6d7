// One program at a time on a folder: the kernel's lock on the folder itself.
#pragma once

#include <filesystem>

// A hold on a folder that one open of it at a time can have: the kernel's exclusive lock (flock) on
// the folder opened for reading. The kernel gives it up when the descriptor closes, however the
// holder ends (a kill too), so nothing is left behind that stops the next hold; and reading is all
// the lock asks, so a read-only folder is held like any other. Nothing in the folder is read,
// written or made. The descriptor is not passed on to a program started through exec.
class FolderLock {
 public:
  // Takes the hold without waiting. A folder that cannot be opened (missing) or a file system without
  // locks gives no hold, and no refusal either: what the holder goes on to do meets its own error.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // True when another open of the folder holds it: another running program, or another FolderLock
  // of this one.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};
