// The damaged-file rule shared by every loader of the game's data files.
#include "datafiles/damaged_file.h"

#include <algorithm>
#include <cstdio>

#include "core/file_size_caps.h"
#include "core/files.h"
#include "datafiles/string_table.h"
#include "world/requests.h"
#include "world/world.h"

std::string ShownPath(std::string_view gamePath) {
  std::string shown(gamePath.starts_with('\\') ? gamePath.substr(1) : gamePath);
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown;
}

void TellDamagedFile(std::string_view gamePath, std::string_view fault) {
  std::fprintf(stderr, "%s: %s: %.*s\n", kProgramTitle, ShownPath(gamePath).c_str(),
               static_cast<int>(fault.size()), fault.data());
}

void EndWithDamagedFile(std::string_view gamePath, std::string_view fault) {
  // The message box keeps the game's own words; the line on standard error tells which file to look at.
  TellDamagedFile(gamePath, fault);
  EndWithMessage(GameText(kTextDamagedFile));
}

void EndWithUnwritableFile(const WriteError& error) {
  EndWithMessage("The file " + error.File.filename().string() +
                 " cannot be written: " + WriteCauseText(error.Cause) + ".");
}

BinaryReader OpenDataFile(std::string_view gamePath, size_t maxBytes) {
  const std::filesystem::path path = GamePath(g.shell.AppPath + std::string(gamePath));
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    throw ReadError(PathTooLong(path) ? "a path longer than the system allows" : "missing");
  auto bytes = ReadWholeFile(path, maxBytes);
  if (!bytes) throw ReadError("unreadable or larger than a file of its kind can be");
  return BinaryReader(std::move(*bytes));
}
