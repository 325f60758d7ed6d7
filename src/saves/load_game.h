// Loading a saved game in place of whatever is in play.
#pragma once

#include <string>

// Title must be listed in the save list (compared exactly). A missing, damaged or foreign file is
// shown with its message and the game in play stays as it was.
void LoadGame(const std::string& Title);
