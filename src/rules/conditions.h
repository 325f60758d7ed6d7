// Conditions and timed effects, resting included.
#pragma once

#include <cstdint>

// Ends the party-wide timed effects whose time is up (all of them with ForceEnd -1).
void TickPartySpellTimers(int16_t ForceEnd);
// One step of resting.
void RestTick();
