// Pressure plates of the levels.
#pragma once

#include <cstdint>
#include <string>

#include "world/story_requests.h"

namespace story {
// The answer to UpdatePlateFromItems (world/story_requests.h).
void UpdatePlateFromItems(int16_t Cell, int16_t Threshold);
}  // namespace story

// Lets the plate on Cell, if the level has one there, react to the party having left it.
void CheckPlateOnLeave(int16_t Cell);
// Presses (Released 0) or releases a plate; a change sounds and runs the level's reactions.
void SetPlateState(int16_t Cell, int16_t Released);
// The number of floor items that hold a plate down, from its label; 0 when it names none.
int16_t PlateThreshold(const std::string& Label);
