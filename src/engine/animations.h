// Scenery and wall animations: one frame step every 120 ms, looping, once forward or once back.
#pragma once

#include <cstdint>

#include "world/animation.h"

// Appends an animation of wall object ObjectIndex on side Side of Cell (Kind 0), or of the cell's
// scenery (Kind 1, side and object 0); Mode 0 loops, 1 runs once forward, 2 once back. Nothing
// when one for the same cell, side and object runs already. Steps every due animation at once.
void StartAnimation(int16_t Cell, int16_t Kind, int16_t Side, int16_t ObjectIndex, int16_t Mode, int16_t Tag);
// One pass over the running animations.
void TickAnimations();
// Takes animation Index out by moving the last one into its place.
void RemoveAnimation(int16_t Index);
