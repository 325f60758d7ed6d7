// Turned runs eight pixels at a time with AVX2, compiled for that instruction set function by
// function so that the rest of the program keeps to the baseline and runs everywhere.
#include "platform/turned_rows.h"

#include <immintrin.h>

namespace {

#define VELMORATH_AVX2 __attribute__((target("avx2"), always_inline)) inline

constexpr int kFractionBits = 32;

// A source coordinate of eight neighbouring frame pixels, each lane split into the whole part
// (times Unit, so that rows count in pixels) and the 32-bit fraction of the 32.32 line. Stepping
// eight pixels on adds the step's fraction and whole part; a fraction that wraps carries Unit into
// the whole part, so the lanes move exactly as the 64-bit line does. Fractions are kept offset by
// half their range so that a signed comparison tells the wrap.
struct Coordinate {
  __m256i Whole, Fraction, StepWhole, StepFraction, Unit;
};

VELMORATH_AVX2 __m256i Offset(__m256i fraction) {
  return _mm256_xor_si256(fraction, _mm256_set1_epi32(INT32_MIN));
}

// The line at `at` and the seven pixels after it: 64-bit lanes for pixels 0 to 3 and 4 to 7, whose
// low and high halves are then gathered into the fraction and whole lanes.
VELMORATH_AVX2 Coordinate MakeCoordinate(int64_t at, int64_t step, uint32_t unit) {
  const __m256i first =
      _mm256_add_epi64(_mm256_set1_epi64x(at), _mm256_setr_epi64x(0, step, 2 * step, 3 * step));
  const __m256i second = _mm256_add_epi64(first, _mm256_set1_epi64x(4 * step));
  const __m256i halves = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  const __m256i a = _mm256_permutevar8x32_epi32(first, halves);
  const __m256i b = _mm256_permutevar8x32_epi32(second, halves);
  const __m256i low = _mm256_permute2x128_si256(a, b, 0x20);
  const __m256i high = _mm256_permute2x128_si256(a, b, 0x31);
  const int64_t eight = 8 * step;
  const auto stepWhole = static_cast<uint32_t>(eight >> kFractionBits) * unit;
  return Coordinate{_mm256_mullo_epi32(high, _mm256_set1_epi32(static_cast<int32_t>(unit))), Offset(low),
                    _mm256_set1_epi32(static_cast<int32_t>(stepWhole)),
                    _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(eight))),
                    _mm256_set1_epi32(static_cast<int32_t>(unit))};
}

VELMORATH_AVX2 void Advance(Coordinate& c) {
  const __m256i fraction = _mm256_add_epi32(c.Fraction, c.StepFraction);
  const __m256i wrapped = _mm256_cmpgt_epi32(c.Fraction, fraction);
  c.Whole = _mm256_add_epi32(c.Whole, _mm256_add_epi32(c.StepWhole, _mm256_and_si256(wrapped, c.Unit)));
  c.Fraction = fraction;
}

// Each 16-bit lane / 255 rounded, for lanes up to 255 * 255, as the baseline loops round.
VELMORATH_AVX2 __m256i Div255(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Four pixels widened to 16-bit lanes, tinted, then blended "over" the frame's unless known opaque.
template <bool kTinted, bool kBlended>
VELMORATH_AVX2 __m256i ShadeFour(__m256i src, __m256i frame, __m256i tint) {
  if constexpr (kTinted) src = Div255(_mm256_mullo_epi16(src, tint));
  if constexpr (!kBlended) return src;
  const __m256i alphaBytes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6,
                                              7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i alpha = _mm256_shuffle_epi8(src, alphaBytes);
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  return _mm256_add_epi16(src, Div255(_mm256_mullo_epi16(frame, rest)));
}

template <bool kTinted, bool kBlended>
VELMORATH_AVX2 __m256i Shade(__m256i src, __m256i frame, __m256i tint) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low =
      ShadeFour<kTinted, kBlended>(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(frame, zero), tint);
  const __m256i high =
      ShadeFour<kTinted, kBlended>(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(frame, zero), tint);
  return _mm256_packus_epi16(low, high);
}

// The eight picture pixels under the lanes; lanes outside `keep` read the first one and show the
// transparent word. Eight plain reads beat the gather instruction on the processors measured.
VELMORATH_AVX2 __m256i Read(const uint32_t* pixels, __m256i at, __m256i keep) {
  alignas(32) uint32_t index[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(index), _mm256_and_si256(at, keep));
  const auto p = [&](int k) { return static_cast<int32_t>(pixels[index[k]]); };
  return _mm256_and_si256(_mm256_setr_epi32(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)), keep);
}

// An eight wholly transparent leaves the frame alone; one wholly opaque under an opaque tint is
// only tinted, or copied.
template <bool kTinted>
VELMORATH_AVX2 __m256i ShadeEight(__m256i src, __m256i frame, const RowTint& shading, __m256i tint) {
  const __m256i opaque = _mm256_cmpeq_epi32(_mm256_srli_epi32(src, 24), _mm256_set1_epi32(255));
  if (shading.OpaqueTint && _mm256_movemask_epi8(opaque) == -1) {
    if constexpr (kTinted) return Shade<true, false>(src, frame, tint);
    return src;
  }
  return Shade<kTinted, true>(src, frame, tint);
}

template <bool kTinted>
VELMORATH_AVX2 void DrawRow(const TurnedRow& row, const RowTint& shading) {
  Coordinate u = MakeCoordinate(row.U, row.StepU, 1), v = MakeCoordinate(row.V, row.StepV, row.Stride);
  __m128i factors;
  static_assert(sizeof shading.Factors == 8);
  factors = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(shading.Factors));
  const __m256i tint = _mm256_broadcastq_epi64(factors);
  const __m256i all = _mm256_set1_epi32(-1);
  auto* out = reinterpret_cast<__m256i*>(row.Out);
  int i = 0;
  for (; i + 8 <= row.Count; i += 8, ++out) {
    const __m256i src = Read(row.Pixels, _mm256_add_epi32(u.Whole, v.Whole), all);
    Advance(u);
    Advance(v);
    if (_mm256_testz_si256(src, src)) continue;
    _mm256_storeu_si256(out, ShadeEight<kTinted>(src, _mm256_loadu_si256(out), shading, tint));
  }
  if (i == row.Count) return;
  // The last few pixels: lanes past the run neither read the picture nor touch the frame.
  const __m256i keep =
      _mm256_cmpgt_epi32(_mm256_set1_epi32(row.Count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i src = Read(row.Pixels, _mm256_add_epi32(u.Whole, v.Whole), keep);
  auto* tail = reinterpret_cast<int*>(out);
  _mm256_maskstore_epi32(tail, keep, Shade<kTinted, true>(src, _mm256_maskload_epi32(tail, keep), tint));
}

}  // namespace

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }

__attribute__((target("avx2"))) void DrawTurnedRowAvx2(const TurnedRow& row, const RowTint& tint) {
  if (tint.Tinted) {
    DrawRow<true>(row, tint);
  } else {
    DrawRow<false>(row, tint);
  }
}
