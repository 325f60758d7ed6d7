// Levels and the party's place built in code for tests: cells by column and row, open areas and
// walls, and the party placed as the game places it, with the lists of what it sees.
#pragma once

#include <cstdint>

#include "engine/party_place.h"
#include "engine/visible_cells.h"
#include "world/level_model.h"
#include "world/world.h"

namespace level_builder {

inline int16_t Cell(int column, int row) { return static_cast<int16_t>(column + kMapColumns * row); }
inline MapCell& At(int16_t cell) { return g.shell.MapCells[cell]; }
inline CellSide& SideOf(int16_t cell, int16_t side) { return At(cell).Sides[side]; }

// Makes every cell of the rectangle part of the level.
inline void OpenArea(int column0, int row0, int column1, int row1) {
  for (int r = row0; r <= row1; ++r) {
    for (int c = column0; c <= column1; ++c) At(Cell(c, r)).Exists = -1;
  }
}
inline void OpenLevel() { OpenArea(0, 0, kMapColumns - 1, kMapCellCount / kMapColumns - 1); }

inline void Wall(int16_t cell, int16_t side) { SideOf(cell, side).Wall = -1; }
// Walls on all four sides of the cell.
inline void WallIn(int16_t cell) {
  for (CellSide& side : At(cell).Sides) side.Wall = -1;
}

// Puts the party on the cell facing Facing, with the lists of the cells it sees.
inline void PlaceParty(int16_t cell, int16_t facing) {
  PlacePartyAt(cell, facing);
  RefreshViewLists();
}

}  // namespace level_builder
