// The load and save list screens.
#pragma once

void DrawLoadSaveBackground();
void DrawSaveListScrollThumb();
void DrawSaveListScrollMarker();
void DrawLoadSaveButtons();
void DrawLoadSaveCaptions();
void LoadSaveFrame();
