// Drawing on the CPU into an opaque ARGB frame: preparing pictures, mapping frame pixels back onto a
// cell, and the tight loops that copy or blend one run of a row.
#include "platform/software_canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/numeric.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kPlainColour = 0xFFFFFFFFu;
// A scale below this draws nothing: the cell would be under half a pixel wide, and source
// steps stay small enough for the fixed-point arithmetic.
constexpr double kSmallestScale = 1.0 / 65536;
// Source coordinates further than this from the cell are all alike: outside it.
constexpr double kFarFromCell = 16777216.0;

// ---- Byte arithmetic

// x / 255 rounded, for x up to 255 * 255.
constexpr uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Every byte of an ARGB word times f / 255, rounded; two bytes 16 bits apart share each multiply.
inline uint32_t ScaleBytes(uint32_t argb, uint32_t f) {
  uint32_t rb = (argb & 0x00FF00FFu) * f + 0x00800080u;
  uint32_t ag = ((argb >> 8) & 0x00FF00FFu) * f + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

uint32_t Premultiply(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return 0;
  if (alpha == 255) return argb;
  return (argb & 0xFF000000u) | (ScaleBytes(argb, alpha) & 0x00FFFFFFu);
}

// Four pixels at a time, widened two by two so that each byte sits in a 16-bit lane where its
// product with a factor fits; the compiler maps these onto the machine's vector instructions.
// Bytes run B, G, R, A in memory.
using Quad = uint32_t __attribute__((vector_size(16)));
using QuadBytes = uint8_t __attribute__((vector_size(16)));
using PairBytes = uint8_t __attribute__((vector_size(8)));
using Lanes = uint16_t __attribute__((vector_size(16)));

Lanes WidenLow(Quad q) {
  const auto b = std::bit_cast<QuadBytes>(q);
  return __builtin_convertvector(__builtin_shufflevector(b, b, 0, 1, 2, 3, 4, 5, 6, 7), Lanes);
}

Lanes WidenHigh(Quad q) {
  const auto b = std::bit_cast<QuadBytes>(q);
  return __builtin_convertvector(__builtin_shufflevector(b, b, 8, 9, 10, 11, 12, 13, 14, 15), Lanes);
}

Quad Pack(Lanes low, Lanes high) {
  const PairBytes l = __builtin_convertvector(low, PairBytes), h = __builtin_convertvector(high, PairBytes);
  return std::bit_cast<Quad>(
      __builtin_shufflevector(l, h, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}

// Each lane / 255 rounded, for lanes up to 255 * 255: (t + t / 256) / 256 with t = x + 128, which
// is the high half of t * 257, one multiply where the machine has it.
Lanes Div255(Lanes x) {
  x += 128;
#ifdef __SSE2__
  return std::bit_cast<Lanes>(_mm_mulhi_epu16(std::bit_cast<__m128i>(x), _mm_set1_epi16(257)));
#else
  return (x + (x >> 8)) >> 8;
#endif
}

Quad LoadQuad(const uint32_t* p) {
  Quad q;
  std::memcpy(&q, p, sizeof q);
  return q;
}

void StoreQuad(uint32_t* p, Quad q) { std::memcpy(p, &q, sizeof q); }

// A drawing colour as factors for premultiplied pixels: each colour factor already carries the
// colour's alpha, so a tinted pixel stays premultiplied.
Lanes TintFactors(uint32_t colour) {
  const uint32_t a = colour >> 24;
  const auto b = static_cast<uint16_t>(Div255((colour & 0xFF) * a));
  const auto g = static_cast<uint16_t>(Div255(((colour >> 8) & 0xFF) * a));
  const auto r = static_cast<uint16_t>(Div255(((colour >> 16) & 0xFF) * a));
  const auto alpha = static_cast<uint16_t>(a);
  return Lanes{b, g, r, alpha, b, g, r, alpha};
}

// Two pixels tinted, then blended "over" the frame's unless they are known to be opaque. Blending
// needs no test per pixel: alpha 0 keeps the frame's bytes and alpha 255 replaces them.
template <bool kTinted, bool kBlended>
Lanes ShadePair(Lanes src, Lanes frame, const Lanes& tint) {
  if constexpr (kTinted) src = Div255(src * tint);
  if constexpr (!kBlended) return src;
  const Lanes alpha = __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7);
  return src + Div255(frame * (255 - alpha));
}

template <bool kTinted, bool kBlended>
Quad Shade(Quad src, const uint32_t* frame, const Lanes& tint) {
  Quad under{};
  if constexpr (kBlended) under = LoadQuad(frame);
  return Pack(ShadePair<kTinted, kBlended>(WidenLow(src), WidenLow(under), tint),
              ShadePair<kTinted, kBlended>(WidenHigh(src), WidenHigh(under), tint));
}

// ---- Fixed-point lines

// Source coordinates in 32.32 fixed point. Stepping by whole multiples keeps a line exactly linear,
// so the pixels of a row that hit the cell form one run whose ends are settled once per row, and
// every pixel inside it is known to read inside the picture.
constexpr int kFractionBits = 32;
constexpr int64_t kFixedOne = int64_t{1} << kFractionBits;

int64_t ToFixed(double v) { return Floor<int64_t>(v * static_cast<double>(kFixedOne)); }
int Whole(int64_t fixed) { return static_cast<int>(fixed >> kFractionBits); }

// How a source coordinate moves from one frame pixel to the next along a row (or a column), with
// the inverses that turn distances into pixel counts by multiplying: a turned picture needs new
// lines on every row, and they cost no division.
struct Slope {
  double PerPixel = 0;
  double Inverse = 0;  // 0 when the coordinate does not move
  int64_t Fixed = 0;
  double InverseFixed = 0;

  explicit Slope(double perPixel) : PerPixel(perPixel), Fixed(ToFixed(perPixel)) {
    if (perPixel != 0) Inverse = 1 / perPixel;
    if (Fixed != 0) InverseFixed = 1 / static_cast<double>(Fixed);
  }
};

// A source coordinate along a row (or a column) of frame pixels.
struct Line {
  int64_t Base = 0;  // at BaseIndex
  int BaseIndex = 0;
  int64_t Step = 0;
  double InverseStep = 0;

  int64_t At(int index) const { return Base + (index - BaseIndex) * Step; }
};

// The line `at0 + index * slope` over [first, last), based where it enters [lo, hi) or at the end
// nearest to that, so that its fixed-point values stay small wherever they are read.
Line MakeLine(double at0, const Slope& slope, int lo, int hi, int first, int last) {
  int base = first;
  if (slope.PerPixel != 0) {
    const double entry = std::min((lo - at0) * slope.Inverse, (hi - at0) * slope.Inverse);
    base = Floor<int>(std::clamp(entry, static_cast<double>(first), static_cast<double>(last - 1)));
  }
  // Far from the cell only the side matters: the line moves further away over the whole range.
  const double value = std::clamp(at0 + base * slope.PerPixel, lo - kFarFromCell, hi + kFarFromCell);
  return Line{ToFixed(value), base, slope.Fixed, slope.InverseFixed};
}

// Narrows [first, last) to the indexes whose whole source coordinate lies in [lo, hi): one run,
// estimated from the line and then settled on its exact values.
bool Narrow(const Line& line, int lo, int hi, int& first, int& last) {
  const int64_t low = int64_t{lo} << kFractionBits;
  const int64_t high = int64_t{hi} << kFractionBits;
  auto inside = [&](int i) {
    const int64_t v = line.At(i);
    return v >= low && v < high;
  };
  if (first >= last) return false;
  if (line.Step == 0) {
    if (!inside(first)) last = first;
    return first < last;
  }
  const double a = line.BaseIndex + static_cast<double>(low - line.Base) * line.InverseStep;
  const double b = line.BaseIndex + static_cast<double>(high - line.Base) * line.InverseStep;
  const double below = first - 2.0, above = last + 2.0;
  const int from = Floor<int>(std::clamp(std::min(a, b), below, above)) - 1;
  const int to = Floor<int>(std::clamp(std::max(a, b), below, above)) + 2;
  first = std::max(first, from);
  last = std::min(last, to);
  while (first < last && !inside(first)) ++first;
  while (last > first && !inside(last - 1)) --last;
  return first < last;
}

// ---- Mapping frame pixels back onto the cell

// The source point of frame pixel (i, j)'s centre is (U0 + i * UPerColumn + j * UPerRow,
// V0 + i * VPerColumn + j * VPerRow); Left to Right by Top to Bottom holds every frame pixel that
// may hit the cell.
struct Mapping {
  double U0 = 0, UPerColumn = 0, UPerRow = 0;
  double V0 = 0, VPerColumn = 0, VPerRow = 0;
  int ULo = 0, UHi = 0, VLo = 0, VHi = 0;  // the cell cut to the picture
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Turned = false;
};

bool CutCell(const Picture& picture, const PictureCell& cell, Mapping& m) {
  m.ULo = std::max(cell.X, 0);
  m.UHi = std::min(cell.X + cell.Width, picture.Width);
  m.VLo = std::max(cell.Y, 0);
  m.VHi = std::min(cell.Y + cell.Height, picture.Height);
  return m.ULo < m.UHi && m.VLo < m.VHi;
}

// Inverts the placement: the frame point is turned back about the pivot, then unscaled from the
// anchor. Unturned placements keep the plain form, exact for whole positions and scales.
void MapBack(const Placement& p, Mapping& m) {
  const double ax = p.ScaleX, ay = p.ScaleY;
  m.Turned = p.Angle != 0;
  if (!m.Turned) {
    m.U0 = p.Cell.X + (0.5 - p.X) / ax;
    m.UPerColumn = 1 / ax;
    m.V0 = p.Cell.Y + (0.5 - p.Y) / ay;
    m.VPerRow = 1 / ay;
    return;
  }
  const double c = std::cos(p.Angle), s = std::sin(p.Angle);
  const double dx = 0.5 - (p.X + p.PivotX), dy = 0.5 - (p.Y + p.PivotY);
  m.U0 = p.Cell.X + (p.PivotX + dx * c + dy * s) / ax;
  m.UPerColumn = c / ax;
  m.UPerRow = s / ax;
  m.V0 = p.Cell.Y + (p.PivotY - dx * s + dy * c) / ay;
  m.VPerColumn = -s / ay;
  m.VPerRow = c / ay;
}

// The frame pixels around the placed (and turned) visible part of the cell, one wider on each side
// so that rounding never loses one; the runs settle the exact edges.
void Bound(const Placement& p, int frameWidth, int frameHeight, Mapping& m) {
  const double c = m.Turned ? std::cos(p.Angle) : 1, s = m.Turned ? std::sin(p.Angle) : 0;
  const double px = p.X + p.PivotX, py = p.Y + p.PivotY;
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (int u : {m.ULo, m.UHi}) {
    for (int v : {m.VLo, m.VHi}) {
      double x = p.X + (u - p.Cell.X) * p.ScaleX, y = p.Y + (v - p.Cell.Y) * p.ScaleY;
      if (m.Turned) {
        const double wx = x - px, wy = y - py;
        x = px + wx * c - wy * s;
        y = py + wx * s + wy * c;
      }
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  auto pixel = [](double v, int size) { return Floor<int>(std::clamp(v, -2.0, size + 2.0)); };
  m.Left = std::max(pixel(minX, frameWidth) - 1, 0);
  m.Right = std::min(pixel(maxX, frameWidth) + 1, frameWidth);
  m.Top = std::max(pixel(minY, frameHeight) - 1, 0);
  m.Bottom = std::min(pixel(maxY, frameHeight) + 1, frameHeight);
}

// ---- Runs

// Reads along one picture row.
struct RowWalk {
  const uint32_t* Row;
  int64_t U, Step;

  uint32_t Next() {
    const uint32_t p = Row[Whole(U)];
    U += Step;
    return p;
  }
};

// Reads a picture row pixel by pixel, unscaled and unmirrored: four reads make one load.
struct ContiguousWalk {
  const uint32_t* At;

  uint32_t Next() { return *At++; }
};

// Reads across the picture along a turned line.
struct TurnedWalk {
  const uint32_t* Pixels;
  int Stride;
  int64_t U, V, StepU, StepV;

  uint32_t Next() {
    const uint32_t p = Pixels[Whole(V) * Stride + Whole(U)];
    U += StepU;
    V += StepV;
    return p;
  }
};

template <class Walk>
void CopyRun(uint32_t* out, int count, Walk walk) {
  for (int i = 0; i < count; ++i) out[i] = walk.Next();
}

// How a run is drawn: copied when nothing can show through it, else tinted and blended as needed.
struct Shading {
  bool Tinted;
  bool Opaque;  // the tint is opaque too
  Lanes Tint;
};

// A run in fours. A blended four that is wholly transparent leaves the frame alone, and one that
// is wholly opaque under an opaque tint is only tinted: turned pictures, whose runs are never
// known to be opaque, then copy their solid middles too.
template <bool kTinted, bool kBlended, class Walk>
void ShadeRun(uint32_t* out, int count, Walk walk, const Shading& shading) {
  const Lanes& tint = shading.Tint;
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Quad src{walk.Next(), walk.Next(), walk.Next(), walk.Next()};
    if constexpr (kBlended) {
      if ((src[0] | src[1] | src[2] | src[3]) == 0) continue;
      if (shading.Opaque && (src[0] & src[1] & src[2] & src[3]) >= 0xFF000000u) {
        StoreQuad(out + i, kTinted ? Shade<true, false>(src, out + i, tint) : src);
        continue;
      }
    }
    StoreQuad(out + i, Shade<kTinted, kBlended>(src, out + i, tint));
  }
  if (i == count) return;
  uint32_t src[4] = {}, frame[4] = {};
  const int rest = count - i;
  for (int k = 0; k < rest; ++k) {
    src[k] = walk.Next();
    frame[k] = out[i + k];
  }
  const Quad shaded = Shade<kTinted, kBlended>(LoadQuad(src), frame, tint);
  for (int k = 0; k < rest; ++k) out[i + k] = shaded[k];
}

template <class Walk>
void DrawRun(uint32_t* out, int count, Walk walk, const Shading& shading, bool opaqueSource) {
  const bool opaque = opaqueSource && shading.Opaque;
  if (!shading.Tinted) {
    if (opaque) {
      CopyRun(out, count, walk);
    } else {
      ShadeRun<false, true>(out, count, walk, shading);
    }
  } else if (opaque) {
    ShadeRun<true, false>(out, count, walk, shading);
  } else {
    ShadeRun<true, true>(out, count, walk, shading);
  }
}

// One run of an unturned row; unscaled rows of opaque pixels are copied in one block, and other
// unscaled rows read their pixels in fours.
void AxisRun(uint32_t* out, int count, RowWalk walk, const Shading& shading, bool opaqueSource) {
  if (walk.Step != kFixedOne) {
    DrawRun(out, count, walk, shading, opaqueSource);
  } else if (!shading.Tinted && opaqueSource) {
    std::memcpy(out, walk.Row + Whole(walk.U), static_cast<size_t>(count) * sizeof(uint32_t));
  } else {
    DrawRun(out, count, ContiguousWalk{walk.Row + Whole(walk.U)}, shading, opaqueSource);
  }
}

// The next frame row mostly reads a picture row far from this one; asking for the first cache
// lines of its run now hides much of the wait for them.
void PrefetchRun(const uint32_t* row, int start, int end) {
  constexpr int kLinePixels = 16, kLines = 4;
  const int step = start <= end ? kLinePixels : -kLinePixels;
  for (int k = 0, x = start; k < kLines && (step > 0 ? x <= end : x >= end); ++k, x += step) {
    __builtin_prefetch(row + x);
  }
}

struct Target {
  uint32_t* Pixels;
  int Width;
};

// Where one span of a source row lands on a frame row, the same for every row sharing the span.
struct FrameRun {
  int First = 0;
  int Last = 0;
  bool Opaque = false;
};

// Each frame row reads one picture row; only its spans are visited, each copied or blended alone.
void DrawAxisAligned(Target frame, const Picture& picture, const Mapping& m, const Shading& shading) {
  const Line across = MakeLine(m.U0, Slope(m.UPerColumn), m.ULo, m.UHi, m.Left, m.Right);
  const Line down = MakeLine(m.V0, Slope(m.VPerRow), m.VLo, m.VHi, m.Top, m.Bottom);
  int top = m.Top, bottom = m.Bottom;
  if (!Narrow(down, m.VLo, m.VHi, top, bottom)) return;
  // Rows of a picture often share their spans; their runs are then the same.
  thread_local std::vector<FrameRun> runs;
  Picture::RowSpans last{-1, -1};
  for (int j = top; j < bottom; ++j) {
    const int sourceRow = Whole(down.At(j));
    const Picture::RowSpans& range = picture.Rows[static_cast<size_t>(sourceRow)];
    if (range.Begin != last.Begin || range.End != last.End) {
      last = range;
      runs.clear();
      for (int k = range.Begin; k < range.End; ++k) {
        const Picture::Span& span = picture.Spans[static_cast<size_t>(k)];
        int first = m.Left, last = m.Right;
        const int lo = std::max(m.ULo, span.First), hi = std::min(m.UHi, span.End);
        if (lo < hi && Narrow(across, lo, hi, first, last)) runs.push_back({first, last, span.Opaque});
      }
    }
    if (runs.empty()) continue;
    const uint32_t* row = picture.Pixels.data() + static_cast<size_t>(sourceRow) * picture.Width;
    if (j + 1 < bottom) {
      PrefetchRun(picture.Pixels.data() + static_cast<size_t>(Whole(down.At(j + 1))) * picture.Width,
                  Whole(across.At(runs.front().First)), Whole(across.At(runs.back().Last - 1)));
    }
    uint32_t* out = frame.Pixels + static_cast<size_t>(j) * frame.Width;
    for (const FrameRun& run : runs) {
      AxisRun(out + run.First, run.Last - run.First, RowWalk{row, across.At(run.First), across.Step}, shading,
              run.Opaque);
    }
  }
}

// Narrows the columns [from, to) of a frame row to those where `at0 + column * slope` may lie in
// [lo, hi): a cheap estimate on doubles, two columns wide on each side, that the exact fixed-point
// values then settle.
void Estimate(double at0, const Slope& slope, int lo, int hi, double& from, double& to) {
  if (slope.PerPixel == 0) {
    if (at0 < lo || at0 >= hi) to = from;
    return;
  }
  const double a = (lo - at0) * slope.Inverse, b = (hi - at0) * slope.Inverse;
  from = std::max(from, std::min(a, b) - 2);
  to = std::min(to, std::max(a, b) + 2);
}

// Each frame row crosses the picture along a slanted line; its run on the cell is estimated from
// where the row starts on the picture, which moves by a fixed step from row to row, and settled on
// the exact lines of the row.
void DrawTurned(Target frame, const Picture& picture, const Mapping& m, const Shading& shading) {
  const Slope alongU(m.UPerColumn), alongV(m.VPerColumn);
  const int64_t uLo = int64_t{m.ULo} << kFractionBits, uHi = int64_t{m.UHi} << kFractionBits;
  const int64_t vLo = int64_t{m.VLo} << kFractionBits, vHi = int64_t{m.VHi} << kFractionBits;
  for (int j = m.Top; j < m.Bottom; ++j) {
    const double u = m.U0 + j * m.UPerRow, v = m.V0 + j * m.VPerRow;
    double from = m.Left, to = m.Right;
    Estimate(u, alongU, m.ULo, m.UHi, from, to);
    Estimate(v, alongV, m.VLo, m.VHi, from, to);
    if (from >= to) continue;
    int first = Floor<int>(from), last = std::min(Floor<int>(to) + 1, m.Right);
    const auto fixedAt = [&](double at0, const Slope& slope, int lo, int hi) {
      return ToFixed(std::clamp(at0 + first * slope.PerPixel, lo - kFarFromCell, hi + kFarFromCell));
    };
    const Line across{fixedAt(u, alongU, m.ULo, m.UHi), first, alongU.Fixed};
    const Line down{fixedAt(v, alongV, m.VLo, m.VHi), first, alongV.Fixed};
    const auto inside = [&](int i) {
      const int64_t a = across.At(i), b = down.At(i);
      return a >= uLo && a < uHi && b >= vLo && b < vHi;
    };
    while (first < last && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
    if (first >= last) continue;
    const TurnedWalk walk{picture.Pixels.data(), picture.Width, across.At(first),
                          down.At(first),        across.Step,   down.Step};
    DrawRun(frame.Pixels + static_cast<size_t>(j) * frame.Width + first, last - first, walk, shading, false);
  }
}

// Transparent holes and opaque stretches at least this wide get spans of their own: narrower ones
// cost less to blend through than to start a run for.
constexpr int kWideStretch = 8;

bool SameSpan(const Picture::Span& a, const Picture::Span& b) {
  return a.First == b.First && a.End == b.End && a.Opaque == b.Opaque;
}

bool IsOpaque(uint32_t pixel) { return (pixel >> 24) == 255; }

// The end of the stretch of pixels from `at` that are alike in `alike`.
template <class Alike>
int StretchEnd(const uint32_t* row, int at, int end, Alike alike) {
  while (at < end && alike(row[at])) ++at;
  return at;
}

// Whether the row ends at `at` or a wide transparent hole starts there.
bool WideHoleAt(const uint32_t* row, int at, int end) {
  int holeEnd = at;
  while (holeEnd < end && holeEnd - at < kWideStretch && row[holeEnd] == 0) ++holeEnd;
  return at == end || holeEnd - at == kWideStretch;
}

// Adds the spans of one row: wide transparent holes split it, wide opaque stretches are opaque
// spans, and whatever lies between them is blended. An opaque stretch that stands alone between
// holes is an opaque span however narrow.
void AppendSpans(const uint32_t* row, int width, std::vector<Picture::Span>& spans) {
  const auto clear = [](uint32_t p) { return p == 0; };
  const auto opaque = [](uint32_t p) { return IsOpaque(p); };
  int blendFrom = -1;  // where the blended span being gathered starts, or -1
  int at = StretchEnd(row, 0, width, clear);
  int end = width;
  while (end > at && row[end - 1] == 0) --end;
  const auto closeBlend = [&](int upTo) {
    if (blendFrom >= 0) spans.push_back({blendFrom, upTo, false});
    blendFrom = -1;
  };
  while (at < end) {
    if (row[at] == 0) {
      const int holeEnd = StretchEnd(row, at, end, clear);
      if (holeEnd - at >= kWideStretch) closeBlend(at);
      at = holeEnd;
    } else if (const int solidEnd = StretchEnd(row, at, end, opaque);
               solidEnd - at >= kWideStretch || (blendFrom < 0 && WideHoleAt(row, solidEnd, end))) {
      closeBlend(at);
      spans.push_back({at, solidEnd, true});
      at = solidEnd;
    } else {
      if (blendFrom < 0) blendFrom = at;
      at = std::max(solidEnd, at + 1);
    }
  }
  closeBlend(end);
}

}  // namespace

Picture MakePicture(int width, int height, const uint32_t* argb, int pitch, bool keyed, uint32_t key) {
  Picture picture;
  picture.Width = width;
  picture.Height = height;
  picture.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  picture.Rows.resize(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uint32_t* in = argb + static_cast<ptrdiff_t>(y) * pitch;
    uint32_t* out = picture.Pixels.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) out[x] = (keyed && in[x] == key) ? 0 : Premultiply(in[x]);
    const auto begin = static_cast<int>(picture.Spans.size());
    AppendSpans(out, width, picture.Spans);
    Picture::RowSpans range{begin, static_cast<int>(picture.Spans.size())};
    if (y > 0) {
      const Picture::RowSpans& above = picture.Rows[static_cast<size_t>(y - 1)];
      const auto spans = picture.Spans.begin();
      if (std::equal(spans + above.Begin, spans + above.End, spans + range.Begin, spans + range.End,
                     SameSpan)) {
        picture.Spans.resize(static_cast<size_t>(begin));
        range = above;
      }
    }
    picture.Rows[static_cast<size_t>(y)] = range;
  }
  return picture;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {
  Clear();
}

void Canvas::Clear() { std::fill(pixels_.begin(), pixels_.end(), kOpaqueBlack); }

void Canvas::Draw(const Picture& picture, const Placement& placement) {
  if ((placement.Colour >> 24) == 0) return;
  if (std::fabs(placement.ScaleX) < kSmallestScale || std::fabs(placement.ScaleY) < kSmallestScale) return;
  Mapping m;
  if (!CutCell(picture, placement.Cell, m)) return;
  MapBack(placement, m);
  Bound(placement, width_, height_, m);
  if (m.Left >= m.Right || m.Top >= m.Bottom) return;

  const Shading shading{placement.Colour != kPlainColour, (placement.Colour >> 24) == 255,
                        TintFactors(placement.Colour)};
  const Target frame{pixels_.data(), width_};
  if (m.Turned) {
    DrawTurned(frame, picture, m, shading);
  } else {
    DrawAxisAligned(frame, picture, m, shading);
  }
}
