// Projectiles in the view: those flying along the line of view spin in the block of their slot,
// those crossing it are drawn by their row's pass.
#include "engine/projectiles.h"
#include "engine/record_lookup.h"
#include "engine/view_parts.h"
#include "platform/platform.h"
#include "world/world.h"

namespace view {
namespace {

constexpr int16_t kCellWidth = 140;
constexpr int16_t kCellHeight = 60;

int ShadeOfSlot(int slot) {
  if (slot <= 4) return 7;
  return slot <= 7 ? 2 : 0;
}

// The spin: 6 radians a second, the other way round towards the party, with a phase of the
// projectile's own index; it stops while the world clock is frozen.
float SpinAngle(const Projectile& p, int index) {
  const int sense = p.RelativeDirection == 2 ? -1 : 1;
  if (g.shell.TimeFrozenSince == -1) {
    const float t = platform().Time->SecondsSinceMidnight();
    return (6.0f * t + static_cast<float>(index)) * static_cast<float>(sense);
  }
  return static_cast<float>(static_cast<int16_t>(sense * index * 6));
}

void DrawProjectile(const Projectile& p, int index, bool along, int shade) {
  const int16_t x = Pixel(p.ScreenX + OffsetX());
  const int16_t y = Pixel(p.ScreenY + OffsetY());
  const float s = p.Scale;
  const int32_t colour = Shade(shade);
  const int16_t sheet = g.shell.ProjectileImage;
  if (p.Kind == kThrownObject) {
    // A thrown object shows the item's own picture, never turned or mirrored.
    const ItemType* type = FindItemType(p.Item);
    if (type == nullptr) return;
    Paint().DrawImageCell(g.shell.ItemSpriteImage, x, y, s, s, type->ViewSpriteX, type->ViewSpriteY,
                          kCellWidth, kCellHeight, colour);
  } else if (p.SpriteRow == 0) {
    Paint().DrawImageCell(sheet, x, y, s, s, 0, 0, kCellWidth, kCellHeight, colour);
  } else if (along) {
    Paint().DrawImageCellRotated(sheet, x, y, s, s, Pixel(kCellWidth * p.RelativeDirection), p.SpriteRow,
                                 kCellWidth, kCellHeight, Pixel(70.0 * s), Pixel(30.0 * s),
                                 SpinAngle(p, index), colour);
  } else if (p.RelativeDirection == 3) {
    Paint().DrawImageCell(sheet, x, y, s, s, kCellWidth, p.SpriteRow, kCellWidth, kCellHeight, colour);
  } else {
    Paint().DrawImageCell(sheet, Pixel(x + kCellWidth), y, -s, s, kCellWidth, p.SpriteRow, kCellWidth,
                          kCellHeight, colour);
  }
}

bool InSlots(int16_t cell, const int* slots, int count) {
  for (int k = 0; k < count; ++k) {
    const int16_t seen = SlotCell(slots[k]);
    if (seen != -1 && seen == cell) return true;
  }
  return false;
}

}  // namespace

void DrawSlotProjectiles(int slot) {
  const int16_t cell = SlotCell(slot);
  const EngineState& e = g.engine;
  for (int i = 0; i <= e.ProjectilesUpper; ++i) {
    const Projectile& p = e.Projectiles[i];
    if (p.Cell == cell && p.Crossing == 0) DrawProjectile(p, i, true, ShadeOfSlot(slot));
  }
}

void DrawRowCrossingProjectiles(bool farRow) {
  const EngineState& e = g.engine;
  for (int i = 0; i <= e.ProjectilesUpper; ++i) {
    const Projectile& p = e.Projectiles[i];
    if (p.Crossing != 1) continue;
    const bool inRow = farRow ? InSlots(p.Cell, kFarRow, 5) : InSlots(p.Cell, kMiddleRow, 3);
    if (inRow) DrawProjectile(p, i, false, farRow ? 7 : 2);
  }
}

// One sweep: along-view projectiles of the own cell and crossing ones of the near row interleave in
// list order.
void DrawOwnCellProjectiles() {
  static constexpr int kNearRow[] = {8, kOwnCell, 9};
  const EngineState& e = g.engine;
  for (int i = 0; i <= e.ProjectilesUpper; ++i) {
    const Projectile& p = e.Projectiles[i];
    if (p.Cell == e.PartyCell && p.Crossing == 0) {
      DrawProjectile(p, i, true, 0);
    } else if (p.Crossing == 1 && InSlots(p.Cell, kNearRow, 3)) {
      DrawProjectile(p, i, false, 0);
    }
  }
}

}  // namespace view
