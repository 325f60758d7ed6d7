// Turned rows' runs eight pixels at a time with AVX2, compiled for that instruction set function by
// function so that the rest of the program keeps to the baseline and runs everywhere.
#include "platform/turned_rows.h"

#include "platform/avx2_lanes.h"

#define VELMORATH_WIDE VELMORATH_AVX2
#include "platform/turned_row_walk.h"
#include "platform/turned_rows_wide.h"

__attribute__((target("avx2"))) void DrawTurnedRowsAvx2(const TurnedRows& rows, const RowTint& tint) {
  turned_row_walk::WalkTurnedRows<RowTint, turned_rows_wide::DrawTurnedRunsWide<Avx2Lanes>>(rows, tint);
}
