// The AVX-512 instructions that the wide loops are written on, sixteen pixels to a vector: each
// function is compiled for that instruction set alone and inlined into its caller, so that the rest
// of the program keeps to the baseline and runs everywhere.
#pragma once

#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "platform/quarter_read.h"

#define VELMORATH_AVX512 __attribute__((target("avx512f,avx512bw"), always_inline)) inline

struct Avx512Lanes {
  using Vector = __m512i;
  // A bit for each lane that holds.
  using Lanes = __mmask16;
  static constexpr int kPixels = 16;

  VELMORATH_AVX512 static Vector Load(const uint32_t* at) { return _mm512_loadu_si512(at); }
  VELMORATH_AVX512 static void Store(uint32_t* at, Vector v) { _mm512_storeu_si512(at, v); }
  // The first `count` lanes, for a count under 16, and loads and stores of those lanes alone.
  VELMORATH_AVX512 static Lanes FirstLanes(int count) { return static_cast<Lanes>((1u << count) - 1); }
  // Lanes of `a` where `lanes` hold, of `b` elsewhere.
  VELMORATH_AVX512 static Vector Select(Lanes lanes, Vector a, Vector b) {
    return _mm512_mask_blend_epi32(lanes, b, a);
  }
  VELMORATH_AVX512 static Vector LoadLanes(const uint32_t* at, Lanes lanes) {
    return _mm512_maskz_loadu_epi32(lanes, at);
  }
  VELMORATH_AVX512 static void StoreLanes(uint32_t* at, Lanes lanes, Vector v) {
    _mm512_mask_storeu_epi32(at, lanes, v);
  }
  VELMORATH_AVX512 static Vector Broadcast(uint32_t value) {
    return _mm512_set1_epi32(static_cast<int32_t>(value));
  }
  VELMORATH_AVX512 static Vector Broadcast16(uint16_t value) {
    return _mm512_set1_epi16(static_cast<int16_t>(value));
  }
  // The four 16-bit factors in every pixel's lanes.
  VELMORATH_AVX512 static Vector BroadcastFour(const uint16_t* factors) {
    uint64_t four;
    std::memcpy(&four, factors, sizeof four);
    return _mm512_set1_epi64(static_cast<int64_t>(four));
  }

  VELMORATH_AVX512 static Vector Add32(Vector a, Vector b) { return _mm512_add_epi32(a, b); }
  // The lanes where a > b, signed.
  VELMORATH_AVX512 static Lanes Greater32(Vector a, Vector b) { return _mm512_cmpgt_epi32_mask(a, b); }
  VELMORATH_AVX512 static Vector AddOneWhere(Vector a, Lanes where) {
    return _mm512_mask_add_epi32(a, where, a, _mm512_set1_epi32(1));
  }
  VELMORATH_AVX512 static Vector AddWhere(Vector a, Lanes where, Vector b) {
    return _mm512_mask_add_epi32(a, where, a, b);
  }

  VELMORATH_AVX512 static Vector Add16(Vector a, Vector b) { return _mm512_add_epi16(a, b); }
  VELMORATH_AVX512 static Vector Sub16(Vector a, Vector b) { return _mm512_sub_epi16(a, b); }
  VELMORATH_AVX512 static Vector MulLow16(Vector a, Vector b) { return _mm512_mullo_epi16(a, b); }
  VELMORATH_AVX512 static Vector MulHigh16(Vector a, Vector b) { return _mm512_mulhi_epu16(a, b); }

  // The bytes of the low or high half of each 128-bit lane's pixels widened to 16-bit lanes, and
  // two such halves narrowed back with saturation.
  VELMORATH_AVX512 static Vector WidenLow(Vector v) {
    return _mm512_unpacklo_epi8(v, _mm512_setzero_si512());
  }
  VELMORATH_AVX512 static Vector WidenHigh(Vector v) {
    return _mm512_unpackhi_epi8(v, _mm512_setzero_si512());
  }
  VELMORATH_AVX512 static Vector Narrow(Vector low, Vector high) { return _mm512_packus_epi16(low, high); }
  // Each widened pixel's alpha in all four of its lanes: bytes 6, 7 and 14, 15 of every 128 bits.
  VELMORATH_AVX512 static Vector AlphaLanes(Vector widened) {
    return _mm512_shuffle_epi8(widened, _mm512_set4_epi32(0x0F0E0F0E, 0x0F0E0F0E, 0x07060706, 0x07060706));
  }

  VELMORATH_AVX512 static bool AllClear(Vector v) { return _mm512_test_epi32_mask(v, v) == 0; }
  VELMORATH_AVX512 static bool AllOpaque(Vector v) {
    return _mm512_cmpge_epu32_mask(v, _mm512_set1_epi32(static_cast<int32_t>(0xFF000000u))) == 0xFFFF;
  }

  // The picture pixels at sixteen indexes. (The halves join by a shuffle of their own: the insert
  // intrinsic leaves an operand that some compilers warn of as unset.)
  VELMORATH_AVX512 static __m256i ReadHalf(const uint32_t* pixels, const uint32_t* index) {
    return _mm256_set_m128i(ReadQuarter(pixels, index + 4), ReadQuarter(pixels, index));
  }
  VELMORATH_AVX512 static Vector Read(const uint32_t* pixels, const uint32_t* index) {
    using Four = int64_t __attribute__((vector_size(32)));
    const Four low = reinterpret_cast<Four>(ReadHalf(pixels, index));
    const Four high = reinterpret_cast<Four>(ReadHalf(pixels, index + 8));
    return reinterpret_cast<Vector>(__builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7));
  }
};
