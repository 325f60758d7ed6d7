// Timed story events and the story state.
#pragma once

#include <cstdint>

void RunTimedEvents();
// Appends an event that fires DelayMs after now; KeepOnLevelChange 0 drops it at the next level.
void ScheduleTimedEvent(int16_t EventId, int16_t DelayMs, int16_t KeepOnLevelChange);
// Removes the events that belong to the level being left.
void DropMapTimedEvents();
// Empties the diary and sets every story flag to 0.
void ResetStoryState();
