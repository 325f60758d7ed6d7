// Timed story events and the story state.
#pragma once

#include <cstdint>

// Appends an event that fires DelayMs after now; KeepOnLevelChange 0 drops it at the next level.
void ScheduleTimedEvent(int16_t EventId, int16_t DelayMs, int16_t KeepOnLevelChange);
// Once a frame while the world clock runs: fires and removes every event whose delay has passed.
// An event that opens a dialogue waits while a dialogue or a transition runs.
void RunTimedEvents();
// Moves the last event into place Index and shortens the list.
void RemoveTimedEvent(int16_t Index);
// Removes the events that belong to the level being left.
void DropMapTimedEvents();
// The story step of event EventId: mostly a dialogue over the view.
void RunTimedStoryEvent(int16_t EventId);
// After loading: the quest of flag 57 is done once no monster of type 23 is left on the level.
void CheckQuestMonstersGone();
// Empties the diary and sets every story flag to 0.
void ResetStoryState();
