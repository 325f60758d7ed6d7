// Walls in the view: front and side faces, the wall objects on them in their current frames, and
// the items lying in alcoves.
#include <optional>

#include "engine/record_lookup.h"
#include "engine/view_parts.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace view {
namespace {

// Where a face picture is drawn, at which scale and in which light.
struct Face {
  int16_t x, y;
  float h, v;
  int shade;
};

constexpr Face kFrontFaces[11] = {
    {13, 80, 0.36f, 0.36f, 8},  {506, 80, 0.36f, 0.36f, 8}, {137, 80, 0.36f, 0.36f, 8},
    {382, 80, 0.36f, 0.36f, 8}, {258, 80, 0.36f, 0.36f, 8}, {-8, 7, 0.61f, 0.62f, 3},
    {407, 7, 0.61f, 0.62f, 3},  {199, 7, 0.61f, 0.62f, 3},  {-233, -99, 0.98f, 1.0f, 0},
    {440, -99, 0.98f, 1.0f, 0}, {100, -99, 1.0f, 1.0f, 0},
};

// Front wall objects: scaled slots place them at round(X * sx + bx), round(Y * sy + by); the near
// slots add the picture position unscaled. Alcove items of the side follow each visible object.
struct FrontObjects {
  bool scaled;
  double sx, sy;
  int bx, by;
  float h, v;
  bool alcove;
  int ax, ay;
  float alcoveH, alcoveV;
  int shade;
};

constexpr FrontObjects kFrontObjects[11] = {
    {true, 0.36, 0.36, 10, 80, 0.36f, 0.36f, true, 78, 182, 0.36f, 0.36f, 8},
    {true, 0.36, 0.36, 510, 80, 0.36f, 0.36f, true, 578, 182, 0.36f, 0.36f, 8},
    {true, 0.36, 0.36, 137, 80, 0.36f, 0.36f, true, 205, 182, 0.36f, 0.36f, 8},
    {true, 0.36, 0.36, 382, 80, 0.36f, 0.36f, true, 450, 182, 0.36f, 0.36f, 8},
    {true, 0.36, 0.36, 257, 86, 0.36f, 0.36f, true, 325, 182, 0.36f, 0.36f, 8},
    {true, 0.61, 0.62, -8, 10, 0.61f, 0.62f, true, 108, 187, 0.61f, 0.62f, 3},
    {true, 0.61, 0.62, 407, 10, 0.61f, 0.62f, true, 522, 187, 0.61f, 0.62f, 3},
    {true, 0.61, 0.62, 199, 10, 0.61f, 0.62f, true, 314, 187, 0.61f, 0.62f, 3},
    {false, 1, 1, -233, -99, 0.98f, 1.0f, false, 0, 0, 0, 0, 0},
    {false, 1, 1, 429, -99, 0.98f, 1.0f, false, 0, 0, 0, 0, 0},
    {false, 1, 1, 100, -99, 1.0f, 1.0f, true, 288, 184, 1.0f, 1.0f, 0},
};

// A side face and the objects on it: x = round(base ± SX * kx), y = round(SY * ky + by). On a
// right side the picture is mirrored about its right edge.
struct SideWall {
  Face face;
  int base;
  double kx, ky;
  int by;
  float h, v;
  int objectShade;
};

std::optional<SideWall> SideWallOf(int slot, Side side) {
  const bool left = side == Side::Left;
  switch (slot) {
    case 2:
      if (left) return SideWall{{76, 65, 0.61f, 0.38f, 8}, 76, 0.61, 0.38, 65, 0.38f, 0.38f, 8};
      break;
    case 3:
      if (!left) return SideWall{{636, 65, -0.66f, 0.38f, 8}, 636, 0.61, 0.38, 65, -0.38f, 0.38f, 8};
      break;
    case 4:
      if (left) return SideWall{{233, 62, 0.4f, 0.4f, 6}, 233, 0.4, 0.4, 62, 0.4f, 0.4f, 6};
      return SideWall{{477, 62, -0.4f, 0.4f, 6}, 477, 0.4, 0.4, 62, -0.4f, 0.4f, 6};
    case 7:
      // The objects hang one light step darker than the face.
      if (left) return SideWall{{148, -12, 0.7f, 0.65f, 2}, 148, 0.7, 0.65, -12, 0.7f, 0.65f, 3};
      return SideWall{{555, -12, -0.66f, 0.65f, 2}, 555, 0.66, 0.65, -12, -0.66f, 0.65f, 3};
    case kOwnCell:
      if (left) return SideWall{{47, -118, 1.0f, 1.0f, 0}, 47, 1, 1, -118, 1.0f, 1.0f, 0};
      return SideWall{{661, -118, -1.0f, 1.0f, 0}, 661, 1, 1, -118, -1.0f, 1.0f, 0};
    default:
      break;
  }
  return std::nullopt;
}

int16_t WithOffsetX(int v) { return Pixel(v + OffsetX()); }
int16_t WithOffsetY(int v) { return Pixel(v + OffsetY()); }

void DrawFace(int16_t image, const Face& f) {
  Paint().DrawImage(image, WithOffsetX(f.x), WithOffsetY(f.y), f.h, f.v, Shade(f.shade));
}

void DrawAlcoveItems(const CellSide& side, const FrontObjects& place) {
  const int16_t sheet = g.shell.ItemSpriteImage;
  for (int i = 0; i <= LastOf(side.AlcoveItems, side.AlcoveItemLast); ++i) {
    const AlcoveItem& item = side.AlcoveItems[i];
    const ItemType* type = FindItemType(item.Item);
    if (type == nullptr) continue;
    Paint().DrawImageCell(sheet, WithOffsetX(item.OffsetX + place.ax), WithOffsetY(place.ay), place.alcoveH,
                          place.alcoveV, type->ViewSpriteX, type->ViewSpriteY, 140, 60, Shade(place.shade));
  }
}

void DrawFrontObject(const WallObject& o, const FrontObjects& place) {
  int x = place.scaled ? Pixel(o.FrontX * place.sx + place.bx) : o.FrontX + place.bx;
  const int y = place.scaled ? Pixel(o.FrontY * place.sy + place.by) : o.FrontY + place.by;
  float h = place.h;
  // Mirrored, the picture extends left of x: moved right by its width it covers the same place.
  if (o.Mirrored == -1) {
    x = place.scaled ? Pixel(o.FrontWidth * place.sx + x) : x + o.FrontWidth;
    h = -h;
  }
  Paint().DrawImageCell(o.Image, WithOffsetX(x), WithOffsetY(y), h, place.v, Pixel(o.FrontWidth * o.Frame), 0,
                        o.FrontWidth, o.FrontHeight, Shade(place.shade));
}

}  // namespace

void DrawFrontSubBlock(int slot) {
  const CellSide& side = FrontSide(SlotCell(slot));
  if (!Stands(side) && side.WallObjectLast == -1) return;
  if (Stands(side)) DrawFace(side.WallImage, kFrontFaces[slot]);
  const FrontObjects& place = kFrontObjects[slot];
  for (int i = 0; i <= LastOf(side.WallObjects, side.WallObjectLast); ++i) {
    const WallObject& o = side.WallObjects[i];
    if (o.Visible != -1) continue;
    DrawFrontObject(o, place);
    // The alcove's items lie over the picture of the object after which they are drawn.
    if (side.Kind == kSideAlcove && place.alcove) DrawAlcoveItems(side, place);
  }
}

bool DrawSideSubBlock(int slot, Side which) {
  const std::optional<SideWall> wall = SideWallOf(slot, which);
  const CellSide& side = SideOf(SlotCell(slot), which);
  if (!wall || !Stands(side)) return false;
  DrawFace(side.WallImageSide, wall->face);
  if (slot == 7 || slot == kOwnCell) DrawFirstOverlay(slot, which);
  const int sign = which == Side::Left ? 1 : -1;
  for (int i = 0; i <= LastOf(side.WallObjects, side.WallObjectLast); ++i) {
    const WallObject& o = side.WallObjects[i];
    if (o.Visible != -1 || o.SideImage <= 0) continue;
    const int16_t x = Pixel(wall->base + sign * o.SideX * wall->kx);
    const int16_t y = Pixel(o.SideY * wall->ky + wall->by);
    Paint().DrawImageCell(o.SideImage, WithOffsetX(x), WithOffsetY(y), wall->h, wall->v,
                          Pixel(o.SideWidth * o.Frame), 0, o.SideWidth, o.SideHeight,
                          Shade(wall->objectShade));
  }
  return true;
}

}  // namespace view
