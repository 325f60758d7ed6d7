// The one place where the rules' arithmetic on a 16-bit value does not simply go on: at the ends of
// its 16 bits, where the field itself would overflow, it stops. Everywhere inside them the value is
// exactly what the rule gives; play never holds a value to the narrower field a saved game keeps it
// in (the save writer does that).
#pragma once

#include <cstdint>

#include "core/numeric.h"

// V rounded (halves to even) wherever it fits 16 bits, the nearest end of them where it would not.
inline int16_t Within16Bits(double V) { return RoundHalfEvenClamped<int16_t>(V); }

// Field raised (or lowered, for a negative Amount) by Amount, stopping only at its 16 bits' ends.
inline void AddWithin16Bits(int16_t& Field, int32_t Amount) { Field = Within16Bits(int32_t{Field} + Amount); }
