// The saved games' shared state: the list of saved games, newest first after it is listed.
#pragma once

#include <cstdint>
#include <vector>

#include "world/save_list_entry.h"

struct SaveState {
  // Read up to SaveListUpper.
  std::vector<SaveListEntry> SaveList;
  int16_t SaveListUpper = -1;
};
