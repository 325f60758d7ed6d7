// Turned rows' runs sixteen pixels at a time with AVX-512, compiled for that instruction set function by
// function so that the rest of the program keeps to the baseline and runs everywhere.
#include "platform/turned_rows.h"

#include "platform/avx512_lanes.h"

#define VELMORATH_WIDE VELMORATH_AVX512
#include "platform/turned_row_walk.h"
#include "platform/turned_rows_wide.h"

__attribute__((target("avx512f,avx512bw"))) void DrawTurnedRowsAvx512(const TurnedRows& rows,
                                                                      const RowTint& tint) {
  turned_row_walk::WalkTurnedRows<RowTint, turned_rows_wide::DrawTurnedRunsWide<Avx512Lanes>>(rows, tint);
}
