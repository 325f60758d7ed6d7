// Do-nothing stand-ins for the engine procedures that are not built yet; each goes when its unit lands.
#include "engine/animations.h"
#include "engine/level_sounds.h"
#include "engine/projectile_flight.h"
#include "engine/view.h"

void TickAnimations() {}
void PlayAmbientSounds() {}
void DrawView() {}
void UpdateProjectiles() {}
void StartAnimation(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
