// The tight loop of a turned picture's frame row, in the processor's widest vector instructions
// that the canvas may use: the canvas settles which frame pixels of a row hit the cell, and hands
// each such run over with where its source points start and how they move.
#pragma once

#include <cstdint>

// A run of a frame row whose every pixel reads inside the picture. Source coordinates are 32.32
// fixed point and move by StepU, StepV from one frame pixel to the next.
struct TurnedRow {
  uint32_t* Out;
  int Count;
  const uint32_t* Pixels;  // the picture's, Stride pixels a row
  uint32_t Stride;
  int64_t U, StepU, V, StepV;
};

// How the run's pixels are drawn: Tint holds the colour's factors for premultiplied pixels (blue,
// green, red, alpha, each 0 to 255), used when Tinted; OpaqueTint when the colour's alpha is 255.
struct RowTint {
  bool Tinted;
  bool OpaqueTint;
  uint16_t Factors[4];
};

// Whether this processor has AVX2; only then may DrawTurnedRowAvx2 run.
bool HasAvx2();

// Draws the run eight pixels at a time, with the same arithmetic and so the same pixels as the
// canvas's baseline loops.
void DrawTurnedRowAvx2(const TurnedRow& row, const RowTint& tint);
