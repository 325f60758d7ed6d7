// Blocks of one colour eight pixels at a time with AVX2, compiled for that instruction set alone so
// that the rest of the program keeps to the baseline and runs everywhere.
#include "platform/colour_blocks.h"

#include "platform/avx2_lanes.h"

#define VELMORATH_WIDE VELMORATH_AVX2
#include "platform/wide_pixels.h"

// A row ends with an eight of its own, taken from the frame before any of the row is drawn, so that
// it may overlap the eights before it.
__attribute__((target("avx2"))) void BlendColourBlockAvx2(uint32_t* out, int pitch, int rows, int count,
                                                          uint32_t colour) {
  using W = Avx2Lanes;
  const __m256i wide = W::WidenLow(W::Broadcast(colour));
  const __m256i keep = W::Broadcast16(static_cast<uint16_t>(255 - (colour >> 24)));
  for (int k = 0; k < rows; ++k, out += pitch) {
    const __m256i end = ColourOver<W>(wide, keep, W::Load(out + count - 8));
    for (int i = 0; i + 8 < count; i += 8) W::Store(out + i, ColourOver<W>(wide, keep, W::Load(out + i)));
    W::Store(out + count - 8, end);
  }
}
