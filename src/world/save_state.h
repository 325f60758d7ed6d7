// The saved games' shared state: the list of saved games, newest first after it is listed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/files.h"
#include "world/save_list_entry.h"

// A file of the save folder under a save's name, as it stood when its head was read: the entry it
// gave, none when it was too short to give one.
struct FolderSave {
  std::string FileName;
  FileStamp Stamp;
  std::optional<SaveListEntry> Entry;
};

// The save folder's files in the order of its listing, as their heads were last read, and the save
// list newest first that they gave.
struct KnownSaveFolder {
  std::vector<FolderSave> Saves;
  std::vector<SaveListEntry> NewestFirst;
};

struct SaveState {
  // Read up to SaveListUpper.
  std::vector<SaveListEntry> SaveList;
  int16_t SaveListUpper = -1;
  // The entry whose row the player chose on the list screen, -1 none; listing the saves again
  // forgets it. Two saves may carry one title (a file manager's copy of a save), so the chosen row,
  // not the first of its title, is the one loaded, saved over or deleted.
  int16_t ChosenSave = -1;
  // The save folder as it was last read; none until the folder is first read. A quick save or load,
  // and the emergency save, check its saves against a listing of the folder and read again only the
  // heads of the files that changed; when none changed, the list they gave stands.
  std::optional<KnownSaveFolder> FolderSaves;
};
