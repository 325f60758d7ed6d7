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

// A temporary file whose writer no longer runs was left by a kill: nothing will ever finish it.
void RemoveOrphans(const fs::path& path) {
  std::error_code ec;
  const std::string prefix = path.filename().string() + ".";
  for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !IsPartialWriteName(name)) continue;
    const std::string pid = name.substr(prefix.size(), name.size() - prefix.size() - kPartialSuffix.size());
    if (pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code removeError;
    if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH)
      fs::remove(it->path(), removeError);
  }
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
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
// exclusively without following a link, so nothing planted at its name receives the bytes.
bool FillAndFlush(const fs::path& partial, const fs::path& path, const std::vector<uint8_t>& bytes,
                  Durability durability) {
  if (FileFault(FileOp::Write, partial)) return false;
  ::unlink(partial.c_str());
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  KeepMode(fd, path);
  bool ok = WriteAll(fd, bytes);
  if (durability == Durability::Kept) ok = ok && !FileFault(FileOp::Flush, partial) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace

bool WriteWholeFile(const fs::path& path, const std::vector<uint8_t>& bytes, Durability durability) {
  RemoveOrphans(path);
  const fs::path partial = PartialPath(path);
  if (FillAndFlush(partial, path, bytes, durability) && RenameFile(partial, path)) return true;
  std::error_code ec;
  fs::remove(partial, ec);
  return false;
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
