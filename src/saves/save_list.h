// The list of saved games.
#pragma once

#include <string>
#include <vector>

#include "world/save_list_entry.h"

// Reads the save folder and fills the save list from it, newest first.
void ListSaveGames();
// Fills the save list, newest first, from the saves the folder was last read with and those the
// game wrote since; reads the folder only the first time.
void ListKnownSaves();
// A save written under a file name of the save folder, replacing a save of that name.
void NoteSaveWritten(const std::string& fileName, const SaveListEntry& entry);

// Orders entries newest first: by SaveDate, then by SaveTime, each the later first; entries of the
// same moment keep their order. A date or time that is not a number counts as older than any.
void SortNewestFirst(std::vector<SaveListEntry>& list);
