// The save and temp folders as saved games use them.
#include "saves/save_folder.h"

#include <algorithm>

#include "core/binary_io.h"
#include "core/byte_text.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace fs = std::filesystem;

fs::path SaveFolder() {
  const fs::path folder = GamePath(g.shell.AppPath + "\\data\\save");
  if (!FolderExists(folder)) MakeFolder(folder);
  return folder;
}

std::vector<EmbeddedFile> CollectTempFiles(std::string_view ending) {
  const fs::path folder = TempFolder();
  std::vector<EmbeddedFile> files;
  for (const std::string& name : ListFiles(folder)) {
    // A name under three characters is skipped first, since the subtraction would wrap below zero.
    // Only the name is lowered, so the ending must come in lower case.
    if (name.size() < 3 || AsciiLower(name.substr(name.size() - 3)) != ending) continue;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(folder / name, kLevelFileCap);
    if (!bytes) throw ReadError("temp file unreadable");
    files.push_back({name, std::move(*bytes)});
  }
  return files;
}

int FindSaveTitle(const std::string& title, bool ignoreCase) {
  const std::vector<SaveListEntry>& list = g.saves.SaveList;
  // SaveListUpper is the last entry's index, so -1 gives 0 listed and nothing is searched.
  const int listed = std::min(g.saves.SaveListUpper + 1, static_cast<int>(list.size()));
  const int chosen = g.saves.ChosenSave;
  // With the same title at 0 and 3 and 3 chosen, the answer is 3, not the first match. This test
  // keeps to case even under ignoreCase.
  if (chosen >= 0 && chosen < listed && list[static_cast<size_t>(chosen)].Title == title) return chosen;
  for (int i = 0; i < listed; ++i) {
    if (ignoreCase ? EqualsNoCase(list[i].Title, title) : list[i].Title == title) return i;
  }
  return -1;
}
