// Scenery, overlays and floor items in the view.
#include <optional>

#include "engine/record_lookup.h"
#include "engine/view_parts.h"
#include "world/world.h"

namespace view {
namespace {

// An overlay placed along a face: x = round(base ± o × k + offset), y = round(o × ky + by + offset);
// a right end or a right face is drawn mirrored.
struct OverlayPlace {
  int base;
  double k;
  int by;
  double ky;
  float h, v;
  int shade;
  int neighbour;  // the slot whose front face must be open for the second overlay
};

std::optional<OverlayPlace> SecondOverlayPlace(int slot, Side end) {
  const bool left = end == Side::Left;
  constexpr double kFar = 0.36;
  switch (slot) {
    case 0:
      if (!left) return OverlayPlace{195, kFar, 81, kFar, -0.36f, 0.36f, 8, 2};
      break;
    case 1:
      if (left) return OverlayPlace{510, kFar, 81, kFar, 0.36f, 0.36f, 8, 3};
      break;
    case 2:
      if (left) return OverlayPlace{137, kFar, 81, kFar, 0.36f, 0.36f, 8, 0};
      return OverlayPlace{322, kFar, 81, kFar, -0.36f, 0.36f, 8, 4};
    case 3:
      if (left) return OverlayPlace{382, kFar, 81, kFar, 0.36f, 0.36f, 8, 4};
      return OverlayPlace{567, kFar, 81, kFar, -0.36f, 0.36f, 8, 1};
    case 4:
      if (left) return OverlayPlace{257, kFar, 81, kFar, 0.36f, 0.36f, 8, 2};
      return OverlayPlace{441, kFar, 81, kFar, -0.36f, 0.36f, 8, 3};
    case 7:
      if (left) return OverlayPlace{199, 0.61, 7, 0.62, 0.61f, 0.62f, 3, 5};
      return OverlayPlace{512, 0.61, 7, 0.62, -0.61f, 0.62f, 3, 6};
    case kOwnCell:
      if (left) return OverlayPlace{100, 1, -99, 1, 1.0f, 1.0f, 0, 8};
      return OverlayPlace{613, 1, -99, 1, -1.0f, 1.0f, 0, 9};
    default:
      break;
  }
  return std::nullopt;
}

OverlayPlace FirstOverlayPlace(int slot, Side side) {
  const bool left = side == Side::Left;
  if (slot == 7) {
    return left ? OverlayPlace{148, 0.7, -12, 0.65, 0.7f, 0.65f, 2, -1}
                : OverlayPlace{555, 0.66, -12, 0.65, -0.66f, 0.65f, 2, -1};
  }
  return left ? OverlayPlace{47, 1, -118, 1, 1.0f, 1.0f, 0, -1}
              : OverlayPlace{661, 1, -118, 1, -1.0f, 1.0f, 0, -1};
}

void DrawOverlay(int16_t image, int16_t ox, int16_t oy, const OverlayPlace& p) {
  const int sign = p.h < 0 ? -1 : 1;
  const int16_t x = Pixel(p.base + sign * ox * p.k + OffsetX());
  const int16_t y = Pixel(oy * p.ky + p.by + OffsetY());
  Paint().DrawImage(image, x, y, p.h, p.v, Shade(p.shade));
}

// Far row: the picture's place at full size mapped onto the row, by slot.
struct FarScenery {
  double d;
  int a;
  float h;
};
constexpr FarScenery kFarScenery[5] = {
    {2.6, 105, 0.35f}, {2.6, 625, 0.35f}, {2.6, 225, 0.35f}, {2.6, 497, 0.35f}, {2.8, 355, 0.36f},
};

void DrawScenery(const MapCell& c, int x, int y, float h, float v, int shade) {
  Paint().DrawImageCell(c.SceneryImage, Pixel(x), Pixel(y), h, v, Pixel(c.SceneryWidth * c.SceneryFrame), 0,
                        c.SceneryWidth, c.SceneryHeight, Shade(shade));
}

void DrawFarScenery(int slot, const MapCell& c) {
  const int dy = c.SceneryY - 149;
  // Objects standing lower than 149 come nearer the viewer faster than those above it.
  const int ry = dy > 0 ? Pixel(dy / 2.308) + 154 : Pixel(dy / 6.0) + 159;
  const FarScenery& f = kFarScenery[slot];
  const int rx = Pixel((c.SceneryX - 355) / f.d + f.a);
  DrawScenery(c, rx + OffsetX(), ry + OffsetY(), f.h, 0.35f, 7);
}

void DrawMiddleScenery(int slot, const MapCell& c) {
  const int dy = c.SceneryY - 149;
  const int ry = dy > 0 ? Pixel(dy / 1.605) + 149 : Pixel(dy / 2.0) + 149;
  int rx = 0;
  if (slot == 5) {
    rx = Pixel((c.SceneryX - 205) * 1.12);
  } else if (slot == 6) {
    rx = Pixel((c.SceneryX + 250) * 1.12);
  } else {
    rx = Pixel((c.SceneryX - 355) / 1.5 + 355);
  }
  DrawScenery(c, rx + OffsetX(), ry + OffsetY(), 0.65f, 0.65f, slot == 7 ? 2 : 1);
}

// In the own cell an object flagged to mirror turns with the backdrop, about x 355.
void DrawNearScenery(const MapCell& c) {
  const float backdropScale = g.level.BackdropScaleX;
  int rx = c.SceneryX;
  if (backdropScale == -1.0f && c.SceneryMirrors == -1) rx = (355 - c.SceneryX) + 355;
  const float h = c.SceneryMirrors != 0 ? backdropScale : 1.0f;
  DrawScenery(c, rx + OffsetX(), c.SceneryY + OffsetY() + c.SceneryNearOffsetY, h, 1.0f, 0);
}

// One loop over a cell's floor items: the quarter seen at each of up to two places (QuadrantMap
// entries 0 far-left, 1 far-right, 2 near-left, 3 near-right) and where an item there is drawn.
struct FloorLoop {
  int placeA, bxA;
  int placeB, bxB;  // placeB -1: a loop of one place
  int by;
  double s;
  int shade;
};

struct FloorLoops {
  FloorLoop first;
  std::optional<FloorLoop> second;
};

constexpr int kNone = -1;

std::optional<FloorLoops> FloorLoopsOf(int slot) {
  const FloorLoop farThree[3] = {
      {0, 144, 1, 205, 240, 0.36, 7}, {0, 442, 1, 503, 240, 0.36, 7}, {0, 287, 1, 362, 240, 0.36, 7}};
  const FloorLoop nearThree[3] = {
      {2, 87, 3, 167, 251, 0.4, 5}, {2, 462, 3, 542, 251, 0.4, 5}, {2, 268, 3, 362, 251, 0.4, 5}};
  switch (slot) {
    case 0:
      return FloorLoops{{1, 84, kNone, 0, 240, 0.36, 6}, std::nullopt};
    case 1:
      return FloorLoops{{0, 567, kNone, 0, 240, 0.36, 6}, std::nullopt};
    case 2:
    case 3:
    case 4:
      return FloorLoops{farThree[slot - 2], nearThree[slot - 2]};
    case 5:
      return FloorLoops{{0, 20, 1, 118, 277, 0.7, 2}, FloorLoop{3, 57, kNone, 0, 308, 0.9, 4}};
    case 6:
      return FloorLoops{{0, 493, 1, 591, 277, 0.7, 2}, FloorLoop{2, 524, kNone, 0, 308, 0.9, 4}};
    case 7:
      return FloorLoops{{0, 246, 1, 366, 277, 0.7, 2}, FloorLoop{2, 221, 3, 366, 308, 0.9, 4}};
    case kOwnCell:
      return FloorLoops{{0, 197, 1, 373, 355, 1.0, 0}, std::nullopt};
    default:
      return std::nullopt;
  }
}

void RunFloorLoop(const MapCell& c, const FloorLoop& loop) {
  const std::array<int16_t, 4>& quarters = g.engine.QuadrantMap;
  const auto s = static_cast<float>(loop.s);
  for (int i = 0; i <= LastOf(c.FloorItems, c.FloorItemLast); ++i) {
    const FloorItem& item = c.FloorItems[i];
    int bx = 0;
    if (item.Spot == quarters[loop.placeA]) {
      bx = loop.bxA;
    } else if (loop.placeB != kNone && item.Spot == quarters[loop.placeB]) {
      bx = loop.bxB;
    } else {
      continue;
    }
    const ItemType* type = FindItemType(item.Item);
    if (type == nullptr) continue;
    const int16_t x = Pixel(item.OffsetX * loop.s + bx + OffsetX());
    const int16_t y = Pixel(item.OffsetY * loop.s + loop.by + OffsetY());
    Paint().DrawImageCell(g.shell.ItemSpriteImage, x, y, s, s, type->ViewSpriteX, type->ViewSpriteY, 140, 60,
                          Shade(loop.shade));
  }
}

}  // namespace

void DrawSecondOverlay(int slot, Side end) {
  const std::optional<OverlayPlace> place = SecondOverlayPlace(slot, end);
  if (!place) return;
  const LevelLists& e = g.level;
  const int16_t neighbour = SlotCell(place->neighbour);
  if (neighbour == -1 || e.SceneryOverlay2Image <= -1) return;
  if (FrontSide(SlotCell(slot)).Wall != -1) return;
  // Only the wall flag counts here: an opaque side without it leaves the end free.
  if (FrontSide(neighbour).Wall != 0) return;
  DrawOverlay(e.SceneryOverlay2Image, e.SceneryOverlay2X, e.SceneryOverlay2Y, *place);
}

void DrawFirstOverlay(int slot, Side side) {
  const LevelLists& e = g.level;
  if (e.SceneryOverlay1Image <= -1 || FrontSide(SlotCell(slot)).Wall != -1) return;
  DrawOverlay(e.SceneryOverlay1Image, e.SceneryOverlay1X, e.SceneryOverlay1Y, FirstOverlayPlace(slot, side));
}

void DrawCellScenery(int slot) {
  const MapCell& c = g.shell.MapCells[SlotCell(slot)];
  if (c.HasScenery != -1 || c.SceneryVisible != -1) return;
  if (slot <= 4) {
    DrawFarScenery(slot, c);
  } else if (slot <= 7) {
    DrawMiddleScenery(slot, c);
  } else if (slot == kOwnCell) {
    DrawNearScenery(c);
  }
}

void DrawFloorItems(int slot) {
  const std::optional<FloorLoops> loops = FloorLoopsOf(slot);
  const MapCell& c = g.shell.MapCells[SlotCell(slot)];
  if (!loops || c.FloorItemLast == -1) return;
  // Every far-quarter item of a cell is drawn before every near-quarter one.
  RunFloorLoop(c, loops->first);
  if (loops->second) RunFloorLoop(c, *loops->second);
}

}  // namespace view
