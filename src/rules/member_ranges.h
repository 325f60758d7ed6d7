// The slowest base speed a member may have: the load refuses a saved game, and a character file, with
// a slower one.
#pragma once

#include <cstdint>

// The delay of a member slowed and drunk (three times, then twice) with every worn item's delay
// added must still fit the 32-bit delay.
inline constexpr int32_t kWornDelayItems = 5;
inline constexpr int32_t kSlowestBaseSpeed = INT32_MAX / 6 - kWornDelayItems * INT16_MAX;
