// Doors, levers, wall sides and alcoves.
#pragma once

#include <cstdint>

// Closes every waiting door whose doorway is free.
void RetryPendingDoorCloses();
// Opens the door object, or closes it (queued while its doorway is occupied).
void ToggleDoor(int16_t Cell, int16_t Side, int16_t Object);

// Sets the object's state (its frame) and plays that state's sound at the cell while it is visible.
void SetWallObjectState(int16_t Cell, int16_t Side, int16_t Object, int16_t State);
// The end of a wall animation: with Tag -1 a door's sides become open (Mode 1) or closed (Mode 2).
void FinishWallAnimation(int16_t Cell, int16_t Side, int16_t Object, int16_t Mode, int16_t Extra,
                         int16_t Tag);
// Sets the door side (and the far face of a door with two faces) open (Mode 1) or closed (Mode 2).
void SetDoorPassability(int16_t Cell, int16_t Side, int16_t Mode);
