// The tight loops of a turned picture's frame rows, in the processor's widest vector instructions
// that the canvas may use: the canvas works out where the rows cross the picture (TurnedRows), and
// the loops find each row's run of pixels that read inside it and draw the runs a batch at a time,
// with where each run's source points start and how they all move.
#pragma once

#include <cstdint>

#include "platform/row_tint.h"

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

// Where each frame row of a turned picture crosses it. On a row, each source coordinate the run
// keeps to is X = At + k * Step at the k-th column from the bound's left edge, and At moves by a
// fixed amount from row to row, in 32.32 fixed point. Where Step is not 0, the run starts at the
// least k with X at or past its range's near edge and ends at the least k past the far one; each
// such edge is the least k with k * |Step| above some Y that also moves by a fixed amount from row
// to row. An edge keeps Y's floor quotient and remainder by |Step|: the least k is the quotient
// plus one, and a row costs additions. The edges of four coordinates go side by side, the starts
// first; an unused start lies far left of the bound and an unused end far right.
struct RunEdges {
  static constexpr int kCount = 8;
  static constexpr int kStarts = kCount / 2;
  alignas(64) int64_t Quotient[kCount];
  alignas(64) int64_t Remainder[kCount];
  alignas(64) int64_t StepQuotient[kCount];
  alignas(64) int64_t StepRemainder[kCount];
  alignas(64) int64_t Divisor[kCount];
};

// The frame rows of a turned picture's bound, and where each crosses the picture.
struct TurnedRows {
  uint32_t* Frame;  // the bound's top left pixel
  int Pitch;        // frame pixels from a row to the next
  int Rows, Width;  // the bound's
  const uint32_t* Pixels;
  uint32_t Stride;
  // The source point of the bound's top left pixel, how it moves from a pixel to the next along a
  // row, and from a row to the next.
  int64_t U, V, StepU, StepV, UPerRow, VPerRow;
  RunEdges Edges;
};

// Draw the rows' runs eight pixels at a time where the processor has AVX2, or sixteen where it has
// AVX-512, with the same arithmetic and so the same pixels as the canvas's baseline loops.
void DrawTurnedRowsAvx2(const TurnedRows& rows, const RowTint& tint);
void DrawTurnedRowsAvx512(const TurnedRows& rows, const RowTint& tint);
