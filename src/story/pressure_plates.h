// Pressure plates of the levels.
#pragma once

#include <cstdint>

// Lets the plate on Cell, if the level has one there, react to the party having left it.
void CheckPlateOnLeave(int16_t Cell);
// Presses the plate of Cell when at least Threshold items lie on its floor, else releases it.
void UpdatePlateFromItems(int16_t Cell, int16_t Threshold);
