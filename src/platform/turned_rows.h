// The tight loops of a turned picture's frame rows, in the processor's widest vector instructions
// that the canvas may use: the canvas settles which frame pixels of each row hit the cell, and hands
// the runs of a picture over together, with where each run's source points start and how they all
// move.
#pragma once

#include <cstdint>

// The widest frame's row: no run is longer.
constexpr int kLongestTurnedRun = 4096;

// A run of a frame row whose every pixel reads inside the picture, from source point (U, V) on.
// Source coordinates are 32.32 fixed point.
struct TurnedRun {
  uint32_t* Out;
  int Count;
  int64_t U, V;
};

// Runs of one turned picture, whose source points all move by StepU, StepV from one frame pixel to
// the next.
struct TurnedRuns {
  const TurnedRun* Runs;
  int Count;
  const uint32_t* Pixels;  // the picture's, Stride pixels a row
  uint32_t Stride;
  int64_t StepU, StepV;
};

// How the runs' pixels are drawn: Tint holds the colour's factors for premultiplied pixels (blue,
// green, red, alpha, each 0 to 255), used when Tinted; OpaqueTint when the colour's alpha is 255.
struct RowTint {
  bool Tinted;
  bool OpaqueTint;
  uint16_t Factors[4];
};

// Draw the runs eight pixels at a time where the processor has AVX2, or sixteen where it has
// AVX-512, with the same arithmetic and so the same pixels as the canvas's baseline loops.
void DrawTurnedRunsAvx2(const TurnedRuns& runs, const RowTint& tint);
void DrawTurnedRunsAvx512(const TurnedRuns& runs, const RowTint& tint);
