// Doors, levers and wall sides.
#pragma once

#include <cstdint>

// Closes every waiting door whose doorway is free.
void RetryPendingDoorCloses();
// Takes entry Index off the waiting doors; the last entry moves into its place.
void RemovePendingDoorClose(int16_t Index);
// The wall object of a door side that holds the door's state (0 shut, 1 open); object 0 is its leaf.
constexpr int16_t kDoorStateObject = 2;

// Opens the door whose state object is Object, or closes it (queued while its doorway is
// occupied; toggling a queued door again cancels the wait and leaves it open).
void ToggleDoor(int16_t Cell, int16_t Side, int16_t Object);
// Switches a lever or other object between state 0 and 1: -1 when it is now on, 0 when now off.
int16_t ToggleWallObject(int16_t Cell, int16_t Side, int16_t Object);
// -1 when the three are the wall object of the last click that reached the level's reactions.
int16_t IsClickedWallObject(int16_t Cell, int16_t Side, int16_t Object);
// State 0 takes the wall face and its objects away; any other state puts them back.
void SetWallSideState(int16_t Cell, int16_t Side, int16_t State);

// Sets the object's state (its frame) and plays that state's sound at the cell while it is visible.
void SetWallObjectState(int16_t Cell, int16_t Side, int16_t Object, int16_t State);
// The end of a wall animation: with Tag -1 a door's sides become open (Mode 1) or closed (Mode 2).
void FinishWallAnimation(int16_t Cell, int16_t Side, int16_t Object, int16_t Mode, int16_t Extra,
                         int16_t Tag);
// Sets the door side (and the far face of a door with two faces) open (Mode 1) or closed (Mode 2).
void SetDoorPassability(int16_t Cell, int16_t Side, int16_t Mode);
