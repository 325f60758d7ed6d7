// The engine state's resets and its share of the world clock's shift.
#include "engine/state.h"

#include "core/numeric.h"

void EngineState::ResetForNewGame() { ViewOffsetY = 0; }

void EngineState::ClearLevel() {
  Animations.clear();
  AnimationsUpper = -1;
}

void EngineState::ShiftTicks(int32_t span) {
  for (int i = 0; i <= ProjectilesUpper; ++i) ShiftTick(Projectiles[i].LastStep, span);
  for (int i = 0; i <= AnimationsUpper; ++i) ShiftTick(Animations[i].LastStepTick, span);
}
