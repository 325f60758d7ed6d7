// Pixel arithmetic in AVX2 that the wide loops share: each function is compiled for that
// instruction set alone and inlined into its caller, and rounds as the canvas's baseline loops do.
#pragma once

#include <immintrin.h>

#define VELMORATH_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Each 16-bit lane / 255 rounded, for lanes up to 255 * 255.
VELMORATH_AVX2 __m256i Div255Lanes(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Four premultiplied pixels "over" four frame pixels, all widened to 16-bit lanes, with `keep` the
// lanes of 255 less each source pixel's alpha: source + frame * keep / 255.
VELMORATH_AVX2 __m256i OverLanes(__m256i source, __m256i frame, __m256i keep) {
  return _mm256_add_epi16(source, Div255Lanes(_mm256_mullo_epi16(frame, keep)));
}
