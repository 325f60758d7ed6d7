// Picture rows eight pixels at a time with AVX2, compiled for that instruction set function by
// function so that the rest of the program keeps to the baseline and runs everywhere.
#include "platform/picture_runs.h"

#include "platform/avx2_lanes.h"

#define VELMORATH_WIDE VELMORATH_AVX2
#include "platform/picture_runs_wide.h"

__attribute__((target("avx2"))) void ShadePictureRunAvx2(uint32_t* out, const uint32_t* source, int count,
                                                         const RowTint& tint) {
  picture_runs_wide::ShadePictureRunWide<Avx2Lanes>(out, source, count, tint);
}
