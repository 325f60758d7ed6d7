// The queue of timed story events, kept in the story state and saved with the game.
#pragma once

#include <cstdint>

// Appends an event that fires DelayMs after now; KeepOnLevelChange 0 drops it at the next level.
void ScheduleTimedEvent(int16_t EventId, int16_t DelayMs, int16_t KeepOnLevelChange);
// Moves the last event into place Index and shortens the list.
void RemoveTimedEvent(int16_t Index);
// Removes the events that belong to the level being left.
void DropMapTimedEvents();
