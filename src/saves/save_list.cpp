// The list of saved games, newest first.
#include "saves/save_list.h"

#include <utility>

#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/upper_list.h"
#include "saves/save_file.h"
#include "saves/save_folder.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

bool Later(const SaveListEntry& a, const SaveListEntry& b) {
  return a.SaveDate > b.SaveDate || (a.SaveDate == b.SaveDate && a.SaveTime >= b.SaveTime);
}

// Passes over neighbouring pairs until one swaps nothing: saves of the same moment keep the order
// of the folder listing.
void SortNewestFirst(std::vector<SaveListEntry>& list) {
  for (bool swapped = list.size() > 1; swapped;) {
    swapped = false;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      if (Later(list[i], list[i + 1])) continue;
      std::swap(list[i], list[i + 1]);
      swapped = true;
    }
  }
}

}  // namespace

void ListSaveGames() {
  std::vector<SaveListEntry>& list = g.saves.SaveList;
  ClearUpperList(list, g.saves.SaveListUpper);
  const std::filesystem::path folder = SaveFolder();
  for (const std::string& name : ListFiles(folder)) {
    if (!IsSaveName(name, "qxs")) continue;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(folder / name, kSaveFileCap);
    if (!bytes) continue;
    SaveListEntry entry;
    try {
      BinaryReader in(std::move(*bytes));
      const SaveFileHead head = ReadSaveFileHead(in);
      entry.Title = head.Title;
      entry.SaveTime = head.SaveTime;
      entry.SaveDate = head.SaveDate;
    } catch (const ReadError&) {
      continue;  // shorter than its title, time and date: nothing to show of it
    }
    entry.Slot = static_cast<int16_t>(std::stoi(name.substr(4, 3)));
    AppendToUpperList(list, g.saves.SaveListUpper, std::move(entry));
  }
  SortNewestFirst(list);
}
