// The save list rows and the typed save name.
#pragma once

#include <cstdint>

// Whether the list holds more saves than its rows (kSaveListRows) show.
bool SaveListScrolls();
// How far the thumb moves for one save of the list beyond the rows shown.
float SaveListScrollStep();

void DrawSaveList();
void DrawNameInput();
// Deletes the listed save the name stands for (the chosen row while it shows that row's title,
// else the first save of that title), then empties the name.
void DeleteSelectedSave();
void NameInputBackspace();
// A typed character of the save name; Enter saves, Esc gives the typing up.
void NameInputKey(int16_t Code);
// Empties the typed name, the list and the scroll and typing state.
void ResetSaveListState();
// Chooses the entry of visible list row Row (0 to 7) and takes its title as the name.
void SelectSaveEntry(int16_t Row);
