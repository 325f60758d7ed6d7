// The hot-spot rectangle tables and the hit test.
#include "world/hotspot_rects.h"

#include <array>

#include "core/numeric.h"
#include "world/inventory_slots.h"
#include "world/skills.h"
#include "world/view_area.h"
#include "world/world.h"

namespace {

// Fills the fixed screen rectangles in g.shell and finds which of them holds a pointer position.
// InitHotspotRects has to run before a hit test reads those tables, as it gives them their
// coordinates. PointerPoint turns an event's floats into whole pixels, and FirstHit walks a table
// with PtInRect and returns an index, so the order in which a table is filled is also the
// numbering its callers receive.
struct Box {
  int32_t left, top, right, bottom;
};

// Zone 0 spans the full width above 292; below it two rows split at x 355. The point (355, 292)
// falls in zone 2 alone.
constexpr std::array<Box, 5> kViewZones = {{
    {kViewArea.X, kViewArea.Y, kViewArea.Right(), 292},
    {kViewArea.X, 292, 355, 361},
    {355, 292, kViewArea.Right(), 361},
    {kViewArea.X, 361, 355, 418},
    {355, 361, kViewArea.Right(), 418},
}};

constexpr int32_t kSlotSize = 56;
constexpr std::array<int32_t, 4> kSlotRowTops = {111, 169, 227, 285};

void Set(RECT& rect, const Box& box) { SetRect(rect, box.left, box.top, box.right, box.bottom); }

template <size_t N>
void SetAll(std::span<RECT> rects, const std::array<Box, N>& boxes) {
  // N comes from the boxes, so rects must hold at least N entries.
  for (size_t i = 0; i < N; ++i) Set(rects[i], boxes[i]);
}

void InitListRects(ShellState& s) {
  SetRect(s.SaveNameRect, 192, 77, 521, 115);
  // Rows touch: row 0 covers y 139 to 161, and 162 already belongs to row 1.
  for (int32_t i = 0; i < kSaveListRows; ++i)
    SetRect(s.SaveLineRects[i], 198, 139 + 23 * i, 515, 162 + 23 * i);
  SetRect(s.ScrollThumbRect, 547, kScrollThumbTop, 579, kScrollThumbTop + 32);
}

// The hand slots step 104 pixels a member, the portraits and bars 103.
void InitPartyPanelRects(ShellState& s) {
  for (int32_t m = 0; m < 4; ++m) {
    // Member m owns indices 2m and 2m + 1, upper slot first; member 1's start at y 127 and 170.
    SetRect(s.HandRects[2 * static_cast<size_t>(m)], 625, 23 + 104 * m, 676, 62 + 104 * m);
    SetRect(s.HandRects[2 * static_cast<size_t>(m) + 1], 625, 66 + 104 * m, 676, 105 + 104 * m);
    SetRect(s.PortraitBarRects[m], 668, 25 + 103 * m, 693, 110 + 103 * m);
    SetRect(s.PortraitRects[m], 707, 19 + 103 * m, 777, 115 + 103 * m);
  }
}

void InitInventoryRects(ShellState& s) {
  for (int16_t slot = 0; slot < kInventorySlots; ++slot) {
    const InventorySlotPlace& p = kInventorySlotPlaces[static_cast<size_t>(slot)];
    SetRect(s.EquipmentRects[slot], p.x, p.y, p.x + p.size, p.y + p.size);
  }
}

void InitShopRects(ShellState& s) {
  for (size_t i = 0; i < kSlotRowTops.size(); ++i) {
    const int32_t top = kSlotRowTops[i];
    // Indices 0 to 3 are the right column, 4 to 7 the left, both top to bottom.
    SetRect(s.SlotColumnRects[i], 502, top, 502 + kSlotSize, top + kSlotSize);
    SetRect(s.SlotColumnRects[i + 4], 154, top, 154 + kSlotSize, top + kSlotSize);
  }
}

}  // namespace

void InitHotspotRects() {
  ShellState& s = g.shell;
  InitListRects(s);
  InitPartyPanelRects(s);
  SetRect(s.ViewRect, 133, 62, 580, 378);
  InitInventoryRects(s);
  SetAll(s.ViewZoneRects, kViewZones);
  InitShopRects(s);
}

void SetRect(RECT& Rect, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  Rect = {Left, Top, Right, Bottom};
}

bool PtInRect(const RECT& Rect, FramePoint Point) {
  return Rect.left <= Point.x && Point.x < Rect.right && Rect.top <= Point.y && Point.y < Rect.bottom;
}

int16_t FirstHit(std::span<const RECT> Rects, FramePoint Point) {
  for (size_t i = 0; i < Rects.size(); ++i) {
    if (PtInRect(Rects[i], Point)) return static_cast<int16_t>(i);
  }
  return -1;
}

FramePoint PointerPoint(float X, float Y) { return {RoundHalfEven<int16_t>(X), RoundHalfEven<int16_t>(Y)}; }
