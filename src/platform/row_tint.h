// How the wide loops tint the picture pixels they draw.
#pragma once

#include <cstdint>

// Factors holds the colour's factors for premultiplied pixels (blue, green, red, alpha, each 0 to
// 255), used when Tinted; OpaqueTint when the colour's alpha is 255.
struct RowTint {
  bool Tinted;
  bool OpaqueTint;
  uint16_t Factors[4];
};
