// Direction helpers of the grid and of the party's view.
#include "engine/directions.h"

#include <array>

#include "world/level_model.h"
#include "world/world.h"

namespace {

// Turns and views are table lookups on the direction's low two bits, while steps between cells are
// arithmetic on row-by-row cell numbers.
constexpr std::array<int16_t, 4> kOpposite = {kSouth, kNorth, kWest, kEast};
constexpr std::array<int16_t, 4> kLeftOf = {kWest, kEast, kNorth, kSouth};

// Rows: PartyFacing; columns: the direction to map.
constexpr int16_t kByFacing[4][4] = {
    {0, 2, 1, 3},
    {2, 0, 3, 1},
    {3, 1, 0, 2},
    {1, 3, 2, 0},
};

}  // namespace

int16_t OppositeDirection(int16_t Direction) { return kOpposite[Direction & 3]; }
int16_t LeftOfDirection(int16_t Direction) { return kLeftOf[Direction & 3]; }
// Facing north, left is west, and its opposite, east, is the right.
int16_t RightOfDirection(int16_t Direction) { return OppositeDirection(LeftOfDirection(Direction)); }

// With the party facing east (2), south (1) gives row 2, column 1: 1, on the right.
int16_t MapDirectionByFacing(int16_t Direction) { return kByFacing[g.engine.PartyFacing & 3][Direction & 3]; }

int16_t NeighbourCell(int16_t Cell, int16_t Direction) {
  // A -1 from an earlier step stays -1, so steps can be chained.
  if (!OnGrid(Cell)) return -1;
  const int column = Cell % kMapColumns;
  const int row = Cell / kMapColumns;
  switch (Direction) {
    case kNorth:
      return row == 0 ? int16_t{-1} : static_cast<int16_t>(Cell - kMapColumns);
    case kSouth:
      return row == kMapColumns - 1 ? int16_t{-1} : static_cast<int16_t>(Cell + kMapColumns);
    case kEast:
      // Cell 79 is column 39 of row 1; adding 1 would land on cell 80, the start of row 2.
      return column == kMapColumns - 1 ? int16_t{-1} : static_cast<int16_t>(Cell + 1);
    case kWest:
      return column == 0 ? int16_t{-1} : static_cast<int16_t>(Cell - 1);
    default:
      return -1;
  }
}
