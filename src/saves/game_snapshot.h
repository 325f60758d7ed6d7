// Copying the running game into a saved-game snapshot and back into the running game.
#pragma once

#include "saves/save_file.h"

// Everything of the running game a save holds but the title, date, time and embedded files.
SaveSnapshot CaptureGame();

// Loading puts a snapshot back in three steps, because the level load comes between them: the party
// before the level loads, the level's live lists after it, then the story and the diary.
void RestoreParty(const SaveSnapshot& s);
void RestoreLevelLists(const SaveSnapshot& s, int32_t now);
void RestoreStory(const SaveSnapshot& s);
