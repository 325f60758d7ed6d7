// Path mapping and file operations on the standard library.
#include "core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/byte_text.h"

namespace fs = std::filesystem;

static FileFaultHook& Hook() {
  static FileFaultHook hook;
  return hook;
}

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

bool FileFault(FileOp op, const fs::path& path) { return Hook() && Hook()(op, path); }

static fs::path MatchComponent(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = folder / name;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (EqualsNoCase(it->path().filename().string(), name)) return folder / it->path().filename();
  }
  return exact;
}

fs::path GamePath(std::string_view gamePath) {
  std::string text(gamePath);
  std::replace(text.begin(), text.end(), '\\', '/');
  fs::path result;
  size_t pos = 0;
  if (!text.empty() && text[0] == '/') {
    result = "/";
    pos = 1;
  }
  while (pos <= text.size()) {
    size_t next = text.find('/', pos);
    if (next == std::string::npos) next = text.size();
    const std::string part = text.substr(pos, next - pos);
    if (!part.empty()) result = (part == "." || part == "..") ? result / part : MatchComponent(result, part);
    pos = next + 1;
  }
  return result;
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.substr(0, 2) == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || c == '\0' || c == ':'; });
}

bool IsLink(const fs::path& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

bool NameTaken(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

int OpenRegularFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return -1;
  // Not blocking, should a pipe have taken the file's name since the check.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat opened {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) return fd;
  ::close(fd);
  return -1;
}

bool FileReadable(const fs::path& path) {
  if (FileFault(FileOp::Read, path)) return false;
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

int16_t FileExists(const std::string& Path) { return FileReadable(GamePath(Path)) ? -1 : 0; }

bool FolderExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool MakeFolder(const fs::path& path) {
  if (FileFault(FileOp::MakeFolder, path)) {
    errno = EIO;
    return false;
  }
  std::error_code ec;
  fs::create_directory(path, ec);
  if (ec) {
    errno = ec.value();
    return false;
  }
  if (FolderExists(path)) return true;
  errno = EEXIST;  // something that is no folder holds the name
  return false;
}

bool RemoveFolder(const fs::path& path) {
  if (FileFault(FileOp::RemoveFolder, path)) return false;
  std::error_code ec;
  return fs::is_directory(path, ec) && fs::remove(path, ec) && !ec;
}

bool DeleteFile(const fs::path& path) {
  if (FileFault(FileOp::Delete, path)) return false;
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (ec || !(fs::is_regular_file(status) || fs::is_symlink(status))) return false;
  return fs::remove(path, ec) && !ec;
}

bool RenameFile(const fs::path& from, const fs::path& to) {
  if (FileFault(FileOp::Rename, from)) return false;
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> names;
  if (FileFault(FileOp::List, folder)) return names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ListEntries(const fs::path& folder) {
  std::vector<std::string> names;
  if (FileFault(FileOp::List, folder)) return names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

bool RemoveAt(int parent, const std::string& name);

// Empties the folder open as folderFd (which it closes). The names are read first, so removing them
// does not disturb the reading.
bool EmptyFolder(int folderFd) {
  DIR* folder = ::fdopendir(folderFd);
  if (folder == nullptr) {
    ::close(folderFd);
    return false;
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  bool emptied = true;
  for (const std::string& name : names) emptied = RemoveAt(::dirfd(folder), name) && emptied;
  ::closedir(folder);
  return emptied;
}

// Each folder is opened from the one that holds it without following a link, so a link put in a
// folder's place is removed as a link and never entered.
bool RemoveAt(int parent, const std::string& name) {
  if (::unlinkat(parent, name.c_str(), 0) == 0 || errno == ENOENT) return true;
  if (errno != EISDIR && errno != EPERM) return false;
  const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return false;
  const bool emptied = EmptyFolder(folder);
  return ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 && emptied;
}

}  // namespace

bool RemoveEntirely(const fs::path& path) {
  if (FileFault(FileOp::Delete, path)) return false;
  const fs::path holder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const int parent = ::open(holder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) return !NameTaken(path);
  const bool removed = RemoveAt(parent, path.filename().string());
  ::close(parent);
  return removed;
}

std::vector<StampedFile> ListFileStamps(const fs::path& folder, bool (*wanted)(const std::string&)) {
  std::vector<StampedFile> files;
  if (FileFault(FileOp::List, folder)) return files;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return files;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    struct stat info {};
    // Relative to the open folder, so each stat looks up one name, not the whole path again.
    if (!wanted(name) || ::fstatat(::dirfd(listing), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
      continue;
    files.push_back(
        {name, FileStamp{static_cast<uintmax_t>(info.st_size), static_cast<int64_t>(info.st_ctim.tv_sec),
                         static_cast<int64_t>(info.st_ctim.tv_nsec), static_cast<uintmax_t>(info.st_ino)}});
  }
  ::closedir(listing);
  return files;
}
