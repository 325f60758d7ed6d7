// Where the first-person view lies in the frame, in pixels. The screens drawn over it start at its
// corner, every fill, veil, flash and zoom of the whole view covers exactly this rectangle, and the
// backdrop is anchored at its left edge, or mirrored at its right one.
#pragma once

#include <cstdint>

struct ViewArea {
  int16_t X;
  int16_t Y;
  int16_t Width;
  int16_t Height;
  constexpr int16_t Right() const { return static_cast<int16_t>(X + Width); }
  constexpr int16_t Bottom() const { return static_cast<int16_t>(Y + Height); }
};
inline constexpr ViewArea kViewArea{102, 32, 506, 387};
