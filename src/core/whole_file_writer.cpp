// Whole files written under a temporary name and renamed into place.
#include "core/whole_file_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <span>
#include <string>
#include <system_error>

#include "core/files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartialSuffix = ".partial";

// The process id keeps the game and the settings program, which both write the settings file, from
// ever sharing a temporary file.
fs::path PartialPath(const fs::path& path) {
  fs::path partial = path;
  partial += "." + std::to_string(::getpid()) + std::string(kPartialSuffix);
  return partial;
}

// The process id a temporary name carries, or 0 for a name no writer of this kind makes.
pid_t WriterOf(std::string_view name) {
  if (!IsPartialWriteName(name)) return 0;
  name.remove_suffix(kPartialSuffix.size());
  const std::string_view pid = name.substr(name.rfind('.') + 1);
  if (pid.size() > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

// The errno of the step that failed; a step the fault hook failed reads as an input/output error.
int Cause() { return errno != 0 ? errno : EIO; }

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return true;
}

// A new file takes the old one's permissions, so a replaced file reads as it did before.
void KeepMode(int fd, const fs::path& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
}

// The temporary file is always a new one of this writer's own: a leftover of a killed writer of the
// same process id is removed first (a link as a link, never what it names), and the file is created
// exclusively without following a link, so nothing planted at its name receives the bytes. 0, or
// the errno of the step that failed.
int FillAndFlush(const fs::path& partial, const fs::path& path, const std::vector<uint8_t>& bytes,
                 Durability durability) {
  if (FileFault(FileOp::Write, partial)) return EIO;
  ::unlink(partial.c_str());
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return Cause();
  KeepMode(fd, path);
  int error = WriteAll(fd, bytes) ? 0 : Cause();
  if (error == 0 && durability == Durability::Kept) {
    if (FileFault(FileOp::Flush, partial)) {
      error = EIO;
    } else if (::fsync(fd) != 0) {
      error = Cause();
    }
  }
  if (::close(fd) != 0 && error == 0) error = Cause();
  return error;
}

int Rename(const fs::path& partial, const fs::path& path) {
  if (FileFault(FileOp::Rename, partial)) return EIO;
  return ::rename(partial.c_str(), path.c_str()) == 0 ? 0 : Cause();
}

// The rename is a change of the folder, which reaches the disk only when the folder is flushed:
// until then a power cut may bring the old file back, or none.
int FlushFolder(const fs::path& folder) {
  if (FileFault(FileOp::Flush, folder)) return EIO;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Cause();
  const int error = ::fsync(fd) == 0 ? 0 : Cause();
  ::close(fd);
  return error;
}

int Write(const fs::path& path, const std::vector<uint8_t>& bytes, Durability durability) {
  const fs::path partial = PartialPath(path);
  errno = 0;
  int error = FillAndFlush(partial, path, bytes, durability);
  if (error == 0) error = Rename(partial, path);
  if (error != 0) {
    std::error_code ec;
    fs::remove(partial, ec);
    return error;
  }
  if (durability == Durability::Kept) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return FlushFolder(folder);
  }
  return 0;
}

}  // namespace

bool WriteWholeFile(const fs::path& path, const std::vector<uint8_t>& bytes, Durability durability) {
  const int error = Write(path, bytes, durability);
  errno = error;
  return error == 0;
}

bool IsPartialWriteName(std::string_view fileName) {
  if (!fileName.ends_with(kPartialSuffix)) return false;
  fileName.remove_suffix(kPartialSuffix.size());
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == fileName.size()) return false;
  for (char c : fileName.substr(dot + 1))
    if (c < '0' || c > '9') return false;
  return true;
}

// A temporary file whose writer no longer runs was left by a kill: nothing will ever finish it. One
// whose writer runs (the settings program writing the settings file while the game starts) is its.
void RemoveLeftoverWrites(const fs::path& folder) {
  for (const std::string& name : ListFiles(folder)) {
    const pid_t writer = WriterOf(name);
    if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) DeleteFile(folder / name);
  }
}

std::string WriteCauseText(int cause) { return std::generic_category().message(cause); }
