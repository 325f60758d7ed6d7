// The party's place on the grid and its facing, and the six moves it makes.
#pragma once

#include <cstdint>

enum MoveAction : int16_t {
  kMoveForward = 0,
  kTurnLeft = 1,
  kTurnRight = 2,
  kMoveBack = 3,
  kSidestepLeft = 4,
  kSidestepRight = 5,
};

// The cell of a position in units of 15 per cell.
int16_t CellIndexFromPosition(int16_t X, int16_t Y);
// Mirrors the backdrop: anchored at the view's left edge with scale 1, or at its right edge with
// scale -1.
void FlipViewBackground();
// Faces the party in Facing with the directions on its left and right and the floor quarters as
// it sees them.
void SetPartyFacing(int16_t Facing);
// Puts the party on Cell, at the cell's position, facing Facing: the one way the game, a level's
// entry and a transition place it. What the party sees and can click is rebuilt by the caller
// (RefreshViewLists, BuildWallHotspots) once the level in play is the cell's.
void PlacePartyAt(int16_t Cell, int16_t Facing);
