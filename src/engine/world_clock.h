// The world clock: freezing records the moment, resuming shifts every running time stamp by the
// frozen span so that frozen time does not count.
#pragma once

// Stops the world clock. A freeze while already frozen keeps the first moment, so nested freezes
// (a shop opened from a dialogue, a spell cast during a shake) never turn frozen time into world time.
void FreezeGameClock();
// Shifts the running stamps of the party, the monsters, the projectiles, the animations, the timed
// events and the level entry by the frozen span, and lets the clock run again.
void ResumeGameClock();
