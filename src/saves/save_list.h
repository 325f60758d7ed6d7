// The list of saved games.
#pragma once

#include <vector>

#include "world/save_list_entry.h"

// Fills the save list from the save folder, newest first.
void ListSaveGames();

// Orders entries newest first: by SaveDate, then by SaveTime, each the later first; entries of the
// same moment keep their order. A date or time that is not a number counts as older than any.
void SortNewestFirst(std::vector<SaveListEntry>& list);
