// Floor, alcove and falling items.
#pragma once

#include <cstdint>

// -1 when the item was placed (or sent down a pit), 0 when the cell refused it.
int16_t DropItemOnFloor(int16_t Cell, int16_t Spot, int16_t Item, int16_t AllowKind4);
// Removes every -1 entry: ListKind 0 the alcove of side Side of cell Index, 1 the floor of cell
// Index, 2 the carried items of monster Index.
void PurgeRemovedItems(int16_t ListKind, int16_t Index, int16_t Side);
// Lands every thrown item still flying and empties the projectile list.
void LandFlyingItems();
// What a flying object does at the edge of its cell: 0 it crossed into the next cell, -1 it came
// to rest (a thrown item then lies on a floor).
int16_t LandFlyingObject(int16_t Object);
// The floor quarter where the item of flying object Object comes down: in the half it flew towards
// with FarHalf -1, in the half it came from otherwise.
int16_t ChooseLandingSpot(int16_t Object, int16_t FarHalf);
