// The table of screen modes: for each value of GameMode, the record of the screen that draws it and
// reads its keys, its pointer and its buttons. A screen is one unit under screens/ plus its row here.
#pragma once

#include <cstdint>

#include "screens/screen.h"

struct ScreenMode : Screen {
  int16_t mode;
};

// The row of a mode; nullptr for a value no screen has.
const ScreenMode* ScreenModeOf(int16_t mode);

// Writes the hit rectangles of every screen's buttons into ButtonRects, and those of the frame's
// arrows and tabs and of the magic book's runes and spell icons into theirs; once at start-up.
void SetScreenButtonRects();
