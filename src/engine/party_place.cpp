// The party's position and turn tables.
#include "engine/party_place.h"

#include <array>

#include "core/numeric.h"
#include "engine/directions.h"
#include "world/view_area.h"
#include "world/world.h"

namespace {

// The floor quarters at the far-left, far-right, near-left and near-right place, by facing.
constexpr std::array<std::array<int16_t, 4>, 4> kQuadrantMaps = {{
    {0, 1, 2, 3},
    {3, 2, 1, 0},
    {1, 3, 0, 2},
    {2, 0, 3, 1},
}};

}  // namespace

// Rounds to the nearest cell instead of cutting off: with 15 units per cell, X 37 (2.47) is column
// 2 and X 38 (2.53) is column 3.
int16_t CellIndexFromPosition(int16_t X, int16_t Y) {
  const auto column = RoundHalfEven<int16_t>(X / static_cast<double>(kUnitsPerCell));
  const auto row = RoundHalfEven<int16_t>(Y / static_cast<double>(kUnitsPerCell));
  return RoundHalfEven<int16_t>(column + static_cast<double>(kMapColumns) * row);
}

void FlipViewBackground() {
  LevelLists& e = g.level;
  // The anchor alone decides the side while the scale only changes sign, so the two must start out
  // matched; a second call restores both.
  e.BackdropAnchorX = e.BackdropAnchorX == kViewArea.X ? kViewArea.Right() : kViewArea.X;
  e.BackdropScaleX = -e.BackdropScaleX;
}

void PlacePartyAt(int16_t Cell, int16_t Facing) {
  EngineState& e = g.engine;
  e.PartyCell = Cell;
  // The remainder is the column and the quotient the row, which CellIndexFromPosition turns back
  // into the same cell.
  e.PartyPosX = static_cast<int16_t>(Cell % kMapColumns * kUnitsPerCell);
  e.PartyPosY = static_cast<int16_t>(Cell / kMapColumns * kUnitsPerCell);
  SetPartyFacing(Facing);
}

// Facing indexes the quadrant table unchecked, so it must be 0 to 3.
void SetPartyFacing(int16_t Facing) {
  EngineState& e = g.engine;
  e.PartyFacing = Facing;
  e.PartyLeftDirection = LeftOfDirection(Facing);
  e.PartyRightDirection = RightOfDirection(Facing);
  e.QuadrantMap = kQuadrantMaps[Facing];
}
