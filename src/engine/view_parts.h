// What the parts of the view share: slot numbers, the light colours, the rounding of positions, the
// sides of a slot's cell, and each part's drawing entry points.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/devices.h"
#include "platform/platform.h"
#include "world/level_model.h"

namespace view {

// The view slots 0 to 9 of ViewCells, and the party's own cell after them.
constexpr int kOwnCell = 10;
constexpr int kFarRow[] = {0, 1, 2, 3, 4};
constexpr int kMiddleRow[] = {5, 6, 7};

enum class Side { Left, Right };

// The device's drawing calls as the view makes them: a handle of -1, a picture the level does not
// have, draws nothing.
class Canvas {
 public:
  void DrawImage(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int32_t colour);
  void DrawImageCell(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t srcX,
                     int16_t srcY, int16_t srcWidth, int16_t srcHeight, int32_t colour);
  void DrawImageRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t pivotX,
                        int16_t pivotY, float angle, int32_t colour);
  void DrawImageCellRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t srcX,
                            int16_t srcY, int16_t srcWidth, int16_t srcHeight, int16_t pivotX, int16_t pivotY,
                            float angle, int32_t colour);
};
Canvas& Paint();
int32_t Shade(int n);
int16_t OffsetX();
int16_t OffsetY();
// The cell of a slot (the party's for kOwnCell), -1 when nothing is seen there.
int16_t SlotCell(int slot);

// A view position: the nearest 16-bit integer, halves to even.
int16_t Pixel(double v);

// The last index of a level list to read: its last field, but never past what the list holds (the
// records start out zeroed, before the loaders give the fields their "none").
template <class T>
int LastOf(const std::vector<T>& list, int16_t last) {
  return std::min<int>(last, static_cast<int>(list.size()) - 1);
}

const CellSide& FrontSide(int16_t cell);
const CellSide& SideOf(int16_t cell, Side side);
// Drawn as a face: a wall, or an opaque passable side.
bool Stands(const CellSide& side);

// Walls: the front face with its objects and alcove items; a side face with its objects (and, in
// slot 7 and the own cell, the first overlay), false when that side does not stand.
void DrawFrontSubBlock(int slot);
bool DrawSideSubBlock(int slot, Side side);

// Scenery and floor: the second overlay at one end of a slot's front face, the cell's scenery
// object and the items on its floor.
void DrawSecondOverlay(int slot, Side end);
void DrawFirstOverlay(int slot, Side side);
void DrawCellScenery(int slot);
void DrawFloorItems(int slot);

// Monsters of the far row (slots 0 to 4) or the middle row (5 to 7).
void DrawRowMonsters(bool farRow);

// Projectiles: those flying along the view in a slot's cell, those crossing the view in a row, and
// the own cell's loop with the near row's crossing ones.
void DrawSlotProjectiles(int slot);
void DrawRowCrossingProjectiles(bool farRow);
void DrawOwnCellProjectiles();

}  // namespace view
