// The story state's resets and its share of the world clock's shift.
#include "story/state.h"

#include "core/numeric.h"

void StoryState::ResetForNewGame() {
  PendingDoorCloses.clear();
  PendingDoorClosesUpper = -1;
  TimedEvents.clear();
  TimedEventsUpper = -1;
}

void StoryState::ClearLevel() {
  PendingDoorCloses.clear();
  PendingDoorClosesUpper = -1;
}

void StoryState::ShiftTicks(int32_t span) {
  for (int i = 0; i <= TimedEventsUpper; ++i) ShiftTick(TimedEvents[i].StartTick, span);
}
