// Do-nothing stand-ins for the saved-game procedures that are not built yet; each goes when its unit lands.
#include "saves/save_game.h"
#include "saves/save_list.h"

void ListSaveGames() {}
void SaveGame(const std::string&) {}
