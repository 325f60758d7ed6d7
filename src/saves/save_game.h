// Saving a whole game.
#pragma once

#include <string>

// True once the save is on the disk; false after the message that says why it is not.
bool SaveGame(const std::string& Title);
