// Sound effects and the level's sound sources.
#pragma once

#include <cstdint>

// Stops and frees every level sound; KeepLevelList 0 also empties both lists of level sounds.
void ClearAmbientSounds(int16_t KeepLevelList);
// Loads the level's sounds and starts the looping ones.
void RestartAmbientSounds();
