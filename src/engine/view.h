// The first-person view: backdrop, the visible cells from far to near with their walls, wall
// objects, scenery and floor items, and the monsters and projectiles between the rows.
#pragma once

#include <cstdint>

// Where the view lies in the frame, in pixels. The screens drawn over it start at its corner, and
// every fill, veil, flash and zoom of the whole view covers exactly this rectangle.
struct ViewArea {
  int16_t X;
  int16_t Y;
  int16_t Width;
  int16_t Height;
  constexpr int16_t Right() const { return static_cast<int16_t>(X + Width); }
  constexpr int16_t Bottom() const { return static_cast<int16_t>(Y + Height); }
};
inline constexpr ViewArea kViewArea{102, 32, 506, 387};

// Draws the view into the frame being built; reads the shared state and changes none of it.
void DrawView();
// The one-pixel dot stretched over the whole view in Colour: the flashes, veils and fades over it.
void FillView(int32_t Colour);
