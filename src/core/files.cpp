// Path mapping and file operations on the standard library.
#include "core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <memory>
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

static std::string& ProgramFolder() {
  static std::string folder;
  return folder;
}

void SetProgramFolder(std::string folder) { ProgramFolder() = std::move(folder); }

fs::path GamePath(std::string_view gamePath) {
  const std::string& folder = ProgramFolder();
  fs::path result;
  if (!folder.empty() && gamePath.starts_with(folder) &&
      (gamePath.size() == folder.size() || gamePath[folder.size()] == '\\')) {
    result = folder;
    gamePath.remove_prefix(folder.size());
  }
  std::string text(gamePath);
  std::replace(text.begin(), text.end(), '\\', '/');
  size_t pos = 0;
  if (result.empty() && !text.empty() && text[0] == '/') {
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

bool PathTooLong(const fs::path& path) {
  struct stat named {};
  return ::lstat(path.c_str(), &named) != 0 && errno == ENAMETOOLONG;
}

namespace {

// Opens the name (relative to the open folder, or to the working folder for AT_FDCWD) for reading
// and keeps it only when the open file is a regular one, with its stat. Not blocking, should a pipe
// have taken a name the caller found to be a regular file's.
int OpenIfRegularAt(int folderFd, const char* name, struct stat& opened) {
  const int fd = ::openat(folderFd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) return fd;
  ::close(fd);
  return -1;
}

}  // namespace

int OpenRegularFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return -1;
  struct stat opened {};
  return OpenIfRegularAt(AT_FDCWD, path.c_str(), opened);
}

bool ReadFully(int fd, std::vector<uint8_t>& bytes) {
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      return false;
    }
  }
  bytes.resize(got);
  return true;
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

namespace {

using OpenFolder = std::unique_ptr<DIR, int (*)(DIR*)>;

// The folder opened for reading its entries; none when it is missing or the fault hook fails it.
OpenFolder OpenListing(const fs::path& folder) {
  if (FileFault(FileOp::List, folder)) return {nullptr, ::closedir};
  return {::opendir(folder.c_str()), ::closedir};
}

FileStamp StampOf(const struct stat& info) {
  return {static_cast<uintmax_t>(info.st_size), static_cast<int64_t>(info.st_ctim.tv_sec),
          static_cast<int64_t>(info.st_ctim.tv_nsec), static_cast<uintmax_t>(info.st_ino)};
}

// The stamp of a regular file (a link is followed) of the open folder, looked up by its name alone.
std::optional<FileStamp> RegularFileStampAt(int folderFd, const char* name) {
  struct stat info {};
  if (::fstatat(folderFd, name, &info, 0) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return StampOf(info);
}

// The folder's own type of an entry settles a plain file or anything else without a stat; a link, or
// an entry of a file system that gives no type, is looked at through a stat that follows the link.
bool MayBeRegularFile(int folderFd, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  return (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) && RegularFileStampAt(folderFd, entry.d_name);
}

// The file opened from the open folder, its stamp taken from the open file, then its head read.
// One that cannot be opened or read is kept with its stamp and no head; nothing when what the name
// holds by the time it is opened is no regular file.
std::optional<HeadedFile> ReadHeadAt(int folderFd, const fs::path& folder, std::string name,
                                     size_t maxBytes) {
  // The path is built only for a hook to look at: a listing opens up to a thousand files.
  const bool fault = Hook() && FileFault(FileOp::Read, folder / name);
  struct stat opened {};
  const int fd = fault ? -1 : OpenIfRegularAt(folderFd, name.c_str(), opened);
  if (fd < 0) {
    const std::optional<FileStamp> stamp = RegularFileStampAt(folderFd, name.c_str());
    if (!stamp) return std::nullopt;
    return HeadedFile{std::move(name), *stamp, std::nullopt};
  }
  HeadedFile file{std::move(name), StampOf(opened), std::vector<uint8_t>(maxBytes)};
  if (!ReadFully(fd, *file.Head)) file.Head.reset();
  ::close(fd);
  return file;
}

}  // namespace

std::vector<StampedFile> ListFileStamps(const fs::path& folder, bool (*wanted)(const std::string&)) {
  std::vector<StampedFile> files;
  const OpenFolder listing = OpenListing(folder);
  if (!listing) return files;
  while (const dirent* entry = ::readdir(listing.get())) {
    std::string name = entry->d_name;
    if (!wanted(name)) continue;
    // Relative to the open folder, so each stat looks up one name, not the whole path again.
    if (const std::optional<FileStamp> stamp = RegularFileStampAt(::dirfd(listing.get()), entry->d_name))
      files.push_back({std::move(name), *stamp});
  }
  return files;
}

std::vector<HeadedFile> ListFileHeads(const fs::path& folder, bool (*wanted)(const std::string&),
                                      size_t maxBytes) {
  std::vector<HeadedFile> files;
  const OpenFolder listing = OpenListing(folder);
  if (!listing) return files;
  const int folderFd = ::dirfd(listing.get());
  while (const dirent* entry = ::readdir(listing.get())) {
    std::string name = entry->d_name;
    if (!wanted(name) || !MayBeRegularFile(folderFd, *entry)) continue;
    if (std::optional<HeadedFile> file = ReadHeadAt(folderFd, folder, std::move(name), maxBytes))
      files.push_back(std::move(*file));
  }
  return files;
}
