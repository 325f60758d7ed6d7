// Text drawn in the bitmap font.
#pragma once

#include <cstdint>
#include <string>

// Draws Text at (X, Y) and advances X past it.
void DrawText(const std::string& Text, int16_t& X, int16_t Y, uint8_t Alpha, uint8_t Red, uint8_t Green,
              uint8_t Blue);
