// The folders the game fills while it runs: data\temp (per-level state and shop stock of the game
// in progress), data\fablemill (the unpacked scripts) and data\save (the saved games).
#pragma once

#include <string>
#include <string_view>

// The name a saved game is written under in the save folder before it is renamed into place. It
// matches no saved-game name, so the renumbering never takes it for a save.
inline constexpr std::string_view kSaveTempName = "writing.tmp";

// Deletes the temp folder's files and the folder; nothing when it does not exist. A temp folder
// that is a link to a folder outside data keeps its link and every file but the game's own.
void ClearTempFolder();
// Deletes the unpacked scripts; the packed archive (a name ending in "jov") and the folder stay.
void ClearScriptFolder();
// Creates the save folder when missing, deletes a save left half-written, and renumbers the saved
// games from save000.qxs on without gaps, in the order of the folder listing.
void PrepareSaveFolder();

// "save" (any case), characters 5 to 7 digits, then the given ending (any case): a saved game's name.
bool IsSaveName(const std::string& name, std::string_view ending);
// "save" + the slot as three digits + the ending.
std::string SaveFileName(int slot, std::string_view ending);
