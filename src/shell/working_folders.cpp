// Clearing the temp and script folders and renumbering the save folder.
#include "shell/working_folders.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/byte_text.h"
#include "core/files.h"
#include "core/whole_file_writer.h"
#include "shell/world.h"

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

std::string NumberedName(int n) { return SaveFileName(n, ".qx"); }

// A working folder is cleared only where it really lies: inside the data folder. A link planted in
// its place to anywhere else is refused, and what it points to is left alone.
bool ClearableFolder(const fs::path& folder) {
  return FolderExists(folder) && ResolvesInside(folder, DataFolder(""));
}

// A level's state ("_NAME.qxm"), a shop's stock ("NAME.tmp"), or what a killed writer left of one.
bool IsGameTempName(std::string name) {
  if (IsPartialWriteName(name)) {
    name.resize(name.size() - std::string_view(".partial").size());
    name.resize(name.rfind('.'));  // the writer's process id
  }
  return (name.starts_with('_') && EndsWithNoCase(name, ".qxm")) || EndsWithNoCase(name, ".tmp");
}

// First pass: every save gets a number from 0 on, under the intermediate ending ".qx". A number
// already taken by a ".qx" left from an interrupted renumbering is passed over, so no save is lost.
// Saves move by renaming within the folder, never by copying: a kill at any moment leaves each save
// whole under its old name or its new one.
void NumberSaves(const fs::path& folder) {
  int n = 0;
  for (const std::string& name : PlainFiles(folder)) {
    if (!IsSaveName(name, "qxs")) continue;
    while (FileReadable(folder / NumberedName(n))) ++n;
    RenameFile(folder / name, folder / NumberedName(n));
    ++n;
  }
}

// Second pass: every ".qx" save, also one left from an interrupted renumbering, takes the final
// ending, unless a save of that name is already there.
void FinishSaveNames(const fs::path& folder) {
  for (const std::string& name : PlainFiles(folder)) {
    if (!IsSaveName(name, "qx") || FileReadable(folder / (name + "s"))) continue;
    RenameFile(folder / name, folder / (name + "s"));
  }
}

}  // namespace

bool IsSaveName(const std::string& name, std::string_view ending) {
  return StartsWithNoCase(name, "save") && name.size() >= 7 &&
         IsDigitText(std::string_view(name).substr(4, 3)) && EndsWithNoCase(name, ending);
}

std::string SaveFileName(int slot, std::string_view ending) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", slot);
  return std::string("save") + digits + std::string(ending);
}

void ClearTempFolder() {
  const fs::path folder = DataFolder("temp");
  if (ClearableFolder(folder)) {
    for (const std::string& name : PlainFiles(folder)) DeleteFile(folder / name);
    RemoveFolder(folder);
    return;
  }
  // A temp folder that is a link to elsewhere (the player's other disk, or a link planted there)
  // loses only the files the game writes into it, so no game starts with another game's levels,
  // and the link and everything else behind it stay.
  if (!FolderExists(folder)) return;
  for (const std::string& name : PlainFiles(folder)) {
    if (IsGameTempName(name)) DeleteFile(folder / name);
  }
}

void ClearScriptFolder() {
  const fs::path folder = DataFolder("fablemill");
  if (!ClearableFolder(folder)) return;
  for (const std::string& name : PlainFiles(folder)) {
    if (!EndsWithNoCase(name, "jov")) DeleteFile(folder / name);
  }
}

void PrepareSaveFolder() {
  const fs::path folder = DataFolder("save");
  if (!FolderExists(folder)) MakeFolder(folder);
  DeleteFile(folder / std::string(kSaveTempName));
  for (const std::string& name : ListFiles(folder)) {
    if (IsPartialWriteName(name)) DeleteFile(folder / name);
  }
  NumberSaves(folder);
  FinishSaveNames(folder);
}
