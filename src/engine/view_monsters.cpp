// Monsters in the view: side-on ones first in list order, then the one on each slot's cell seen
// from the front or back, each tinted by its state, flashed when hit and splattered after damage.
#include "engine/record_lookup.h"
#include "engine/view_parts.h"
#include "world/world.h"

namespace view {
namespace {

struct Row {
  bool far;
  const int* slots;
  int count;
  float scale;
  int sideBase;   // base line of pass 1
  int frontBase;  // base line of pass 2
  int shade;
};

Row RowOf(bool farRow) {
  if (farRow) return {true, kFarRow, 5, 0.6f, 282, 289, 7};
  return {false, kMiddleRow, 3, 1.0f, 340, 340, 2};
}

int Column(int slot) {
  static constexpr int kColumns[8] = {71, 639, 205, 510, 355, 82, 629, 355};
  return kColumns[slot];
}

struct Colours {
  int32_t normal;
  int32_t hit;
};

// Built anew for each monster drawn, in this order of device calls.
Colours ColoursOf(const Row& row, bool sidePass, const MonsterInstance& m, const MonsterType& type) {
  GraphicsDevice& gfx = Gfx();
  Colours c{Shade(row.shade), 0};
  if (m.Spellbound == -1) {
    if (row.far) {
      c.normal = gfx.MakeColourRgb(5, 85, 100);
    } else {
      c.normal = sidePass ? gfx.MakeColourRgb(10, 180, 210) : gfx.MakeColourRgb(10, 200, 210);
    }
  }
  c.hit = gfx.MakeColourRgb(180, 0, 0);
  if (type.Ghost == -1) {
    const uint8_t alpha = g.party.SeeInvisible == -1 ? 200 : 100;
    const uint8_t grey = row.far ? 75 : 180;
    c.normal = gfx.MakeColourArgb(alpha, grey, grey, grey);
    c.hit = gfx.MakeColourArgb(alpha, grey, 0, 0);
  }
  return c;
}

// Picture p of the monster's sheet, centred on its column (a mirrored one anchored at its right
// edge), standing upwards from the base line.
void DrawPicture(const Row& row, int slot, int base, const MonsterInstance& m, const MonsterType& type, int p,
                 bool mirrored, const Colours& c) {
  const int w = type.FrameWidth;
  const int cx = Column(slot);
  const float h = mirrored ? -row.scale : row.scale;
  const double half = row.far ? w * 0.6 / 2 : w / 2.0;
  const int16_t x = Pixel((mirrored ? cx + half : cx - half) + m.IdleOffsetX + OffsetX());
  const int16_t y = row.far ? Pixel(type.DrawOffsetY * 0.6 + (m.IdleOffsetY + base + OffsetY()))
                            : Pixel(m.IdleOffsetY + 340 + OffsetY() + type.DrawOffsetY);
  const auto srcX = Pixel(p * w);
  Paint().DrawImageCell(m.PictureHandle, x, y, h, -row.scale, srcX, 0, type.FrameWidth, type.FrameHeight,
                        c.normal);
  if (m.HurtFlashTick > 0) {
    Paint().DrawImageCell(m.PictureHandle, x, y, h, -row.scale, srcX, 0, type.FrameWidth, type.FrameHeight,
                          c.hit);
  }
}

void DrawSplat(const Row& row, int slot, const MonsterInstance& m, const MonsterType& type,
               const Colours& c) {
  const double s = m.SplashScale;
  const int centre = Column(slot) + m.SplashOffsetX + m.IdleOffsetX + OffsetX();
  const double tail = type.FrameHeight / 2.0 - m.SplashOffsetY - m.IdleOffsetY - OffsetY();
  const double reach = row.far ? 27 : 45;
  const double lift = row.far ? 289 - 27.6 * s : 340 - 46 * s;
  const float k = row.far ? static_cast<float>(m.SplashScale * 0.6) : m.SplashScale;
  const int16_t q = Pixel(reach * s);
  Paint().DrawImageRotated(g.shell.GuiImages[kGuiSplat], Pixel(centre - reach * s), Pixel(lift - tail), k, k,
                           q, q, m.SplashAngle, c.normal);
}

// The monster and its type, when both are valid records.
bool Lookup(int16_t index, const MonsterInstance*& m, const MonsterType*& type) {
  m = FindMonster(index);
  type = m != nullptr ? FindMonsterType(m->Type) : nullptr;
  return type != nullptr;
}

// Pass 1: side-on monsters in list order; the colours are worked out for every monster of the row.
void DrawSideOn(const Row& row) {
  for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) {
    const MonsterInstance* m = nullptr;
    const MonsterType* type = nullptr;
    if (!Lookup(i, m, type)) continue;
    for (int k = 0; k < row.count; ++k) {
      const int slot = row.slots[k];
      const int16_t cell = SlotCell(slot);
      if (cell == -1 || m->Cell != cell) continue;
      const Colours c = ColoursOf(row, true, *m, *type);
      if (m->ViewFacing == 1) DrawPicture(row, slot, row.sideBase, *m, *type, 1, false, c);
      if (m->ViewFacing == 3) DrawPicture(row, slot, row.sideBase, *m, *type, 1, true, c);
      break;
    }
  }
}

// Pass 2: slot by slot, the monster named by the cell, seen from the front or back, and its splat.
void DrawFrontAndBack(const Row& row) {
  for (int k = 0; k < row.count; ++k) {
    const int slot = row.slots[k];
    const int16_t cell = SlotCell(slot);
    if (cell == -1) continue;
    const int16_t index = g.shell.MapCells[cell].MonsterIndex;
    const MonsterInstance* m = nullptr;
    const MonsterType* type = nullptr;
    if (index == -1 || !Lookup(index, m, type)) continue;
    const Colours c = ColoursOf(row, false, *m, *type);
    const int p = m->AttackTick > 0 ? 3 : m->ViewFacing;
    if (m->ViewFacing == 0 || m->ViewFacing == 2) {
      DrawPicture(row, slot, row.frontBase, *m, *type, p, m->Mirrored != 0, c);
    }
    if (m->HurtTick > 0) DrawSplat(row, slot, *m, *type, c);
  }
}

}  // namespace

void DrawRowMonsters(bool farRow) {
  if (g.level.MonstersUpper == -1) return;
  const Row row = RowOf(farRow);
  DrawSideOn(row);
  DrawFrontAndBack(row);
}

}  // namespace view
