// Blocks of one colour sixteen pixels at a time with AVX-512, compiled for that instruction set
// alone so that the rest of the program keeps to the baseline and runs everywhere. A row's last
// pixels are loaded and stored under a mask, so a tile or stroke of any width takes one pass.
#include "platform/colour_blocks.h"

#include "platform/avx512_lanes.h"

#define VELMORATH_WIDE VELMORATH_AVX512
#include "platform/wide_pixels.h"

__attribute__((target("avx512f,avx512bw"))) void BlendColourBlockAvx512(uint32_t* out, int pitch, int rows,
                                                                        int count, uint32_t colour) {
  using W = Avx512Lanes;
  const __m512i wide = W::WidenLow(W::Broadcast(colour));
  const __m512i keep = W::Broadcast16(static_cast<uint16_t>(255 - (colour >> 24)));
  const int whole = count & ~15;
  const W::Lanes tail = W::FirstLanes(count & 15);
  for (int k = 0; k < rows; ++k, out += pitch) {
    for (int i = 0; i < whole; i += 16) W::Store(out + i, ColourOver<W>(wide, keep, W::Load(out + i)));
    if (tail != 0)
      W::StoreLanes(out + whole, tail, ColourOver<W>(wide, keep, W::LoadLanes(out + whole, tail)));
  }
}
