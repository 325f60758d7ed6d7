// What the timed story events do, and the story state.
#pragma once

#include <cstdint>

// Once a frame while the world clock runs: fires and removes every event whose delay has passed.
// An event that opens a dialogue waits while a dialogue or a transition runs.
void RunTimedEvents();
// The story step of event EventId: mostly a dialogue over the view.
void RunTimedStoryEvent(int16_t EventId);
// After loading: the quest of flag 57 is done once no monster of type 23 is left on the level.
void CheckQuestMonstersGone();
// Empties the diary and sets every story flag to 0.
void ResetStoryState();
