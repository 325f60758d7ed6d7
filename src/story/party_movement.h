// The party's six moves on the grid: steps forward and back, sidesteps and quarter turns, with
// their refusals and what a step sets off on the cells it leaves and enters.
#pragma once

#include <cstdint>

#include "engine/party_place.h"

// Performs Action, or refuses a step blocked by a monster or a side of the party's cell with the
// notice text 62; with fluent crossing on it draws its zoom or slide frames itself.
void MoveParty(int16_t Action);
