// Directions on the grid and as the party sees them: 0 north, 1 south, 2 east, 3 west.
#pragma once

#include <cstdint>

enum Direction : int16_t { kNorth = 0, kSouth = 1, kEast = 2, kWest = 3 };

// North and south swap, east and west swap.
int16_t OppositeDirection(int16_t Direction);
// The direction on the left of one looking in Direction, and on its right.
int16_t LeftOfDirection(int16_t Direction);
int16_t RightOfDirection(int16_t Direction);
// Direction as the party sees it for PartyFacing: 0 ahead, 1 right, 2 behind, 3 left.
int16_t MapDirectionByFacing(int16_t Direction);
// The cell next to Cell in Direction, or -1 when that step leaves the 40 by 40 grid, including a
// step east or west that would wrap into the next row: off the grid counts as a wall.
int16_t NeighbourCell(int16_t Cell, int16_t Direction);
