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
// could not be read.
std::optional<SaveListEntry> EntryOfHead(std::optional<std::vector<uint8_t>> bytes, const std::string& name) {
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

// The list shows the title, time and date alone, so only the file's head is read.
std::optional<SaveListEntry> ReadHead(const std::filesystem::path& file, const std::string& name) {
  return EntryOfHead(ReadFileHead(file, kSaveFileHeadBytes), name);
}

// True when the listing names the kept saves' files in the same order, each with the stamp it had
// when its head was read: the list those saves gave stands as it is.
bool Unchanged(const std::vector<FolderSave>& kept, const std::vector<StampedFile>& listing) {
  return std::equal(kept.begin(), kept.end(), listing.begin(), listing.end(),
                    [](const FolderSave& save, const StampedFile& file) {
                      return save.FileName == file.Name && save.Stamp == file.Stamp;
                    });
}

bool ByFileName(const FolderSave& a, const FolderSave& b) { return a.FileName < b.FileName; }

// The saves of the listing in its order: a kept save whose file has the stamp it had when its head
// was read is taken as it was, every other file's head is read. The stat comes before the reading,
// so a file changed in between reads as changed at the next check.
std::vector<FolderSave> ReadChangedHeads(const std::filesystem::path& folder,
                                         const std::vector<StampedFile>& listing,
                                         std::vector<FolderSave> kept) {
  std::sort(kept.begin(), kept.end(), ByFileName);
  std::vector<FolderSave> saves;
  saves.reserve(listing.size());
  for (const StampedFile& file : listing) {
    const auto old = std::lower_bound(
        kept.begin(), kept.end(), file.Name,
        [](const FolderSave& save, const std::string& name) { return save.FileName < name; });
    // Only the entry is taken, so the kept names stay in order for the searches after this one.
    if (old != kept.end() && old->FileName == file.Name && old->Stamp == file.Stamp) {
      saves.push_back({file.Name, file.Stamp, std::move(old->Entry)});
    } else {
      saves.push_back({file.Name, file.Stamp, ReadHead(folder / file.Name, file.Name)});
    }
  }
  return saves;
}

// The list the saves give, newest first; saves of the same moment in the order of their file names,
// as a reading of the whole folder gives them.
std::vector<SaveListEntry> NewestFirst(const std::vector<FolderSave>& saves) {
  std::vector<const FolderSave*> byName;
  for (const FolderSave& save : saves) {
    if (save.Entry) byName.push_back(&save);
  }
  std::sort(byName.begin(), byName.end(),
            [](const FolderSave* a, const FolderSave* b) { return ByFileName(*a, *b); });
  std::vector<SaveListEntry> list;
  list.reserve(byName.size());
  for (const FolderSave* save : byName) list.push_back(*save->Entry);
  SortNewestFirst(list);
  return list;
}

// Every save of the folder with its head, from one pass over the folder: what ReadChangedHeads gives
// with nothing kept, names, order and stamps alike, so a check right after it finds the folder
// unchanged.
std::vector<FolderSave> ReadAllHeads(const std::filesystem::path& folder) {
  std::vector<FolderSave> saves;
  for (HeadedFile& file : ListFileHeads(folder, IsSlotFileName, kSaveFileHeadBytes)) {
    std::optional<SaveListEntry> entry = EntryOfHead(std::move(file.Head), file.Name);
    saves.push_back({std::move(file.Name), file.Stamp, std::move(entry)});
  }
  return saves;
}

KnownSaveFolder KnownFolder(std::vector<FolderSave> saves) {
  std::vector<SaveListEntry> list = NewestFirst(saves);
  return {std::move(saves), std::move(list)};
}

}  // namespace

void ListSaveGames() {
  g.saves.FolderSaves.reset();
  ListKnownSaves();
}

void ListKnownSaves() {
  ClearUpperList(g.saves.SaveList, g.saves.SaveListUpper);
  g.saves.ChosenSave = -1;
  const std::filesystem::path folder = SaveFolder();
  std::optional<KnownSaveFolder>& known = g.saves.FolderSaves;
  if (!known) {
    known = KnownFolder(ReadAllHeads(folder));
  } else {
    const std::vector<StampedFile> listing = ListFileStamps(folder, IsSlotFileName);
    if (!Unchanged(known->Saves, listing))
      known = KnownFolder(ReadChangedHeads(folder, listing, std::move(known->Saves)));
  }
  AssignUpperList(g.saves.SaveList, g.saves.SaveListUpper, known->NewestFirst);
}

// The file is read again at the next check: what the folder holds, not what the game meant to write,
// is what the list shows.
void ForgetKeptSave(const std::string& fileName) {
  if (!g.saves.FolderSaves) return;
  std::erase_if(g.saves.FolderSaves->Saves,
                [&](const FolderSave& save) { return save.FileName == fileName; });
}
