// What a replay script can do to the game directly: enter play on a level's cell.
#pragma once

#include <cstdint>
#include <string>

// Loads Level, puts the party on Cell facing Facing (0 north, 1 south, 2 east, 3 west) and shows
// play, as the start of a new game does.
void EnterPlay(const std::string& Level, int16_t Cell, int16_t Facing);
