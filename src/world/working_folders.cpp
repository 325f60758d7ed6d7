// Clearing the temp and script folders and renumbering the save folder.
#include "world/working_folders.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/byte_text.h"
#include "core/files.h"
#include "core/whole_file_writer.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

fs::path DataFolder(const std::string& name) { return GamePath(g.shell.AppPath + "\\data\\" + name); }

// The plain files of a folder: hidden (dot) files are not plain files, as folders are not.
std::vector<std::string> PlainFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (std::string& name : ListFiles(folder)) {
    if (!name.starts_with('.')) names.push_back(std::move(name));
  }
  return names;
}

bool EndsWithNoCase(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsNoCase(std::string_view(text).substr(text.size() - suffix.size()), suffix);
}

bool IsDigitText(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

bool RealFolder(const fs::path& path) { return FolderExists(path) && !IsLink(path); }

// A working folder is the game's own, so it is cleared only as a real folder: whatever else stands at
// its name (a link to the save folder or to a folder of other programs, a pipe, a file) is removed, a
// link as a link with nothing behind it touched, and a real, empty folder takes its place. False
// when there is no folder to clear, or what stood there could not be replaced.
bool ClearableFolder(const fs::path& folder) {
  if (NameTaken(folder) && !RealFolder(folder) && RemoveEntirely(folder)) MakeFolder(folder);
  return RealFolder(folder);
}

// The names the game writes in the temp folder: level states, shops' stock and their temporary
// files while they are written.
bool IsTempWorkingName(const std::string& name) {
  return EndsWithNoCase(name, "qxm") || EndsWithNoCase(name, "tmp") || IsPartialWriteName(name);
}

// Removes each entry of a working folder but hidden ones for which remove(name, entry is a real
// folder) holds, whatever the entry is (a pipe or a device too), never following a link.
template <class Remove>
void RemoveEntries(const fs::path& folder, Remove remove) {
  for (const std::string& name : ListEntries(folder)) {
    if (!name.starts_with('.') && remove(name, RealFolder(folder / name))) RemoveEntirely(folder / name);
  }
}

// The saves in the order of the folder listing, and which file holds each name, so that a move
// can see whether the name it wants is still another save's. A save left under the intermediate
// ending ".qx" (by an interrupted save, or by the renumbering of an earlier version of the game, which
// went through that ending) is a save like the others and is numbered with them.
struct SaveFolderListing {
  std::vector<std::string> saves;
  std::unordered_map<std::string, size_t> holder;  // file name -> index into saves
};

SaveFolderListing ListSaves(const fs::path& folder) {
  SaveFolderListing listing;
  for (std::string& name : PlainFiles(folder)) {
    if (!IsSaveName(name, "qxs") && !IsSaveName(name, "qx")) continue;
    listing.holder.emplace(name, listing.saves.size());
    listing.saves.push_back(std::move(name));
  }
  return listing;
}

// The i-th save of the listing goes to slot i, straight from its name to the slot's: each move is
// one rename within the folder, never onto a file that is there, so a kill at any moment leaves every
// save whole and under a name the save list shows, and a save already in its slot is not touched.
// Where the slot's name is still held by a later save (a name in capitals or a longer name sorts
// before it), that save moves first, and so on down the chain; a chain that ends at a save past the
// last slot, or at a move that fails, leaves its saves where they are.
class SaveRenumbering {
 public:
  explicit SaveRenumbering(const fs::path& folder) : folder_(folder), listing_(ListSaves(folder)) {}

  void Run() {
    const size_t numbered = std::min(listing_.saves.size(), static_cast<size_t>(kSaveSlots));
    settled_.assign(listing_.saves.size(), false);
    for (size_t i = 0; i < numbered; ++i) {
      if (!settled_[i]) MoveChain(i, numbered);
    }
  }

 private:
  std::string Target(size_t i) const { return SaveFileName(static_cast<int>(i), ".qxs"); }

  void MoveChain(size_t first, size_t numbered) {
    std::vector<size_t> chain;
    bool free = false;
    for (size_t i = first; !settled_[i];) {
      chain.push_back(i);
      if (listing_.saves[i] == Target(i)) break;  // already in its slot
      const auto held = listing_.holder.find(Target(i));
      if (held == listing_.holder.end()) {
        free = true;
        break;
      }
      i = held->second;
      if (i >= numbered || std::find(chain.begin(), chain.end(), i) != chain.end()) break;
    }
    // From the chain's end back: each move frees the name the one before it wants.
    bool moving = free;
    for (auto i = chain.rbegin(); i != chain.rend(); ++i) {
      if (moving) moving = Move(*i);
      settled_[*i] = true;
    }
  }

  bool Move(size_t i) {
    const std::string target = Target(i);
    if (NameTaken(folder_ / target) || !RenameFile(folder_ / listing_.saves[i], folder_ / target)) {
      return false;
    }
    listing_.holder.erase(listing_.saves[i]);
    listing_.holder.emplace(target, i);
    listing_.saves[i] = target;
    return true;
  }

  fs::path folder_;
  SaveFolderListing listing_;
  std::vector<bool> settled_;
};

}  // namespace

bool IsSaveName(const std::string& name, std::string_view ending) {
  return StartsWithNoCase(name, "save") && name.size() >= 7 &&
         IsDigitText(std::string_view(name).substr(4, 3)) && EndsWithNoCase(name, ending);
}

bool IsSlotFileName(const std::string& name) { return name.size() == 11 && IsSaveName(name, ".qxs"); }

std::string SaveFileName(int slot, std::string_view ending) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", slot);
  return std::string("save") + digits + std::string(ending);
}

// A folder under a name the game writes would stop that write for good: it goes with what it holds.
// A folder of another name stays, and so does the temp folder then.
void ClearTempFolder() {
  const fs::path folder = TempFolder();
  if (!ClearableFolder(folder)) return;
  RemoveEntries(folder,
                [](const std::string& name, bool isFolder) { return !isFolder || IsTempWorkingName(name); });
  RemoveFolder(folder);
}

fs::path TempFolder() { return DataFolder("temp"); }

fs::path TempFile(const std::string& name) {
  const fs::path folder = TempFolder();
  if (!FolderExists(folder) && !MakeFolder(folder)) throw WriteError(folder / name, errno);
  return folder / name;
}

void ClearScriptFolder() {
  const fs::path folder = DataFolder("fablemill");
  if (!ClearableFolder(folder)) return;
  RemoveEntries(folder, [](const std::string& name, bool isFolder) {
    return !isFolder && !EndsWithNoCase(name, "jov");
  });
}

void PrepareSaveFolder() {
  const fs::path folder = DataFolder("save");
  if (!FolderExists(folder)) MakeFolder(folder);
  DeleteFile(folder / std::string(kSaveTempName));
  RemoveLeftoverWrites(folder);
  SaveRenumbering(folder).Run();
}

void SweepLeftoverWrites() {
  RemoveLeftoverWrites(DataFolder(""));
  RemoveLeftoverWrites(DataFolder("xdat"));
}
