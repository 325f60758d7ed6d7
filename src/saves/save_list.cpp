// The list of saved games, newest first.
#include "saves/save_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/files.h"
#include "core/upper_list.h"
#include "saves/save_file.h"
#include "saves/save_folder.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

// A total order over date-time values, with a value that is not a number below every other: a
// damaged file's NaN then sorts as the oldest save instead of swapping with its neighbours forever.
bool Later(double a, double b) {
  if (std::isnan(b)) return !std::isnan(a);
  return !std::isnan(a) && a > b;
}
bool SameMoment(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

bool Newer(const SaveListEntry& a, const SaveListEntry& b) {
  if (!SameMoment(a.SaveDate, b.SaveDate)) return Later(a.SaveDate, b.SaveDate);
  return Later(a.SaveTime, b.SaveTime);
}

}  // namespace

// A stable sort by "strictly newer" gives what passes over neighbouring pairs that swap only a pair
// whose first entry is older give: the newest first, and saves of the same moment in the order of the
// folder listing.
void SortNewestFirst(std::vector<SaveListEntry>& list) { std::stable_sort(list.begin(), list.end(), Newer); }

namespace {

// Every save of the folder that shows a title, time and date, in the listing's order.
std::vector<FolderSave> ReadSaveFolder() {
  std::vector<FolderSave> saves;
  const std::filesystem::path folder = SaveFolder();
  for (const std::string& name : ListFiles(folder)) {
    if (!IsSlotFileName(name)) continue;
    // The list shows the title, time and date alone, so only the file's head is read.
    std::optional<std::vector<uint8_t>> bytes = ReadFileHead(folder / name, kSaveFileHeadBytes);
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
    saves.push_back({name, std::move(entry)});
  }
  return saves;
}

}  // namespace

void ListSaveGames() {
  g.saves.FolderSaves.reset();
  ListKnownSaves();
}

void ListKnownSaves() {
  std::vector<SaveListEntry>& list = g.saves.SaveList;
  ClearUpperList(list, g.saves.SaveListUpper);
  g.saves.ChosenSave = -1;
  if (!g.saves.FolderSaves) g.saves.FolderSaves = ReadSaveFolder();
  for (const FolderSave& save : *g.saves.FolderSaves)
    AppendToUpperList(list, g.saves.SaveListUpper, save.Entry);
  SortNewestFirst(list);
}

// Kept in the order a listing of the folder gives, so the list comes out as a fresh read of the
// folder would order it.
void NoteSaveWritten(const std::string& fileName, const SaveListEntry& entry) {
  if (!g.saves.FolderSaves) return;
  std::vector<FolderSave>& saves = *g.saves.FolderSaves;
  const auto at =
      std::lower_bound(saves.begin(), saves.end(), fileName,
                       [](const FolderSave& save, const std::string& name) { return save.FileName < name; });
  if (at != saves.end() && at->FileName == fileName) {
    at->Entry = entry;
  } else {
    saves.insert(at, {fileName, entry});
  }
}
