// Game paths and file operations. Every path the game names is the program folder followed by a
// literal with backslashes; GamePath turns it into a native path. Every file operation passes one
// fault hook, so a test can make any of them fail.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder the program stands in, as the system names it: the start of every game path. Set once
// at start-up; until then no path has such a start.
void SetProgramFolder(std::string folder);
// Game path -> native path. A path that starts with the program folder, followed by a backslash or
// by nothing, keeps that start as it is (a backslash in the folder's name is a character of the
// name); the game's own name after it, and the whole of a path with another start, has its
// backslashes turned into separators, and each of its components that does not exist under its
// exact name is matched without regard to ASCII case; components that match nothing are kept as
// written.
std::filesystem::path GamePath(std::string_view gamePath);

// A name taken from a data file: no folder separators, no "..", no NUL, not empty.
bool IsPlainName(std::string_view name);

enum class FileOp { Read, Write, Flush, Delete, Rename, MakeFolder, RemoveFolder, List };
// Installed by tests; returns true to make the operation fail. Empty in the game.
using FileFaultHook = std::function<bool(FileOp, const std::filesystem::path&)>;
void SetFileFaultHook(FileFaultHook hook);
bool FileFault(FileOp op, const std::filesystem::path& path);

// True when path itself is a link (to a file or a folder, or to nothing); the link is not followed.
bool IsLink(const std::filesystem::path& path);

// True when anything at all has the name: a file, a folder, a link (even to nothing), a pipe or a
// device. Nothing is opened, so no special file can hold the question up.
bool NameTaken(const std::filesystem::path& path);
// True when the system refuses the path for its length (the whole path, or one of its names), so
// that nothing can be found or made at it: a program folder deep enough leaves no room for the
// names of the game's files under it.
bool PathTooLong(const std::filesystem::path& path);
// Opens a regular file (a link is followed) for reading: a file descriptor, or -1. A pipe, a device
// or a folder is never opened for reading, as a pipe without a writer would block the opening for
// good; one put in a regular file's place between the check and the opening is refused too.
int OpenRegularFile(const std::filesystem::path& path);
// Fills bytes from the open file fd until they are full or the file ends, and keeps what came;
// false when a read fails.
bool ReadFully(int fd, std::vector<uint8_t>& bytes);

// True for a regular file that can be opened for reading.
bool FileReadable(const std::filesystem::path& path);
// The game's question with a game path: -1 when the file can be opened for reading, else 0.
int16_t FileExists(const std::string& Path);
bool FolderExists(const std::filesystem::path& path);
// False with errno telling why (EIO when the fault hook failed it).
bool MakeFolder(const std::filesystem::path& path);
// Removes an empty folder.
bool RemoveFolder(const std::filesystem::path& path);
// Deletes a file; a link is deleted as a link, never what it points to. A folder is not deleted.
bool DeleteFile(const std::filesystem::path& path);
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Names (not paths) of the regular files in a folder, sorted by name; empty when the folder is
// missing.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);
// Names of everything in a folder (files, folders, links, pipes, devices), sorted by name; empty when
// the folder is missing.
std::vector<std::string> ListEntries(const std::filesystem::path& folder);
// Removes whatever has the name: a file, a pipe or a device; a link as a link; a folder with
// everything in it. No link is ever followed, not even one put in a folder's place while the folder
// is being emptied, so nothing outside the folder is touched. False when something stays.
bool RemoveEntirely(const std::filesystem::path& path);

// What a listing can tell of a file without opening it: a file whose stamp is unchanged since it
// was read holds what it held then (a rewrite changes the change time, a file put in its place the
// file number too).
struct FileStamp {
  uintmax_t Size = 0;
  int64_t ChangeSeconds = 0;
  int64_t ChangeNanoseconds = 0;
  uintmax_t FileNumber = 0;
  bool operator==(const FileStamp&) const = default;
};
struct StampedFile {
  std::string Name;
  FileStamp Stamp;
};
// The regular files of a folder (a link is followed, as reading it would) whose names pass wanted,
// each with its stamp, in the order the folder lists them: one reading of the folder and a stat of
// each file, opening none. A folder that nothing changed lists in the same order again, so a caller
// can hold a listing against the last one as it stands and sort only when the two differ. Empty when
// the folder is missing.
std::vector<StampedFile> ListFileStamps(const std::filesystem::path& folder,
                                        bool (*wanted)(const std::string&));

// A regular file of a folder with its stamp and its first bytes; no head when it could not be read.
struct HeadedFile {
  std::string Name;
  FileStamp Stamp;
  std::optional<std::vector<uint8_t>> Head;
};
// What ListFileStamps lists (names, order and stamps alike), each file with its first bytes, at most
// maxBytes of them, as ReadFileHead reads them. One pass over the folder: the folder's own type of
// each entry spares a stat of a plain file, and each file is opened from the open folder, so a file
// takes four system calls (open, stat of the open file, read, close), where a listing followed by
// a reading of each file takes six and looks its whole path up twice. The stamp comes from the open
// file before its head is read, so a file changed in between reads as changed at the next check. A
// pipe or a folder (a link to one too) is never opened; one that takes a file's name between the
// listing and the opening is opened without waiting and left out unread. A file that cannot be
// opened, or that the fault hook keeps from being read, is listed with its stamp and no head.
std::vector<HeadedFile> ListFileHeads(const std::filesystem::path& folder, bool (*wanted)(const std::string&),
                                      size_t maxBytes);
