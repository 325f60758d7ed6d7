// The load and save list screens.
#pragma once

#include "screens/screen.h"

void DrawLoadSaveBackground();
void DrawSaveListScrollThumb();
void DrawSaveListScrollMarker();
void DrawLoadSaveButtons();
void DrawLoadSaveCaptions();
void LoadSaveFrame();

// The load list and the save list as the table of screen modes collects them: the save list's name
// field takes a press before the list.
extern const Screen kLoadListScreen;
extern const Screen kSaveListScreen;
