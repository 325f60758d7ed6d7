// The story's answers to clicks on wall objects.
#pragma once

#include <cstdint>

// Runs the level's reaction to wall object Object on side Side of Cell; a thrown item that stops at
// a side of kind 8 calls it with Object 0.
void HandleWallObjectClick(int16_t Cell, int16_t Side, int16_t Object);
