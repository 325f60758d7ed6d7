// The monsters' behaviour tick.
#pragma once

#include <cstdint>

void UpdateMonsters();
// Wakes the monster (and, on a level that wakes all, every monster).
void ActivateMonster(int16_t Monster);
// Holds the monster for Seconds unless its type is immune.
void ParalyseMonster(int16_t Monster, int32_t Seconds);
