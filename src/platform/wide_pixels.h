// Pixel arithmetic that the wide loops share, written once for every vector width: `W` is the
// width's set of instructions (avx2_lanes.h, avx512_lanes.h), and the file that includes this one
// defines VELMORATH_WIDE as that width's function attributes, so that each function is compiled for
// the one instruction set and inlined into its caller. Every function rounds as the canvas's
// baseline loops do.
#pragma once

#include <cstdint>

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
