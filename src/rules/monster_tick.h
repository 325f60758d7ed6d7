// The monsters' behaviour tick: timers, regeneration, paralysis and fright, awareness of the party,
// each monster's action at its own pace, the death of monsters with their loot, and the spawner.
#pragma once

#include <cstdint>

// Once a frame in play while the world clock runs, and every frame while the party rests.
void UpdateMonsters();
// Lets the monster notice the party, or give up hunting it.
void UpdateMonsterAwareness(int16_t Monster);
// Wakes the monster and makes it hunt (on a level that wakes all, every monster wakes).
void ActivateMonster(int16_t Monster);
// The monster flees for Seconds and hunts afterwards, unless its type cannot be frightened.
void FrightenMonster(int16_t Monster, int32_t Seconds);
// Holds the monster for Seconds unless its type is immune.
void ParalyseMonster(int16_t Monster, int32_t Seconds);
// Now and then one of the monster's idle sounds, at its cell.
void PlayMonsterAmbientSound(int16_t Monster);
