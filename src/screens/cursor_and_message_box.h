// The game's own cursor and the dialogue box.
#pragma once

#include <array>
#include <cstdint>

#include "screens/screen_buttons.h"

// The dialogue box's answer buttons, placed from the right: place p (1 to 4) is row p - 1. Each
// answer's caption is its own, so the rows name none.
extern const std::array<ScreenButton, 4> kAnswerButtons;

void DrawMouseCursor(int16_t& X, int16_t& Y);
void DrawMessageBox();
