// The save list rows and the typed save name.
#pragma once

void DrawSaveList();
void DrawNameInput();
