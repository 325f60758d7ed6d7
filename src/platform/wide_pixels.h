// Pixel arithmetic that the wide loops share, written once for every vector width: `W` is the
// width's set of instructions (avx2_lanes.h, avx512_lanes.h), and the file that includes this one
// defines VELMORATH_WIDE as that width's function attributes, so that each function is compiled for
// the one instruction set and inlined into its caller. Every function rounds as the canvas's
// baseline loops do.
#pragma once

#include <cstdint>

#include "platform/row_tint.h"

#ifndef VELMORATH_WIDE
#error "define VELMORATH_WIDE as the attributes of the vector width being compiled"
#endif

template <class W>
using WideVector = typename W::Vector;

// Each 16-bit lane / 255 rounded, for lanes up to 255 * 255.
template <class W>
VELMORATH_WIDE WideVector<W> Div255Lanes(WideVector<W> x) {
  return W::MulHigh16(W::Add16(x, W::Broadcast16(128)), W::Broadcast16(257));
}

// Premultiplied pixels "over" frame pixels, all widened to 16-bit lanes, with `keep` the lanes of
// 255 less each source pixel's alpha: source + frame * keep / 255.
template <class W>
VELMORATH_WIDE WideVector<W> OverLanes(WideVector<W> source, WideVector<W> frame, WideVector<W> keep) {
  return W::Add16(source, Div255Lanes<W>(W::MulLow16(frame, keep)));
}

// One colour, widened, "over" a vector of frame pixels, with `keep` 255 less its alpha in every lane.
template <class W>
VELMORATH_WIDE WideVector<W> ColourOver(WideVector<W> colour, WideVector<W> keep, WideVector<W> frame) {
  return W::Narrow(OverLanes<W>(colour, W::WidenLow(frame), keep),
                   OverLanes<W>(colour, W::WidenHigh(frame), keep));
}

// Widened pixels tinted, then blended "over" the frame's unless known opaque.
template <class W, bool kTinted, bool kBlended>
VELMORATH_WIDE WideVector<W> ShadeWidened(WideVector<W> source, WideVector<W> frame, WideVector<W> tint) {
  if constexpr (kTinted) source = Div255Lanes<W>(W::MulLow16(source, tint));
  if constexpr (!kBlended) return source;
  return OverLanes<W>(source, frame, W::Sub16(W::Broadcast16(255), W::AlphaLanes(source)));
}

// A vector of pixels shaded as ShadeWidened does, a half at a time.
template <class W, bool kTinted, bool kBlended>
VELMORATH_WIDE WideVector<W> Shade(WideVector<W> source, WideVector<W> frame, WideVector<W> tint) {
  return W::Narrow(ShadeWidened<W, kTinted, kBlended>(W::WidenLow(source), W::WidenLow(frame), tint),
                   ShadeWidened<W, kTinted, kBlended>(W::WidenHigh(source), W::WidenHigh(frame), tint));
}

// A vector wholly opaque under an opaque tint is only tinted, or copied.
template <class W, bool kTinted, bool kOpaqueTint>
VELMORATH_WIDE WideVector<W> ShadeGroup(WideVector<W> source, WideVector<W> frame, WideVector<W> tint) {
  if constexpr (kOpaqueTint) {
    if (W::AllOpaque(source)) {
      if constexpr (kTinted) return Shade<W, true, false>(source, frame, tint);
      return source;
    }
  }
  return Shade<W, kTinted, true>(source, frame, tint);
}

// Shades `count` frame pixels from `out` on with the picture pixels that `read` gives a vector at a
// time: Read(i) those of the i-th pixel on, and ReadFirst(lanes) those of a run shorter than a
// vector, in its lanes. A vector wholly clear leaves the frame alone. The last few pixels are
// shaded as the run's last vector: shaded from the frame as it was, those the vector before also
// covers come out the same, whichever is stored last. A run shorter than a vector is loaded and
// stored under a mask.
template <class W, bool kTinted, bool kOpaqueTint, class Reader>
VELMORATH_WIDE void ShadeRun(uint32_t* out, int count, const Reader& read, WideVector<W> tint) {
  constexpr int n = W::kPixels;
  if (count < n) {
    const typename W::Lanes lanes = W::FirstLanes(count);
    const WideVector<W> source = read.ReadFirst(lanes);
    if (!W::AllClear(source))
      W::StoreLanes(out, lanes, ShadeGroup<W, kTinted, kOpaqueTint>(source, W::LoadLanes(out, lanes), tint));
    return;
  }
  const int last = count - n;
  const WideVector<W> lastFrame = W::Load(out + last);
#pragma GCC unroll 2
  for (int i = 0; i < last; i += n) {
    const WideVector<W> source = read.Read(i);
    if (W::AllClear(source)) continue;
    W::Store(out + i, ShadeGroup<W, kTinted, kOpaqueTint>(source, W::Load(out + i), tint));
  }
  const WideVector<W> source = read.Read(last);
  if (!W::AllClear(source))
    W::Store(out + last, ShadeGroup<W, kTinted, kOpaqueTint>(source, lastFrame, tint));
}

// Runs the loops that the tint takes, Loops<W, kTinted, kOpaqueTint>::Draw(arguments...): only a
// plain white colour leaves the pixels untinted, and it is opaque.
template <class W, template <class, bool, bool> class Loops, class... Arguments>
VELMORATH_WIDE void DrawTinted(const RowTint& tint, const Arguments&... arguments) {
  if (!tint.Tinted) {
    Loops<W, false, true>::Draw(arguments...);
  } else if (tint.OpaqueTint) {
    Loops<W, true, true>::Draw(arguments...);
  } else {
    Loops<W, true, false>::Draw(arguments...);
  }
}
