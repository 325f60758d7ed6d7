// Where saved games and the files they carry lie, and the save list's order.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "saves/save_file.h"

std::filesystem::path SaveFolder();  // data\save, made when missing

// The files of the temp folder whose names end in the given three letters (any case), read whole,
// in the order of the folder listing.
std::vector<EmbeddedFile> CollectTempFiles(std::string_view ending);

// The index of the listed save that title names, -1 when none: the chosen entry (ChosenSave) while
// its title is exactly title, else the first listed save whose title equals title (exactly, or
// without regard to case).
int FindSaveTitle(const std::string& title, bool ignoreCase);
