// Blocks of one colour sixteen pixels at a time with AVX-512, compiled for that instruction set
// alone so that the rest of the program keeps to the baseline and runs everywhere. A row's last
// pixels are loaded and stored under a mask, so a tile or stroke of any width takes one pass.
#include <immintrin.h>

#include "platform/colour_blocks.h"

#define VELMORATH_AVX512 __attribute__((target("avx512f,avx512bw"), always_inline)) inline

namespace {

// Each 16-bit lane / 255 rounded, for lanes up to 255 * 255, as the canvas's baseline loops round.
VELMORATH_AVX512 __m512i Div255Lanes(__m512i x) {
  return _mm512_mulhi_epu16(_mm512_add_epi16(x, _mm512_set1_epi16(128)), _mm512_set1_epi16(257));
}

// The colour "over" eight frame pixels widened to 16-bit lanes.
VELMORATH_AVX512 __m512i OverLanes(__m512i colour, __m512i keep, __m512i lanes) {
  return _mm512_add_epi16(colour, Div255Lanes(_mm512_mullo_epi16(lanes, keep)));
}

// One widened colour over sixteen frame pixels: colour + frame * keep / 255.
VELMORATH_AVX512 __m512i Over(__m512i colour, __m512i keep, __m512i frame) {
  const __m512i zero = _mm512_setzero_si512();
  return _mm512_packus_epi16(OverLanes(colour, keep, _mm512_unpacklo_epi8(frame, zero)),
                             OverLanes(colour, keep, _mm512_unpackhi_epi8(frame, zero)));
}

}  // namespace

__attribute__((target("avx512f,avx512bw"))) void BlendColourBlockAvx512(uint32_t* out, int pitch, int rows,
                                                                        int count, uint32_t colour) {
  const __m512i wide =
      _mm512_unpacklo_epi8(_mm512_set1_epi32(static_cast<int32_t>(colour)), _mm512_setzero_si512());
  const __m512i keep = _mm512_set1_epi16(static_cast<int16_t>(255 - (colour >> 24)));
  const int whole = count & ~15;
  const auto tail = static_cast<__mmask16>((1u << (count & 15)) - 1);
  for (int k = 0; k < rows; ++k, out += pitch) {
    for (int i = 0; i < whole; i += 16) {
      _mm512_storeu_si512(out + i, Over(wide, keep, _mm512_loadu_si512(out + i)));
    }
    if (tail != 0) {
      _mm512_mask_storeu_epi32(out + whole, tail,
                               Over(wide, keep, _mm512_maskz_loadu_epi32(tail, out + whole)));
    }
  }
}
