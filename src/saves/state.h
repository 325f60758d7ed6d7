// The saved games' shared state: the list of saved games, newest first after it is listed.
#pragma once

#include <vector>

#include "saves/save_list_entry.h"

struct SaveState {
  // Read up to the screens' SaveListUpper.
  std::vector<SaveListEntry> SaveList;
};
