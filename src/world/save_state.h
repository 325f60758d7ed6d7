// The saved games' shared state: the list of saved games, newest first after it is listed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/save_list_entry.h"

// A save of the save folder under its file name.
struct FolderSave {
  std::string FileName;
  SaveListEntry Entry;
};

struct SaveState {
  // Read up to SaveListUpper.
  std::vector<SaveListEntry> SaveList;
  int16_t SaveListUpper = -1;
  // The entry whose row the player chose on the list screen, -1 none; listing the saves again
  // forgets it. Two saves may carry one title (a file manager's copy of a save), so the chosen row,
  // not the first of its title, is the one loaded, saved over or deleted.
  int16_t ChosenSave = -1;
  // The save folder's saves in the order of its listing, as it was last read and since kept up to
  // date with every save the game wrote; none until the folder is first read. A quick save or load
  // lists the saves from here instead of reading the folder again.
  std::optional<std::vector<FolderSave>> FolderSaves;
};
