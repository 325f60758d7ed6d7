// The list of saved games.
#pragma once

#include <string>
#include <vector>

#include "world/save_list_entry.h"

// Reads the save folder and fills the save list from it, newest first: every save's head is read, in
// one pass over the folder that also keeps each save's stamp for the checks after it.
void ListSaveGames();
// Fills the save list, newest first, as ListSaveGames would: the saves kept from the last reading
// are checked against a listing of the folder (a stat of each save, no file opened) and only the
// heads of saves that are new or changed are read; when none is, the list they gave last stands.
void ListKnownSaves();
// A save the game wrote under a file name of the save folder: its head is read at the next check.
void ForgetKeptSave(const std::string& fileName);

// Orders entries newest first: by SaveDate, then by SaveTime, each the later first; entries of the
// same moment keep their order. A date or time that is not a number counts as older than any.
void SortNewestFirst(std::vector<SaveListEntry>& list);
