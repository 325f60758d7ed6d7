// The ranges a member's statistics, skills, resistances and base speed and the spells' levels stay
// in while the game runs. A saved game keeps each statistic, skill and spell level in a byte, and
// the load takes a resistance only where the largest factor of an item bonus still leaves it in 16
// bits and a base speed only where the slowest delay still fits 32; what the rules add or take away
// stops at the ends of these ranges, so every state of play can be saved and loaded again.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int16_t kMostSavedByte = UINT8_MAX;
// Item bonuses multiply a resistance by up to 1.33 into its 16 bits.
inline constexpr int16_t kMostResistance = static_cast<int16_t>(INT16_MAX / 1.33);

// The delay of a member slowed and drunk (three times, then twice) with every worn item's delay
// added must still fit the 32-bit delay.
inline constexpr int32_t kWornDelayItems = 5;
inline constexpr int32_t kSlowestBaseSpeed = INT32_MAX / 6 - kWornDelayItems * INT16_MAX;

// V held to 0 to 255.
inline int16_t WithinSavedByte(int32_t V) {
  return static_cast<int16_t>(std::clamp(V, 0, int32_t{kMostSavedByte}));
}

// V held to -kMostResistance to kMostResistance.
inline int16_t WithinResistanceRange(int32_t V) {
  return static_cast<int16_t>(std::clamp(V, -int32_t{kMostResistance}, int32_t{kMostResistance}));
}

// A statistic or skill raised or lowered by Amount, held to its byte.
inline void AddToStatistic(int16_t& Statistic, int32_t Amount) {
  Statistic = WithinSavedByte(Statistic + Amount);
}

// A resistance raised or lowered by Amount, held to its range.
inline void AddToResistance(int16_t& Resistance, int32_t Amount) {
  Resistance = WithinResistanceRange(Resistance + Amount);
}
