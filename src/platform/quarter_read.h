// The wide loops read a turned picture's pixels four at a time into a 128-bit vector, by scalar loads
// (the gather instructions are slower), and build their vectors from such quarters. Built from all
// its pixels at once, a vector needs every index in a register before the first load, more indexes
// than there are registers, and the spilled ones travel through vector registers. Compiled for
// SSE4.1, which both wide instruction sets include, and inlined into their loops.
#pragma once

#include <immintrin.h>

#include <cstdint>

// The pixels at index[0] to index[3].
__attribute__((target("sse4.1"), always_inline)) inline __m128i ReadQuarter(const uint32_t* pixels,
                                                                            const uint32_t* index) {
  const auto at = [&](int k) { return static_cast<int32_t>(pixels[index[k]]); };
  __m128i quarter = _mm_cvtsi32_si128(at(0));
  quarter = _mm_insert_epi32(quarter, at(1), 1);
  quarter = _mm_insert_epi32(quarter, at(2), 2);
  return _mm_insert_epi32(quarter, at(3), 3);
}
