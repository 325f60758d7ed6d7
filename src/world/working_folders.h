// The folders the game fills while it runs: data\temp (per-level state and shop stock of the game
// in progress), data\fablemill (the unpacked scripts) and data\save (the saved games).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The name a saved game is written under in the save folder before it is renamed into place. It
// matches no saved-game name, so the renumbering never takes it for a save.
inline constexpr std::string_view kSaveTempName = "writing.tmp";

// Deletes the temp folder's files and the folder; nothing when it does not exist. Whatever stands
// at the folder's name or at a name the game writes in it (a folder, a pipe) goes too; a link goes as
// a link, and nothing behind it is touched.
void ClearTempFolder();
// data\temp, whether or not it exists.
std::filesystem::path TempFolder();
// data\temp\name, with the temp folder made when it is missing: where the level states and the
// shops' stock are read and written. A folder that cannot be made throws WriteError naming the
// file, so the player is told which file could not be written whichever step failed.
std::filesystem::path TempFile(const std::string& name);
// Deletes the unpacked scripts (whatever stands at a name there but a folder: a pipe too); the packed
// archive (a name ending in "jov") and the folder stay. Whatever stands at the script folder's name
// that is not a real folder (a link, a pipe) goes, a link as a link, and a real, empty folder is made.
void ClearScriptFolder();
// Creates the save folder when missing, deletes a save left half-written, and renumbers the saved
// games from save000.qxs on without gaps, in the order of the folder listing.
void PrepareSaveFolder();
// Deletes what killed writers left of the files the game keeps outside its working folders and the
// save folder: the settings file's and the plain texts' temporary files.
void SweepLeftoverWrites();

// The slots a saved game's name can hold: three digits, 000 to 999.
inline constexpr int kSaveSlots = 1000;

// "save" (any case), characters 5 to 7 digits, then the given ending (any case): a name the
// renumbering takes for a saved game, and so gives a slot's name.
bool IsSaveName(const std::string& name, std::string_view ending);
// Exactly "save" + three digits + ".qxs" (any case): a saved game the save list shows. A longer
// name such as "save1000.qxs" would read as another slot's number, so it is no slot's file.
bool IsSlotFileName(const std::string& name);
// "save" + the slot as three digits + the ending.
std::string SaveFileName(int slot, std::string_view ending);
