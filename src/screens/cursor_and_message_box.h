// The game's own cursor and the dialogue box.
#pragma once

#include <cstdint>

void DrawMouseCursor(int16_t& X, int16_t& Y);
void DrawMessageBox();
