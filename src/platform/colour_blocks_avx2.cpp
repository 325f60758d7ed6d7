// Blocks of one colour eight pixels at a time with AVX2, compiled for that instruction set alone so
// that the rest of the program keeps to the baseline and runs everywhere.
#include "platform/colour_blocks.h"

#include <immintrin.h>

#include "platform/avx2_pixels.h"

namespace {

// One widened colour over eight frame pixels.
VELMORATH_AVX2 __m256i Over(__m256i colour, __m256i keep, __m256i frame) {
  const __m256i zero = _mm256_setzero_si256();
  return _mm256_packus_epi16(OverLanes(colour, _mm256_unpacklo_epi8(frame, zero), keep),
                             OverLanes(colour, _mm256_unpackhi_epi8(frame, zero), keep));
}

}  // namespace

// A row ends with an eight of its own, taken from the frame before any of the row is drawn, so that
// it may overlap the eights before it.
__attribute__((target("avx2"))) void BlendColourBlockAvx2(uint32_t* out, int pitch, int rows, int count,
                                                          uint32_t colour) {
  const __m256i wide =
      _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int32_t>(colour)), _mm256_setzero_si256());
  const __m256i keep = _mm256_set1_epi16(static_cast<int16_t>(255 - (colour >> 24)));
  for (int k = 0; k < rows; ++k, out += pitch) {
    auto* last = reinterpret_cast<__m256i*>(out + count - 8);
    const __m256i end = Over(wide, keep, _mm256_loadu_si256(last));
    for (int i = 0; i + 8 < count; i += 8) {
      auto* at = reinterpret_cast<__m256i*>(out + i);
      _mm256_storeu_si256(at, Over(wide, keep, _mm256_loadu_si256(at)));
    }
    _mm256_storeu_si256(last, end);
  }
}
