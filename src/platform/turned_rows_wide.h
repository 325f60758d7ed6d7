// The turned runs' loops, written once for every vector width as wide_pixels.h is: `W` is the
// width's set of instructions, and the file that includes this one defines VELMORATH_WIDE as its
// function attributes and instantiates DrawTurnedRunsWide for it.
#pragma once

#include <cstdint>

#include "platform/turned_rows.h"
#include "platform/wide_pixels.h"

namespace turned_rows_wide {

constexpr int kFractionBits = 32;

constexpr uint32_t WholeOf(int64_t fixed) { return static_cast<uint32_t>(fixed >> kFractionBits); }

// Fractions are kept offset by half their range, so that a signed comparison tells when one wraps.
constexpr uint32_t OffsetFraction(int64_t fixed) { return static_cast<uint32_t>(fixed) ^ 0x80000000u; }

// Where a vector of neighbouring frame pixels read the picture: each lane's picture index (whole u
// plus whole v times the stride) and the offset 32-bit fractions of its 32.32 u and v.
template <class W>
struct Walk {
  WideVector<W> Index, FractionU, FractionV;
};

// How the lanes of a walk lie from its first pixel, and how they step a vector's width on, alike
// for every run of a picture. A fraction that wraps carries one pixel (for u) or one row (for v)
// into the index, so that the lanes move exactly as the 64-bit lines do.
template <class W>
struct Steps {
  WideVector<W> Index, FractionU, FractionV;  // each lane from lane 0
  WideVector<W> StepIndex, StepFractionU, StepFractionV, Stride;
  uint32_t RowStride;
};

template <class W>
VELMORATH_WIDE Steps<W> MakeSteps(const TurnedRuns& runs) {
  constexpr int n = W::kPixels;
  alignas(64) uint32_t index[n], fractionU[n], fractionV[n];
  for (int k = 0; k < n; ++k) {
    index[k] = WholeOf(k * runs.StepU) + WholeOf(k * runs.StepV) * runs.Stride;
    fractionU[k] = static_cast<uint32_t>(k * runs.StepU);
    fractionV[k] = static_cast<uint32_t>(k * runs.StepV);
  }
  const int64_t stepU = n * runs.StepU, stepV = n * runs.StepV;
  return Steps<W>{W::Load(index),
                  W::Load(fractionU),
                  W::Load(fractionV),
                  W::Broadcast(WholeOf(stepU) + WholeOf(stepV) * runs.Stride),
                  W::Broadcast(static_cast<uint32_t>(stepU)),
                  W::Broadcast(static_cast<uint32_t>(stepV)),
                  W::Broadcast(runs.Stride),
                  runs.Stride};
}

// Adds fractions to offset fractions; the lanes that wrapped.
template <class W>
VELMORATH_WIDE typename W::Lanes AddFraction(WideVector<W>& fraction, WideVector<W> step) {
  const WideVector<W> sum = W::Add32(fraction, step);
  const typename W::Lanes wrapped = W::Greater32(fraction, sum);
  fraction = sum;
  return wrapped;
}

template <class W>
VELMORATH_WIDE void AddFractions(Walk<W>& w, WideVector<W> stepU, WideVector<W> stepV,
                                 const Steps<W>& steps) {
  const typename W::Lanes wrappedU = AddFraction<W>(w.FractionU, stepU);
  const typename W::Lanes wrappedV = AddFraction<W>(w.FractionV, stepV);
  w.Index = W::AddWhere(W::AddOneWhere(w.Index, wrappedU), wrappedV, steps.Stride);
}

// The picture index of a run's first pixel.
template <class W>
VELMORATH_WIDE uint32_t FirstIndex(const TurnedRun& run, const Steps<W>& steps) {
  return WholeOf(run.U) + WholeOf(run.V) * steps.RowStride;
}

template <class W>
VELMORATH_WIDE Walk<W> StartWalk(const TurnedRun& run, const Steps<W>& steps) {
  Walk<W> w{W::Add32(W::Broadcast(FirstIndex<W>(run, steps)), steps.Index),
            W::Broadcast(OffsetFraction(run.U)), W::Broadcast(OffsetFraction(run.V))};
  AddFractions<W>(w, steps.FractionU, steps.FractionV, steps);
  return w;
}

template <class W>
VELMORATH_WIDE void Advance(Walk<W>& w, const Steps<W>& steps) {
  w.Index = W::Add32(w.Index, steps.StepIndex);
  AddFractions<W>(w, steps.StepFractionU, steps.StepFractionV, steps);
}

// Runs are drawn a group at a time: first the picture indexes of every pixel of the group's runs
// are worked out a vector at a time and written to a buffer, then each run's pixels are read, with
// their indexes read back from the buffer straight into the address of each pixel's read, and
// shaded. Taken from the vector by extracts, the indexes would cost the shuffles that the shading
// needs; read back right after they were written, they would wait for the writes.
template <class W>
struct Buffer {
  alignas(64) uint32_t Index[kLongestTurnedRun + W::kPixels];
};

// Groups end after this many pixels, unless a single run is longer.
constexpr int kGroupPixels = 1024;

// A run shorter than a vector is read and shaded as one, with the lanes past its end reading its
// first pixel, which lies inside the picture as the walk past the end may not.
template <class W>
VELMORATH_WIDE void WriteIndexes(const TurnedRun& run, const Steps<W>& steps, uint32_t* to) {
  Walk<W> walk = StartWalk<W>(run, steps);
  const int count = run.Count;
  if (count < W::kPixels) {
    W::Store(to, W::Select(W::FirstLanes(count), walk.Index, W::Broadcast(FirstIndex<W>(run, steps))));
    return;
  }
#pragma GCC unroll 2
  for (int i = 0; i < count; i += W::kPixels) {
    W::Store(to + i, walk.Index);
    Advance<W>(walk, steps);
  }
}

// The picture pixels of a run whose picture indexes are at Index, a vector at a time.
template <class W>
struct IndexReader {
  const uint32_t* Pixels;
  const uint32_t* Index;

  VELMORATH_WIDE WideVector<W> Read(int i) const { return W::Read(Pixels, Index + i); }
  // The lanes past a short run's end read its first pixel.
  VELMORATH_WIDE WideVector<W> ReadFirst(typename W::Lanes) const { return W::Read(Pixels, Index); }
};

template <class W, bool kTinted, bool kOpaqueTint>
struct RunLoops {
  VELMORATH_WIDE static void Draw(const TurnedRuns& runs, const RowTint& shading) {
    const WideVector<W> tint = W::BroadcastFour(shading.Factors);
    const Steps<W> steps = MakeSteps<W>(runs);
    Buffer<W> buffer;
    const TurnedRun* run = runs.Runs;
    const TurnedRun* const end = runs.Runs + runs.Count;
    while (run != end) {
      const TurnedRun* const first = run;
      int used = 0;
      for (; run != end && used < kGroupPixels && used + run->Count <= kLongestTurnedRun;
           used += run->Count, ++run) {
        WriteIndexes<W>(*run, steps, buffer.Index + used);
      }
      asm("" : "+m"(buffer));
      used = 0;
      for (const TurnedRun* shaded = first; shaded != run; used += shaded->Count, ++shaded) {
        ShadeRun<W, kTinted, kOpaqueTint>(shaded->Out, shaded->Count,
                                          IndexReader<W>{runs.Pixels, buffer.Index + used}, tint);
      }
    }
  }
};

template <class W>
VELMORATH_WIDE void DrawTurnedRunsWide(const TurnedRuns& runs, const RowTint& tint) {
  static_assert(sizeof tint.Factors == 8);
  DrawTinted<W, RunLoops>(tint, runs, tint);
}

}  // namespace turned_rows_wide
