// Saving a whole game.
#pragma once

#include <string>

void SaveGame(const std::string& Title);
