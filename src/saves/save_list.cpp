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

// The title, time and date at the head of a save file; none when the file is shorter than them or
// cannot be read.
std::optional<SaveListEntry> ReadHead(const std::filesystem::path& file, const std::string& name) {
  // The list shows the title, time and date alone, so only the file's head is read.
  std::optional<std::vector<uint8_t>> bytes = ReadFileHead(file, kSaveFileHeadBytes);
  if (!bytes) return std::nullopt;
  SaveListEntry entry;
  try {
    BinaryReader in(std::move(*bytes));
    const SaveFileHead head = ReadSaveFileHead(in);
    entry.Title = head.Title;
    entry.SaveTime = head.SaveTime;
    entry.SaveDate = head.SaveDate;
  } catch (const ReadError&) {
    return std::nullopt;  // shorter than its title, time and date: nothing to show of it
  }
  entry.Slot = static_cast<int16_t>(std::stoi(name.substr(4, 3)));
  return entry;
}

// The saves of the folder in the listing's order: one listing and a stat of each save's file, whose
// head is read again only when its stamp differs from the one it had when kept was read. The stat
// comes before the reading, so a file changed in between reads as changed at the next check.
std::vector<FolderSave> CheckSaveFolder(std::vector<FolderSave> kept) {
  std::vector<FolderSave> saves;
  const std::filesystem::path folder = SaveFolder();
  auto old = kept.begin();
  for (const StampedFile& file : ListFileStamps(folder, IsSlotFileName)) {
    while (old != kept.end() && old->FileName < file.Name) ++old;
    if (old != kept.end() && old->FileName == file.Name && old->Stamp == file.Stamp) {
      saves.push_back(std::move(*old));
    } else {
      saves.push_back({file.Name, file.Stamp, ReadHead(folder / file.Name, file.Name)});
    }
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
  g.saves.FolderSaves = CheckSaveFolder(std::move(g.saves.FolderSaves).value_or(std::vector<FolderSave>{}));
  for (const FolderSave& save : *g.saves.FolderSaves) {
    if (save.Entry) AppendToUpperList(list, g.saves.SaveListUpper, *save.Entry);
  }
  SortNewestFirst(list);
}

// The file is read again at the next check: what the folder holds, not what the game meant to write,
// is what the list shows.
void ForgetKeptSave(const std::string& fileName) {
  if (!g.saves.FolderSaves) return;
  std::erase_if(*g.saves.FolderSaves, [&](const FolderSave& save) { return save.FileName == fileName; });
}
