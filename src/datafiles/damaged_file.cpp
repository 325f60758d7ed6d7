// The damaged-file rule shared by every loader of the game's data files.
#include "datafiles/damaged_file.h"

#include "core/file_size_caps.h"
#include "core/files.h"
#include "datafiles/string_table.h"
#include "world/requests.h"
#include "world/world.h"

void EndWithDamagedFile() { EndWithMessage(GameText(0)); }

void EndWithUnwritableFile(const std::filesystem::path& file) {
  EndWithMessage("The file " + file.filename().string() +
                 " cannot be written: the disk is full or the data folder is read-only.");
}

BinaryReader OpenDataFile(std::string_view gamePath, size_t maxBytes) {
  auto bytes = ReadWholeFile(GamePath(g.shell.AppPath + std::string(gamePath)), maxBytes);
  if (!bytes) throw ReadError("a data file is missing or cannot be read");
  return BinaryReader(std::move(*bytes));
}
