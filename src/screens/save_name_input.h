// The save list rows and the typed save name.
#pragma once

#include <cstdint>

void DrawSaveList();
void DrawNameInput();
// Deletes the listed save whose title is the typed name, then empties the name.
void DeleteSelectedSave();
void NameInputBackspace();
// A typed character of the save name; Enter saves, Esc gives the typing up.
void NameInputKey(int16_t Code);
// Empties the typed name, the list and the scroll and typing state.
void ResetSaveListState();
// Takes the title of visible list row Row (0 to 7) as the chosen name.
void SelectSaveEntry(int16_t Row);
