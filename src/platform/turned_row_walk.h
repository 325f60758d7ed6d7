// Each frame row's run of a turned picture, found row by row from the edges of TurnedRows and
// handed over a batch at a time, so that what all runs share is set up once per batch. Written once
// for every instruction set: the file that includes this one defines VELMORATH_WIDE as the
// attributes of the set its loops are compiled for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/turned_rows.h"

#ifndef VELMORATH_WIDE
#error "define VELMORATH_WIDE as the attributes of the instruction set being compiled"
#endif

namespace turned_row_walk {

// Runs go to the loops this many at a time.
constexpr int kBatch = 64;

template <class Context, void (*kDraw)(const TurnedRuns&, const Context&)>
VELMORATH_WIDE void WalkTurnedRows(const TurnedRows& rows, const Context& context) {
  using EdgeLanes = int64_t __attribute__((vector_size(sizeof(int64_t) * RunEdges::kCount)));
  static_assert(RunEdges::kCount == 8);
  const RunEdges& edges = rows.Edges;
  EdgeLanes quotient, remainder, stepQuotient, stepRemainder, divisor;
  std::memcpy(&quotient, edges.Quotient, sizeof quotient);
  std::memcpy(&remainder, edges.Remainder, sizeof remainder);
  std::memcpy(&stepQuotient, edges.StepQuotient, sizeof stepQuotient);
  std::memcpy(&stepRemainder, edges.StepRemainder, sizeof stepRemainder);
  std::memcpy(&divisor, edges.Divisor, sizeof divisor);
  // The ends' lanes are negated, so that one greatest of each half gives the run's start and end.
  const EdgeLanes ends = {0, 0, 0, 0, -1, -1, -1, -1};
  TurnedRun batch[kBatch];
  TurnedRuns runs{batch, 0, rows.Pixels, rows.Stride, rows.StepU, rows.StepV};
  int count = 0;
  int64_t u = rows.U, v = rows.V;
  uint32_t* row = rows.Frame;
  for (int j = 0; j < rows.Rows; ++j, row += rows.Pitch) {
    EdgeLanes least = ((quotient + 1) ^ ends) - ends;
    EdgeLanes other = __builtin_shufflevector(least, least, 1, 0, 3, 2, 5, 4, 7, 6);
    least = least > other ? least : other;
    other = __builtin_shufflevector(least, least, 2, 3, 0, 1, 6, 7, 4, 5);
    least = least > other ? least : other;
    const int64_t first = std::max<int64_t>(least[0], 0);
    const int64_t end = std::min<int64_t>(-least[RunEdges::kStarts], rows.Width);
    if (first < end) {
      batch[count++] = {row + first, static_cast<int>(end - first), u + first * rows.StepU,
                        v + first * rows.StepV};
      if (count == kBatch) {
        runs.Count = count;
        kDraw(runs, context);
        count = 0;
      }
    }
    quotient += stepQuotient;
    remainder += stepRemainder;
    // Taken about every other row in no foreseeable order: kept free of a branch.
    const EdgeLanes wraps = remainder >= divisor;
    remainder -= wraps & divisor;
    quotient -= wraps;
    u += rows.UPerRow;
    v += rows.VPerRow;
  }
  if (count > 0) {
    runs.Count = count;
    kDraw(runs, context);
  }
}

}  // namespace turned_row_walk
