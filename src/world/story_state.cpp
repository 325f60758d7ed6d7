// The story state's resets and its share of the world clock's shift.
#include "world/story_state.h"

#include "core/numeric.h"
#include "core/upper_list.h"

void StoryState::ResetForNewGame() {
  ClearUpperList(PendingDoorCloses, PendingDoorClosesUpper);
  ClearUpperList(TimedEvents, TimedEventsUpper);
}

void StoryState::ClearLevel() { ClearUpperList(PendingDoorCloses, PendingDoorClosesUpper); }

void StoryState::ShiftTicks(int32_t span) {
  for (int i = 0; i <= TimedEventsUpper; ++i) ShiftTick(TimedEvents[i].StartTick, span);
}
