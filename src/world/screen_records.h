// Small records of the shell's screen tables and helpers: a glyph of the bitmap font, an entry of
// the pause sparkles' random table, and the platform's rectangle.
#pragma once

#include <cstdint>

// One glyph cell of the font atlas; the cell begins one pixel right of SrcX.
struct FontGlyph {
  int16_t SrcX = 0;
  int16_t SrcY = 0;
  int16_t Width = 0;
  int16_t Height = 0;
};

struct RandomEntry {
  int16_t Amount = 0;  // orbit radius, 20 to 60
  float Drift = 0;     // angular speed factor in (-1, 1)
};

// Frame pixels; a point is inside when left <= x < right and top <= y < bottom.
struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
