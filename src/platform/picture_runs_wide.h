// The loops of picture_runs.h, written once for every vector width as wide_pixels.h is: `W` is the
// width's set of instructions, and the file that includes this one defines VELMORATH_WIDE as its
// function attributes and instantiates ShadePictureRunWide for it.
#pragma once

#include <cstdint>

#include "platform/wide_pixels.h"

namespace picture_runs_wide {

// The pixels along a picture row, a vector at a time.
template <class W>
struct RowReader {
  const uint32_t* Source;

  VELMORATH_WIDE WideVector<W> Read(int i) const { return W::Load(Source + i); }
  VELMORATH_WIDE WideVector<W> ReadFirst(typename W::Lanes lanes) const {
    return W::LoadLanes(Source, lanes);
  }
};

template <class W, bool kTinted, bool kOpaqueTint>
struct RowLoops {
  VELMORATH_WIDE static void Draw(uint32_t* out, const uint32_t* source, int count, const RowTint& tint) {
    ShadeRun<W, kTinted, kOpaqueTint>(out, count, RowReader<W>{source}, W::BroadcastFour(tint.Factors));
  }
};

template <class W>
VELMORATH_WIDE void ShadePictureRunWide(uint32_t* out, const uint32_t* source, int count,
                                        const RowTint& tint) {
  DrawTinted<W, RowLoops>(tint, out, source, count, tint);
}

}  // namespace picture_runs_wide
