// What certain levels of the story attach to a monster's removal, activation and death.
#pragma once

#include <cstdint>

// Runs the level's reaction to monster Monster leaving the level (it is still in its slot).
void RunMonsterRemovalHooks(int16_t Monster);
// Runs the level's reaction to the first waking of monster Monster; true when that reaction
// replaces the waking itself.
bool RunMonsterActivationHook(int16_t Monster);
// Runs what waking any monster does on the level, after the monster woke.
void RunMonsterWakeEffects();
// True for the monster whose death the story turns into a scene: it gives no experience and
// drops nothing.
bool IsSceneMonster(int16_t Type);
// Starts that scene where the party stands.
void StartSceneMonsterDeath();
