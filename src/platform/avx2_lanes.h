// The AVX2 instructions that the wide loops are written on, eight pixels to a vector: each function
// is compiled for that instruction set alone and inlined into its caller, so that the rest of the
// program keeps to the baseline and runs everywhere.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "platform/quarter_read.h"

#define VELMORATH_AVX2 __attribute__((target("avx2"), always_inline)) inline

struct Avx2Lanes {
  using Vector = __m256i;
  // -1 in the lanes that hold.
  using Lanes = __m256i;
  static constexpr int kPixels = 8;

  VELMORATH_AVX2 static Vector Load(const uint32_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  }
  VELMORATH_AVX2 static void Store(uint32_t* at, Vector v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), v);
  }
  // The first `count` lanes, for a count under 8, and loads and stores of those lanes alone.
  VELMORATH_AVX2 static Lanes FirstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  }
  // Lanes of `a` where `lanes` hold, of `b` elsewhere.
  VELMORATH_AVX2 static Vector Select(Lanes lanes, Vector a, Vector b) {
    return _mm256_blendv_epi8(b, a, lanes);
  }
  VELMORATH_AVX2 static Vector LoadLanes(const uint32_t* at, Lanes lanes) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(at), lanes);
  }
  VELMORATH_AVX2 static void StoreLanes(uint32_t* at, Lanes lanes, Vector v) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(at), lanes, v);
  }
  VELMORATH_AVX2 static Vector Broadcast(uint32_t value) {
    return _mm256_set1_epi32(static_cast<int32_t>(value));
  }
  VELMORATH_AVX2 static Vector Broadcast16(uint16_t value) {
    return _mm256_set1_epi16(static_cast<int16_t>(value));
  }
  // The four 16-bit factors in every pixel's lanes.
  VELMORATH_AVX2 static Vector BroadcastFour(const uint16_t* factors) {
    return _mm256_broadcastq_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(factors)));
  }

  VELMORATH_AVX2 static Vector Add32(Vector a, Vector b) { return _mm256_add_epi32(a, b); }
  // -1 where a > b, signed.
  VELMORATH_AVX2 static Lanes Greater32(Vector a, Vector b) { return _mm256_cmpgt_epi32(a, b); }
  VELMORATH_AVX2 static Vector AddOneWhere(Vector a, Lanes where) { return _mm256_sub_epi32(a, where); }
  VELMORATH_AVX2 static Vector AddWhere(Vector a, Lanes where, Vector b) {
    return _mm256_add_epi32(a, _mm256_and_si256(where, b));
  }

  VELMORATH_AVX2 static Vector Add16(Vector a, Vector b) { return _mm256_add_epi16(a, b); }
  VELMORATH_AVX2 static Vector Sub16(Vector a, Vector b) { return _mm256_sub_epi16(a, b); }
  VELMORATH_AVX2 static Vector MulLow16(Vector a, Vector b) { return _mm256_mullo_epi16(a, b); }
  VELMORATH_AVX2 static Vector MulHigh16(Vector a, Vector b) { return _mm256_mulhi_epu16(a, b); }

  // The bytes of the low or high half of each 128-bit lane's pixels widened to 16-bit lanes, and
  // two such halves narrowed back with saturation.
  VELMORATH_AVX2 static Vector WidenLow(Vector v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
  VELMORATH_AVX2 static Vector WidenHigh(Vector v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
  VELMORATH_AVX2 static Vector Narrow(Vector low, Vector high) { return _mm256_packus_epi16(low, high); }
  // Each widened pixel's alpha in all four of its lanes.
  VELMORATH_AVX2 static Vector AlphaLanes(Vector widened) {
    const __m256i alphaBytes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7,
                                                6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(widened, alphaBytes);
  }

  VELMORATH_AVX2 static bool AllClear(Vector v) { return _mm256_testz_si256(v, v); }
  VELMORATH_AVX2 static bool AllOpaque(Vector v) {
    const __m256i opaque = _mm256_cmpeq_epi32(_mm256_srli_epi32(v, 24), _mm256_set1_epi32(255));
    return _mm256_movemask_epi8(opaque) == -1;
  }

  // The picture pixels at eight indexes.
  VELMORATH_AVX2 static Vector Read(const uint32_t* pixels, const uint32_t* index) {
    return _mm256_set_m128i(ReadQuarter(pixels, index + 4), ReadQuarter(pixels, index));
  }
};
