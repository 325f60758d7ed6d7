// Doors, levers, wall sides and alcoves.
#pragma once

#include <cstdint>

// Closes every waiting door whose doorway is free.
void RetryPendingDoorCloses();
// Opens the door object, or closes it (queued while its doorway is occupied).
void ToggleDoor(int16_t Cell, int16_t Side, int16_t Object);
