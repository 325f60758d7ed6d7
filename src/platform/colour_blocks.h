// Blending a block of frame rows with one colour, in the processor's widest vector instructions that
// the canvas may use: tiles and strokes of one colour are most of what a map screen draws.
#pragma once

#include <cstdint>

// Each of `rows` frame rows, `pitch` pixels apart, has `count` pixels from `out` on (at least eight)
// blended "over" by one premultiplied colour, with the same arithmetic and so the same pixels as the
// canvas's baseline loops. Only where the processor has AVX2.
void BlendColourBlockAvx2(uint32_t* out, int pitch, int rows, int count, uint32_t colour);

// The same for any `count` from 1 on, sixteen pixels at a time, where the processor has AVX-512.
void BlendColourBlockAvx512(uint32_t* out, int pitch, int rows, int count, uint32_t colour);
