// Visible-cell lists: the slots seen in one direction, cut at the grid's edges, cleared of missing
// cells and thinned by the sides that hide what lies behind them.
#include "engine/visible_cells.h"

#include "engine/directions.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace {

// Offsets from the party's cell of the ten slots, by look direction.
constexpr int16_t kSlotOffsets[4][10] = {
    {-82, -78, -81, -79, -80, -41, -39, -40, -1, 1},
    {82, 78, 81, 79, 80, 41, 39, 40, 1, -1},
    {-78, 82, -38, 42, 2, -39, 41, 1, -40, 40},
    {78, -82, 38, -42, -2, 39, -41, -1, 40, -40},
};

// The edge tests compare rows with it as well, so they rely on the grid having as many rows as
// columns.
constexpr int kLastColumn = kMapColumns - 1;

// Indexes MapCells unchecked, so callers rule out -1 first; only this cell's own side counts, not
// the neighbour's side facing it.
bool Opaque(int16_t cell, int16_t side) {
  const CellSide& s = g.shell.MapCells[cell].Sides[side];
  return s.Wall == -1 || s.Kind == kSideOpaque;
}

void Clear(ViewList& slots, std::initializer_list<int> which) {
  for (int slot : which) slots[slot] = -1;
}

void ClearOutside(ViewList& slots) {
  for (int16_t& cell : slots) {
    if (!OnGrid(cell)) cell = -1;
  }
}

// The slots of a party standing on the grid's edge that it faces: nothing ahead, and a beside
// slot that would wrap into the next row or column.
void CutFacingEdge(ViewList& slots, int column, int row, int16_t look) {
  Clear(slots, {0, 1, 2, 3, 4, 5, 6, 7});
  switch (look) {
    case kNorth:
      if (column == kLastColumn) slots[9] = -1;
      if (column == 0) slots[8] = -1;
      break;
    case kSouth:
      if (column == kLastColumn) slots[8] = -1;
      if (column == 0) slots[9] = -1;
      break;
    case kEast:
      if (row == 0) slots[8] = -1;
      if (row == kLastColumn) slots[9] = -1;
      break;
    default:
      if (row == 0) slots[9] = -1;
      if (row == kLastColumn) slots[8] = -1;
      break;
  }
}

// Cuts the slots that would fall off the grid or wrap into another row or column.
void CutAtEdges(ViewList& slots, int16_t party, int16_t look) {
  const int column = party % kMapColumns;
  const int row = party / kMapColumns;
  const bool facingEdge = (look == kNorth && row == 0) || (look == kSouth && row == kLastColumn) ||
                          (look == kEast && column == kLastColumn) || (look == kWest && column == 0);
  // CutFacingEdge also takes out a beside slot that would wrap or fall off, so returning before
  // ClearOutside leaves no slot outside the grid.
  if (facingEdge) {
    CutFacingEdge(slots, column, row, look);
    return;
  }
  switch (look) {
    case kNorth:
      if (column == 0) {
        Clear(slots, {0, 2, 5, 8});
      } else if (column == kLastColumn) {
        Clear(slots, {1, 3, 6, 9});
      }
      // Two columns aside can wrap and still give a valid number, which ClearOutside cannot
      // notice: at 40 cells a row, cell 238 (row 5, column 38) facing north has slot 1 at 160,
      // which is row 4, column 0.
      if (column == kLastColumn - 1) {
        slots[1] = -1;
      } else if (column == 1) {
        slots[0] = -1;
      }
      break;
    case kSouth:
      if (column == 0) {
        Clear(slots, {1, 3, 6, 9});
      } else if (column == kLastColumn) {
        Clear(slots, {0, 2, 5, 8});
      }
      if (column == kLastColumn - 1) {
        slots[0] = -1;
      } else if (column == 1) {
        slots[1] = -1;
      }
      break;
    case kEast:
      if (column == kLastColumn - 1) Clear(slots, {0, 1, 2, 3, 4});
      break;
    default:
      if (column == 1) Clear(slots, {0, 1, 2, 3, 4});
      break;
  }
  ClearOutside(slots);
}

// Needs the edge cuts done first: a number off the grid other than -1 would index outside
// MapCells.
void ClearMissingCells(ViewList& slots) {
  for (int16_t& cell : slots) {
    if (cell != -1 && g.shell.MapCells[cell].Exists == 0) cell = -1;
  }
}

bool Seen(const ViewList& s, int slot) { return s[slot] != -1; }
// Testing Seen first keeps an empty slot's -1 from being used as an index.
bool OpaqueAt(const ViewList& s, int slot, int16_t side) { return Seen(s, slot) && Opaque(s[slot], side); }

// The order of these tests matters: each sees what the earlier ones hid.
void Occlude(ViewList& s, int16_t party, int16_t d, int16_t l, int16_t r) {
  if (Opaque(party, l)) {
    s[8] = -1;
    // The cell ahead on the left can show past the left side or past the front, so here only both
    // together hide it.
    if (Opaque(party, d)) s[5] = -1;
  }
  if (Opaque(party, r)) {
    s[9] = -1;
    if (Opaque(party, d)) s[6] = -1;
  }
  if (Opaque(party, d)) Clear(s, {7, 4});
  // The outer far slots need both the nearer slot and the inner far one: slot 1 goes when 6 or 3
  // is empty, slot 0 when 5 or 2 is.
  if (!Seen(s, 6)) s[1] = -1;
  if (!Seen(s, 5)) s[0] = -1;
  if (!Seen(s, 7)) s[4] = -1;
  if (!Seen(s, 3)) s[1] = -1;
  if (!Seen(s, 2)) s[0] = -1;
  // Slot 1 was already tested against slot 6, so hiding 6 here does not by itself take 1 along;
  // the last tests do when slot 7 is empty too.
  if (OpaqueAt(s, 9, d)) s[6] = -1;
  if (OpaqueAt(s, 8, d)) s[5] = -1;
  if (Seen(s, 7)) {
    const int16_t c7 = s[7];
    if (Opaque(c7, d)) {
      // An opaque front on slot 7 hides slot 4 outright, but 2 and 3 only together with the side
      // towards them.
      s[4] = -1;
      if (Opaque(c7, l)) s[2] = -1;
      if (Opaque(c7, r)) s[3] = -1;
    }
    if (Opaque(c7, l)) Clear(s, {5, 0});
    if (Opaque(c7, r)) Clear(s, {6, 1});
  }
  if (OpaqueAt(s, 6, d)) Clear(s, {3, 1});
  if (OpaqueAt(s, 5, d)) Clear(s, {2, 0});
  if (Seen(s, 4)) {
    const int16_t c4 = s[4];
    if (Opaque(c4, l)) Clear(s, {2, 0});
    if (Opaque(c4, r)) Clear(s, {3, 1});
  }
  if (OpaqueAt(s, 3, r)) s[1] = -1;
  if (OpaqueAt(s, 2, l)) s[0] = -1;
  if (!Seen(s, 7) && !Seen(s, 6)) Clear(s, {3, 1});
  if (!Seen(s, 7) && !Seen(s, 5)) Clear(s, {2, 0});
}

ViewList* ListNumbered(int16_t list) {
  switch (list) {
    case 0:
      return &g.engine.ViewCells;
    case 1:
      return &g.engine.ViewCellsLeft;
    case 2:
      return &g.engine.ViewCellsRight;
    case 3:
      return &g.engine.ViewCellsBack;
    default:
      return nullptr;
  }
}

}  // namespace

void ComputeVisibleCells(int16_t LookDirection, int16_t List) {
  const int16_t party = g.engine.PartyCell;
  const int16_t d = LookDirection;
  ViewList slots{};
  // LookDirection must be 0 to 3 to index the table. With direction 0 and the party on cell 405,
  // slot 7 (ahead) is 365 and slot 8 (left) is 404.
  for (int slot = 0; slot < 10; ++slot) slots[slot] = static_cast<int16_t>(party + kSlotOffsets[d][slot]);
  CutAtEdges(slots, party, d);
  ClearMissingCells(slots);
  Occlude(slots, party, d, LeftOfDirection(d), RightOfDirection(d));

  ViewList* target = ListNumbered(List);
  if (target == nullptr) return;
  *target = slots;
  if (List != 0) return;
  for (int16_t cell : slots) {
    if (cell != -1) g.shell.MapCells[cell].Explored = -1;
  }
  // No slot has offset 0, so the party's own cell is marked separately.
  g.shell.MapCells[party].Explored = -1;
}

// Left and right come from stored directions while back is derived from PartyFacing, so all three
// fields must agree before the call.
void RefreshViewLists() {
  const EngineState& e = g.engine;
  ComputeVisibleCells(e.PartyFacing, 0);
  ComputeVisibleCells(e.PartyLeftDirection, 1);
  ComputeVisibleCells(e.PartyRightDirection, 2);
  ComputeVisibleCells(OppositeDirection(e.PartyFacing), 3);
}
