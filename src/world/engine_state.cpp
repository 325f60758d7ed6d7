// The engine state's resets and its share of the world clock's shift.
#include "world/engine_state.h"

#include "core/numeric.h"
#include "core/upper_list.h"

void EngineState::ResetForNewGame() {
  ViewOffsetY = 0;
  ClearUpperList(TimedEvents, TimedEventsUpper);
}

void EngineState::ShiftTicks(int32_t span) {
  for (int i = 0; i <= ProjectilesUpper; ++i) ShiftTick(Projectiles[i].LastStep, span);
  for (int i = 0; i <= TimedEventsUpper; ++i) ShiftTick(TimedEvents[i].StartTick, span);
}
