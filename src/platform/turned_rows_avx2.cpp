// Turned runs eight pixels at a time with AVX2, compiled for that instruction set function by
// function so that the rest of the program keeps to the baseline and runs everywhere.
#include "platform/turned_rows.h"

#include <immintrin.h>

#include "platform/avx2_pixels.h"

namespace {

constexpr int kFractionBits = 32;

// Where eight neighbouring frame pixels read the picture: each lane's picture index (whole u plus
// whole v times the stride) and the 32-bit fractions of its 32.32 u and v. Fractions are kept offset
// by half their range, so that a signed comparison tells when one wraps.
struct Walk {
  __m256i Index, FractionU, FractionV;
};

// How the lanes of a walk lie from its first pixel, and how they step eight pixels on, alike for
// every run of a picture. A fraction that wraps carries one pixel (for u) or one row (for v) into
// the index, so that the lanes move exactly as the 64-bit lines do.
struct Steps {
  __m256i Index, FractionU, FractionV;  // lanes 0 to 7 from lane 0
  __m256i StepIndex, StepFractionU, StepFractionV, Stride;
  uint32_t RowStride;
};

VELMORATH_AVX2 __m256i Broadcast(uint32_t value) { return _mm256_set1_epi32(static_cast<int32_t>(value)); }

VELMORATH_AVX2 __m256i Load(const uint32_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

VELMORATH_AVX2 void Store(uint32_t* at, __m256i eight) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), eight);
}

VELMORATH_AVX2 uint32_t WholeOf(int64_t fixed) { return static_cast<uint32_t>(fixed >> kFractionBits); }

VELMORATH_AVX2 Steps MakeSteps(const TurnedRuns& runs) {
  alignas(32) uint32_t index[8], fractionU[8], fractionV[8];
  for (int k = 0; k < 8; ++k) {
    index[k] = WholeOf(k * runs.StepU) + WholeOf(k * runs.StepV) * runs.Stride;
    fractionU[k] = static_cast<uint32_t>(k * runs.StepU);
    fractionV[k] = static_cast<uint32_t>(k * runs.StepV);
  }
  const int64_t eightU = 8 * runs.StepU, eightV = 8 * runs.StepV;
  return Steps{Load(index),
               Load(fractionU),
               Load(fractionV),
               Broadcast(WholeOf(eightU) + WholeOf(eightV) * runs.Stride),
               Broadcast(static_cast<uint32_t>(eightU)),
               Broadcast(static_cast<uint32_t>(eightV)),
               Broadcast(runs.Stride),
               runs.Stride};
}

VELMORATH_AVX2 uint32_t OffsetFraction(int64_t fixed) { return static_cast<uint32_t>(fixed) ^ 0x80000000u; }

// Adds fractions to offset fractions; -1 in the lanes that wrapped.
VELMORATH_AVX2 __m256i AddFraction(__m256i& fraction, __m256i step) {
  const __m256i sum = _mm256_add_epi32(fraction, step);
  const __m256i wrapped = _mm256_cmpgt_epi32(fraction, sum);
  fraction = sum;
  return wrapped;
}

VELMORATH_AVX2 void Carry(__m256i& index, __m256i wrappedU, __m256i wrappedV, const Steps& steps) {
  index = _mm256_add_epi32(_mm256_sub_epi32(index, wrappedU), _mm256_and_si256(wrappedV, steps.Stride));
}

VELMORATH_AVX2 Walk StartWalk(const TurnedRun& run, const Steps& steps) {
  Walk w{_mm256_add_epi32(Broadcast(WholeOf(run.U) + WholeOf(run.V) * steps.RowStride), steps.Index),
         Broadcast(OffsetFraction(run.U)), Broadcast(OffsetFraction(run.V))};
  const __m256i wrappedU = AddFraction(w.FractionU, steps.FractionU);
  const __m256i wrappedV = AddFraction(w.FractionV, steps.FractionV);
  Carry(w.Index, wrappedU, wrappedV, steps);
  return w;
}

VELMORATH_AVX2 void Advance(Walk& w, const Steps& steps) {
  const __m256i wrappedU = AddFraction(w.FractionU, steps.StepFractionU);
  const __m256i wrappedV = AddFraction(w.FractionV, steps.StepFractionV);
  w.Index = _mm256_add_epi32(w.Index, steps.StepIndex);
  Carry(w.Index, wrappedU, wrappedV, steps);
}

// Four pixels widened to 16-bit lanes, tinted, then blended "over" the frame's unless known opaque.
template <bool kTinted, bool kBlended>
VELMORATH_AVX2 __m256i ShadeFour(__m256i src, __m256i frame, __m256i tint) {
  if constexpr (kTinted) src = Div255Lanes(_mm256_mullo_epi16(src, tint));
  if constexpr (!kBlended) return src;
  const __m256i alphaBytes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6,
                                              7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i alpha = _mm256_shuffle_epi8(src, alphaBytes);
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  return OverLanes(src, frame, rest);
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

// An eight wholly opaque under an opaque tint is only tinted, or copied.
template <bool kTinted, bool kOpaqueTint>
VELMORATH_AVX2 __m256i ShadeEight(__m256i src, __m256i frame, __m256i tint) {
  if constexpr (kOpaqueTint) {
    const __m256i opaque = _mm256_cmpeq_epi32(_mm256_srli_epi32(src, 24), _mm256_set1_epi32(255));
    if (_mm256_movemask_epi8(opaque) == -1) {
      if constexpr (kTinted) return Shade<true, false>(src, frame, tint);
      return src;
    }
  }
  return Shade<kTinted, true>(src, frame, tint);
}

// The eight picture pixels at eight indexes.
VELMORATH_AVX2 __m256i Read(const uint32_t* pixels, const uint32_t* index) {
  const auto p = [&](int k) { return static_cast<int32_t>(pixels[index[k]]); };
  return _mm256_setr_epi32(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7));
}

// Runs are drawn a group at a time: first the picture indexes of every pixel of the group's runs
// are worked out eight at a time and written to a buffer, then each run's pixels are read, with
// their indexes read back from the buffer straight into the address of each pixel's read, and
// shaded. Taken from the vector by extracts, the indexes would cost the shuffles that the shading
// needs; read back right after they were written, they would wait for the writes.
struct Buffer {
  alignas(32) uint32_t Index[kLongestTurnedRun + 8];
};

// Groups end after this many pixels, unless a single run is longer.
constexpr int kGroupPixels = 1024;

VELMORATH_AVX2 void WriteIndexes(const TurnedRun& run, const Steps& steps, uint32_t* to) {
  Walk walk = StartWalk(run, steps);
  const int count = run.Count;
#pragma GCC unroll 2
  for (int i = 0; i < count; i += 8) {
    Store(to + i, walk.Index);
    Advance(walk, steps);
  }
}

// Shades a run whose picture indexes are at `index`. Its last few pixels are shaded as its last
// eight: shaded from the frame as it was, those the eight before also covers come out the same,
// whichever is stored last. A run under eight pixels long goes pixel by pixel.
template <bool kTinted, bool kOpaqueTint>
VELMORATH_AVX2 void ShadeRun(const TurnedRun& run, const uint32_t* pixels, const uint32_t* index,
                             __m256i tint) {
  uint32_t* const out = run.Out;
  if (run.Count < 8) {
    for (int i = 0; i < run.Count; ++i) {
      const uint32_t pixel = pixels[index[i]];
      if (pixel == 0) continue;
      const __m256i src = _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(pixel)));
      const __m256i frame = _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(out[i])));
      out[i] = static_cast<uint32_t>(
          _mm_cvtsi128_si32(_mm256_castsi256_si128(Shade<kTinted, true>(src, frame, tint))));
    }
    return;
  }
  const int last = run.Count - 8;
  const __m256i lastFrame = Load(out + last);
#pragma GCC unroll 2
  for (int i = 0; i < last; i += 8) {
    const __m256i src = Read(pixels, index + i);
    if (_mm256_testz_si256(src, src)) continue;
    Store(out + i, ShadeEight<kTinted, kOpaqueTint>(src, Load(out + i), tint));
  }
  const __m256i src = Read(pixels, index + last);
  if (!_mm256_testz_si256(src, src))
    Store(out + last, ShadeEight<kTinted, kOpaqueTint>(src, lastFrame, tint));
}

template <bool kTinted, bool kOpaqueTint>
VELMORATH_AVX2 void DrawRuns(const TurnedRuns& runs, const RowTint& shading) {
  static_assert(sizeof shading.Factors == 8);
  const __m256i tint =
      _mm256_broadcastq_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(shading.Factors)));
  const Steps steps = MakeSteps(runs);
  Buffer buffer;
  const TurnedRun* run = runs.Runs;
  const TurnedRun* const end = runs.Runs + runs.Count;
  while (run != end) {
    const TurnedRun* const first = run;
    int used = 0;
    for (; run != end && used < kGroupPixels && used + run->Count <= kLongestTurnedRun;
         used += run->Count, ++run) {
      WriteIndexes(*run, steps, buffer.Index + used);
    }
    asm("" : "+m"(buffer));
    used = 0;
    for (const TurnedRun* shaded = first; shaded != run; used += shaded->Count, ++shaded) {
      ShadeRun<kTinted, kOpaqueTint>(*shaded, runs.Pixels, buffer.Index + used, tint);
    }
  }
}

}  // namespace

__attribute__((target("avx2"))) void DrawTurnedRunsAvx2(const TurnedRuns& runs, const RowTint& tint) {
  // Only a plain white colour leaves the pixels untinted, and it is opaque.
  if (!tint.Tinted) {
    DrawRuns<false, true>(runs, tint);
  } else if (tint.OpaqueTint) {
    DrawRuns<true, true>(runs, tint);
  } else {
    DrawRuns<true, false>(runs, tint);
  }
}
