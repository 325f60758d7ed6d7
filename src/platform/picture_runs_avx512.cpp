// Picture rows sixteen pixels at a time with AVX-512, compiled for that instruction set function by
// function so that the rest of the program keeps to the baseline and runs everywhere.
#include "platform/picture_runs.h"

#include "platform/avx512_lanes.h"

#define VELMORATH_WIDE VELMORATH_AVX512
#include "platform/picture_runs_wide.h"

__attribute__((target("avx512f,avx512bw"))) void ShadePictureRunAvx512(uint32_t* out, const uint32_t* source,
                                                                       int count, const RowTint& tint) {
  picture_runs_wide::ShadePictureRunWide<Avx512Lanes>(out, source, count, tint);
}
