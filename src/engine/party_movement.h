// The party's six moves on the grid: steps forward and back, sidesteps and quarter turns, with
// their refusals and the state that follows the party's place.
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

// Performs Action, or refuses a step blocked by a monster or a side of the party's cell with the
// notice text 62; with fluent crossing on it draws its zoom or slide frames itself.
void MoveParty(int16_t Action);
// The cell of a position in units of 15 per cell.
int16_t CellIndexFromPosition(int16_t X, int16_t Y);
// Mirrors the backdrop: anchor 102 and scale 1, or anchor 608 and scale -1.
void FlipViewBackground();
// Faces the party in Facing with the directions on its left and right and the floor quarters as
// it sees them.
void SetPartyFacing(int16_t Facing);
// Puts the party on Cell, at the cell's position, facing Facing: the one way the game, a level's
// entry and a transition place it. What the party sees and can click is rebuilt by the caller
// (RefreshViewLists, BuildWallHotspots) once the level in play is the cell's.
void PlacePartyAt(int16_t Cell, int16_t Facing);
