// How much gold the party can hold: as much as the rules can still add their largest gain to.
#pragma once

#include <cstdint>

// The largest single gain is a sale: a 16-bit base price less a markup of down to -327.68 times it
// (a 16-bit percentage), three quarters of that and a fifth more for the trader, below 9,700,000;
// a find of coins (below 32,768) and the starting purses bring less. A negative price takes as much.
inline constexpr int32_t kLargestGoldGain = 10'000'000;
inline constexpr int32_t kMostPartyGold = INT32_MAX - kLargestGoldGain;
