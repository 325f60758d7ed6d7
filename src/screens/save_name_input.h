// The save list rows and the typed save name.
#pragma once

#include <cstdint>

// Whether the list holds more saves than its rows (kSaveListRows) show.
bool SaveListScrolls();
// How far the thumb moves for one save of the list beyond the rows shown.
float SaveListScrollStep();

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
