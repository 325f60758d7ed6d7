// The first-person view: the backdrop, then every slot's block from far to near with the monster
// and projectile passes between the rows.
#include "engine/view.h"

#include <algorithm>

#include "core/numeric.h"
#include "engine/view_parts.h"
#include "platform/platform.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace view {

Canvas& Paint() {
  static Canvas canvas;
  return canvas;
}

void Canvas::DrawImage(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int32_t colour) {
  if (image >= 0) Gfx().DrawImage(image, x, y, scaleX, scaleY, colour);
}

void Canvas::DrawImageCell(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t srcX,
                           int16_t srcY, int16_t srcWidth, int16_t srcHeight, int32_t colour) {
  if (image >= 0) Gfx().DrawImageCell(image, x, y, scaleX, scaleY, srcX, srcY, srcWidth, srcHeight, colour);
}

void Canvas::DrawImageRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t pivotX,
                              int16_t pivotY, float angle, int32_t colour) {
  if (image >= 0) Gfx().DrawImageRotated(image, x, y, scaleX, scaleY, pivotX, pivotY, angle, colour);
}

void Canvas::DrawImageCellRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                  int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                  int16_t pivotX, int16_t pivotY, float angle, int32_t colour) {
  if (image < 0) return;
  Gfx().DrawImageCellRotated(image, x, y, scaleX, scaleY, srcX, srcY, srcWidth, srcHeight, pivotX, pivotY,
                             angle, colour);
}
int32_t Shade(int n) { return g.shell.ShadeColours[n]; }
int16_t OffsetX() { return g.engine.ViewOffsetX; }
int16_t OffsetY() { return g.engine.ViewOffsetY; }
int16_t SlotCell(int slot) { return slot == kOwnCell ? g.engine.PartyCell : g.engine.ViewCells[slot]; }

// Level data the view was made for stays far inside 16 bits; a wilder value is drawn at the edge of
// the range rather than stopping the game.
int16_t Pixel(double v) { return RoundHalfEvenClamped<int16_t>(v); }

const CellSide& FrontSide(int16_t cell) { return g.shell.MapCells[cell].Sides[g.engine.PartyFacing]; }

const CellSide& SideOf(int16_t cell, Side side) {
  const EngineState& e = g.engine;
  return g.shell.MapCells[cell].Sides[side == Side::Left ? e.PartyLeftDirection : e.PartyRightDirection];
}

bool Stands(const CellSide& side) { return side.Wall == -1 || side.Kind == kSideOpaque; }

}  // namespace view

namespace {

using view::Side;

void DrawBackdrop() {
  const LevelLists& e = g.level;
  const int16_t x = view::Pixel(e.BackdropAnchorX + view::OffsetX());
  const int16_t y = view::Pixel(kViewArea.Y + view::OffsetY());
  view::Paint().DrawImage(e.BackdropImage, x, y, e.BackdropScaleX, 1.0f, view::Shade(0));
  // A sliding view shows the backdrop continued, never a gap.
  if (view::OffsetX() > 0) {
    view::Paint().DrawImage(e.BackdropImage, view::Pixel(x - kViewArea.Width), y, e.BackdropScaleX, 1.0f,
                            view::Shade(0));
  } else if (view::OffsetX() < 0) {
    view::Paint().DrawImage(e.BackdropImage, view::Pixel(x + kViewArea.Width), y, e.BackdropScaleX, 1.0f,
                            view::Shade(0));
  }
}

// A side that does not stand leaves room for the second overlay at that end of the front face.
void SideOrOverlay(int slot, Side side) {
  if (!view::DrawSideSubBlock(slot, side)) view::DrawSecondOverlay(slot, side);
}

void DrawSidesAndOverlays(int slot) {
  switch (slot) {
    case 0:
      view::DrawSecondOverlay(0, Side::Right);
      break;
    case 1:
      view::DrawSecondOverlay(1, Side::Left);
      break;
    case 2:
      SideOrOverlay(2, Side::Left);
      view::DrawSecondOverlay(2, Side::Right);
      break;
    case 3:
      SideOrOverlay(3, Side::Right);
      view::DrawSecondOverlay(3, Side::Left);
      break;
    case 4:
    case 7:
    case view::kOwnCell:
      SideOrOverlay(slot, Side::Left);
      SideOrOverlay(slot, Side::Right);
      break;
    default:
      break;
  }
}

void DrawSlotBlock(int slot) {
  if (view::SlotCell(slot) == -1) return;
  view::DrawFrontSubBlock(slot);
  DrawSidesAndOverlays(slot);
  view::DrawCellScenery(slot);
  view::DrawFloorItems(slot);
  view::DrawSlotProjectiles(slot);
}

// Beside the party only the front face, its objects and the slot's projectiles are drawn.
void DrawBesideBlock(int slot) {
  if (view::SlotCell(slot) == -1) return;
  view::DrawFrontSubBlock(slot);
  view::DrawSlotProjectiles(slot);
}

void DrawOwnCellBlock() {
  view::DrawFrontSubBlock(view::kOwnCell);
  DrawSidesAndOverlays(view::kOwnCell);
  view::DrawCellScenery(view::kOwnCell);
  view::DrawFloorItems(view::kOwnCell);
  view::DrawOwnCellProjectiles();
}

}  // namespace

void DrawView() {
  DrawBackdrop();
  for (int slot : view::kFarRow) DrawSlotBlock(slot);
  view::DrawRowMonsters(true);
  view::DrawRowCrossingProjectiles(true);
  for (int slot : view::kMiddleRow) DrawSlotBlock(slot);
  view::DrawRowMonsters(false);
  view::DrawRowCrossingProjectiles(false);
  DrawBesideBlock(8);
  DrawBesideBlock(9);
  DrawOwnCellBlock();
}

void FillView(int32_t Colour) {
  Gfx().DrawImage(g.shell.GuiImages[kGuiDot], kViewArea.X, kViewArea.Y, kViewArea.Width, kViewArea.Height,
                  Colour);
}
