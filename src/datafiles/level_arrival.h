// Level arrival: items that fell from another level, and the spawn points of the level in play.
#pragma once

#include <cstdint>
#include <string>

#include "world/arrival_records.h"

// Puts the fallen items addressed to the level just loaded on their cells and drops them from the
// list.
void DeliverFallenItems();
// Registers a spawn point for a cell of kind 9 whose label (already read) names the monster type.
// Throws ReadError when the label names no monster type.
void AddSpawnPoint(int16_t cell);
