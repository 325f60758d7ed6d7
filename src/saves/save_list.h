// The list of saved games.
#pragma once

// Fills the save list from the save folder, newest first.
void ListSaveGames();
