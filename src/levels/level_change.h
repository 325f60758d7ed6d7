// The level change: puts the level in play away and makes another the level in play.
#pragma once

#include <cstdint>
#include <string>

// name: the level, without folder or extension. NoStateSave 0 first writes the state of the level
// being left to the temp folder; -1 does not (a new or loaded game).
void LoadMap(const std::string& Name, int16_t NoStateSave);
