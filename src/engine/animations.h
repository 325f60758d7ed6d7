// Scenery and wall animations.
#pragma once

#include <cstdint>

void TickAnimations();
// Kind 0 animates wall object ObjectIndex of side Side; any other kind the cell's scenery. Mode 0
// loops, 1 runs once forward, 2 once backward. Nothing when that object already animates.
void StartAnimation(int16_t Cell, int16_t Kind, int16_t Side, int16_t ObjectIndex, int16_t Mode, int16_t Tag);
