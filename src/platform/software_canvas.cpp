// Drawing on the CPU into an opaque ARGB frame: preparing pictures, mapping frame pixels back onto a
// cell, and the tight loops that copy or blend one run of a row.
#include "platform/software_canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/numeric.h"
#include "platform/colour_blocks.h"
#include "platform/picture_runs.h"
#include "platform/turned_rows.h"
#include "platform/vector_instructions.h"

// The baseline loops walk a turned picture's rows as the wide ones do.
#define VELMORATH_WIDE inline
#include "platform/turned_row_walk.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kPlainColour = 0xFFFFFFFFu;
// A scale below this draws nothing: the cell would be under half a pixel wide, and source
// steps stay small enough for the fixed-point arithmetic.
constexpr double kSmallestScale = 1.0 / 65536;
// Source coordinates further than this from the cell are all alike: outside it.
constexpr double kFarFromCell = 16777216.0;

// The widest vector loops drawing may take: those the processor has, unless the tests ask for
// narrower ones.
const WideDrawing kWidest = HasAvx512() ? WideDrawing::Avx512
                            : HasAvx2() ? WideDrawing::Avx2
                                        : WideDrawing::Baseline;
WideDrawing widest = kWidest;

bool Allowed(WideDrawing loops) { return widest >= loops; }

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

bool IsOpaque(uint32_t pixel) { return (pixel >> 24) == 255; }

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

#ifdef __SSE2__
// Interleaving with zero bytes and packing with unsigned saturation (the lanes never exceed 255)
// are one instruction each.
Lanes WidenLow(Quad q) {
  return std::bit_cast<Lanes>(_mm_unpacklo_epi8(std::bit_cast<__m128i>(q), _mm_setzero_si128()));
}

Lanes WidenHigh(Quad q) {
  return std::bit_cast<Lanes>(_mm_unpackhi_epi8(std::bit_cast<__m128i>(q), _mm_setzero_si128()));
}

Quad Pack(Lanes low, Lanes high) {
  return std::bit_cast<Quad>(_mm_packus_epi16(std::bit_cast<__m128i>(low), std::bit_cast<__m128i>(high)));
}
#else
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
#endif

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

// How much of the frame shows through two premultiplied pixels: 255 less each one's alpha.
Lanes Keep(Lanes src) { return 255 - __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7); }

// Two premultiplied pixels "over" the frame's. Blending needs no test per pixel: alpha 0 keeps the
// frame's bytes and alpha 255 replaces them.
Lanes Over(Lanes src, Lanes frame, Lanes keep) { return src + Div255(frame * keep); }

// Two pixels tinted, then blended over the frame's unless they are known to be opaque.
template <bool kTinted, bool kBlended>
Lanes ShadePair(Lanes src, Lanes frame, const Lanes& tint) {
  if constexpr (kTinted) src = Div255(src * tint);
  if constexpr (!kBlended) return src;
  return Over(src, frame, Keep(src));
}

template <bool kTinted, bool kBlended>
Quad Shade(Quad src, const uint32_t* frame, const Lanes& tint) {
  Quad under{};
  if constexpr (kBlended) under = LoadQuad(frame);
  return Pack(ShadePair<kTinted, kBlended>(WidenLow(src), WidenLow(under), tint),
              ShadePair<kTinted, kBlended>(WidenHigh(src), WidenHigh(under), tint));
}

// One pixel, alone in the low half of a pair.
template <bool kTinted, bool kBlended>
uint32_t ShadeOne(uint32_t src, uint32_t under, const Lanes& tint) {
  const Lanes shaded = ShadePair<kTinted, kBlended>(WidenLow(Quad{src}), WidenLow(Quad{under}), tint);
  return Pack(shaded, shaded)[0];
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

// A source coordinate along frame pixels placed at a whole pixel with a whole scale, as nearly all
// drawing is (tiles, strokes, symbols, frames): frame pixel `index` shows source pixel
// Cell + floor((index - Anchor + 0.5) / Scale). Which pixels show which source pixels is settled
// exactly in integers, with no floating point per drawing.
struct WholeLine {
  int64_t Anchor = 0;
  int64_t Scale = 1;  // never 0, at most Canvas::kMaxSide either way
  int64_t Cell = 0;

  int64_t Size() const { return Scale > 0 ? Scale : -Scale; }

  // The fixed-point source coordinate of the pixel's centre: its source pixel, and where in it the
  // centre lies, which is never nearer its edges than half a frame pixel.
  int64_t At(int index) const {
    const int64_t n = index - Anchor, size = Size();
    constexpr int64_t kHalf = kFixedOne / 2;
    // Most drawing is unscaled, and needs no division.
    if (size == 1) return ((Scale > 0 ? Cell + n : Cell - n - 1) << kFractionBits) + kHalf;
    int64_t pixel = n / size, offset = n % size;
    if (offset < 0) {
      offset += size;
      --pixel;
    }
    if (Scale > 0) return ((Cell + pixel) << kFractionBits) + (2 * offset + 1) * kHalf / size;
    return ((Cell - pixel - 1) << kFractionBits) + (2 * (size - offset) - 1) * kHalf / size;
  }
};

// Narrows [first, last) to the indexes whose source pixel lies in [lo, hi).
bool Narrow(const WholeLine& line, int lo, int hi, int& first, int& last) {
  const int64_t from = line.Scale > 0 ? lo - line.Cell : line.Cell - hi;
  const int64_t to = line.Scale > 0 ? hi - line.Cell : line.Cell - lo;
  first = static_cast<int>(std::max<int64_t>(first, line.Anchor + from * line.Size()));
  last = static_cast<int>(std::min<int64_t>(last, line.Anchor + to * line.Size()));
  return first < last;
}

// A whole line for settling runs, with the fixed-point line that reads along them: through the
// exact centre of the first pixel on the cell, stepping as any line of that scale. The step's
// rounding moves it by less than 2^-20 of a source pixel across a frame, and a centre lies at least
// 2^-13 of one from an edge, so both read the same pixels.
struct WholeAxis : Line {
  WholeLine Exact;

  WholeAxis(const WholeLine& exact, int lo, int hi, int size) : Exact(exact) {
    int first = 0, last = size;
    Narrow(exact, lo, hi, first, last);
    BaseIndex = first;
    Base = exact.At(first);
    Step = exact.Size() == 1 ? exact.Scale * kFixedOne : kFixedOne / exact.Scale;
  }
};

bool Narrow(const WholeAxis& axis, int lo, int hi, int& first, int& last) {
  return Narrow(axis.Exact, lo, hi, first, last);
}

// ---- Mapping frame pixels back onto the cell

// The cell cut to the picture, and the frame pixels, Left to Right by Top to Bottom, that may show
// it: all that a whole placement needs besides its lines.
struct Reach {
  int ULo = 0, UHi = 0, VLo = 0, VHi = 0;
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The source point of frame pixel (i, j)'s centre is (U0 + i * UPerColumn + j * UPerRow,
// V0 + i * VPerColumn + j * VPerRow). A turned placement keeps its angle's cosine and sine.
struct Mapping : Reach {
  double U0 = 0, UPerColumn = 0, UPerRow = 0;
  double V0 = 0, VPerColumn = 0, VPerRow = 0;
  bool Turned = false;
  double Cos = 1, Sin = 0;
};

bool CutCell(const Picture& picture, const PictureCell& cell, Reach& m) {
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
  m.Cos = std::cos(p.Angle);
  m.Sin = std::sin(p.Angle);
  const double c = m.Cos, s = m.Sin;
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
  const double c = m.Cos, s = m.Sin;
  const double px = p.X + p.PivotX, py = p.Y + p.PivotY;
  double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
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

Shading ShadingOf(uint32_t colour) {
  return Shading{colour != kPlainColour, IsOpaque(colour), TintFactors(colour)};
}

RowTint WideTint(const Shading& shading) {
  return RowTint{
      shading.Tinted, shading.Opaque, {shading.Tint[0], shading.Tint[1], shading.Tint[2], shading.Tint[3]}};
}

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
  // The last few pixels one by one: nothing is read or written past the run, and no pixel waits
  // for a block gathered from small stores.
  for (; i < count; ++i) out[i] = ShadeOne<kTinted, kBlended>(walk.Next(), out[i], tint);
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

// One run of an unturned row, reading from `u` on along a picture row; unscaled rows of opaque
// pixels are copied in one block, and other unscaled rows read their pixels in fours. (The walk is
// made here: one handed over whole goes through the stack, where reading it back stalls.)
void AxisRun(uint32_t* out, int count, const uint32_t* row, int64_t u, int64_t step, const Shading& shading,
             bool opaqueSource) {
  const RowWalk walk{row, u, step};
  if (walk.Step != kFixedOne) {
    DrawRun(out, count, walk, shading, opaqueSource);
  } else if (!shading.Tinted && opaqueSource) {
    std::memcpy(out, walk.Row + Whole(walk.U), static_cast<size_t>(count) * sizeof(uint32_t));
  } else if (Allowed(WideDrawing::Avx512)) {
    ShadePictureRunAvx512(out, walk.Row + Whole(walk.U), count, WideTint(shading));
  } else if (Allowed(WideDrawing::Avx2)) {
    ShadePictureRunAvx2(out, walk.Row + Whole(walk.U), count, WideTint(shading));
  } else {
    DrawRun(out, count, ContiguousWalk{walk.Row + Whole(walk.U)}, shading, opaqueSource);
  }
}

// A block of frame rows, each `count` pixels from `out` on and `pitch` pixels below the one before.
struct Block {
  uint32_t* Out;
  int Pitch;
  int Rows;
  int Count;
};

// A block blended over by one premultiplied colour, the colour's lanes worked out once. A row of
// four or more ends with a four of its own, taken from the frame before any of the row is drawn, so
// that it may overlap the fours before it.
void BlendSameBlock(const Block& block, uint32_t colour) {
  if (Allowed(WideDrawing::Avx512)) {
    BlendColourBlockAvx512(block.Out, block.Pitch, block.Rows, block.Count, colour);
    return;
  }
  if (block.Count >= 8 && Allowed(WideDrawing::Avx2)) {
    BlendColourBlockAvx2(block.Out, block.Pitch, block.Rows, block.Count, colour);
    return;
  }
  const Lanes src = WidenLow(Quad{colour, colour, colour, colour});
  const Lanes keep = Keep(src);
  const auto over = [&](Quad under) {
    return Pack(Over(src, WidenLow(under), keep), Over(src, WidenHigh(under), keep));
  };
  const int count = block.Count;
  uint32_t* out = block.Out;
  for (int k = 0; k < block.Rows; ++k, out += block.Pitch) {
    if (count < 4) {
      for (int i = 0; i < count; ++i) out[i] = over(Quad{out[i]})[0];
      continue;
    }
    const Quad last = over(LoadQuad(out + count - 4));
    for (int i = 0; i + 4 < count; i += 4) StoreQuad(out + i, over(LoadQuad(out + i)));
    StoreQuad(out + count - 4, last);
  }
}

// A block set to one colour, four pixels at a time, the last four of a row perhaps overlapping
// those before.
void SetSameBlock(const Block& block, uint32_t colour) {
  const int count = block.Count;
  if (count < 4) {
    // A narrow stroke: a pair of pixels and a single one, each with one store, row by row.
    const uint64_t pair = uint64_t{colour} << 32 | colour;
    const int single = count & 2;
    uint32_t* out = block.Out;
    for (int k = 0; k < block.Rows; ++k, out += block.Pitch) {
      if (count & 2) std::memcpy(out, &pair, sizeof pair);
      if (count & 1) out[single] = colour;
    }
    return;
  }
  const Quad four{colour, colour, colour, colour};
  uint32_t* out = block.Out;
  for (int k = 0; k < block.Rows; ++k, out += block.Pitch) {
    for (int i = 0; i + 4 < count; i += 4) StoreQuad(out + i, four);
    StoreQuad(out + count - 4, four);
  }
}

uint32_t Tinted(uint32_t pixel, const Shading& shading) {
  return shading.Tinted ? ShadeOne<true, false>(pixel, 0, shading.Tint) : pixel;
}

// A block whose pixels are all alike, already tinted: set when nothing shows through, else blended.
void FillBlock(const Block& block, uint32_t shaded, bool set) {
  if (set) {
    SetSameBlock(block, shaded);
  } else {
    BlendSameBlock(block, shaded);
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

// The frame's pixels, Width by Height, and the rectangle of them a drawing may change.
struct Target {
  uint32_t* Pixels;
  int Width, Height;
  FrameRect Clip;
};

// Picture rows [First, End).
struct RowRange {
  int First, End;
};

// The columns of a cell in a picture's change marks, for finding the rows that hold the same pixels
// there.
class CellColumns {
 public:
  CellColumns(const Picture& picture, const Reach& m)
      : picture_(picture),
        first_(m.ULo / 64),
        last_((m.UHi - 1) / 64),
        firstMask_(~uint64_t{0} << (m.ULo % 64)),
        lastMask_(~uint64_t{0} >> (63 - (m.UHi - 1) % 64)),
        vLo_(m.VLo),
        vHi_(m.VHi) {}

  // The rows of the cell that hold what `row` holds in its columns, up to it or down from it as
  // `direction` is -1 or 1, `row` among them.
  RowRange AlikeFrom(int row, int direction) const {
    if (direction > 0) {
      int end = row + 1;
      while (end < vHi_ && SameAsBelow(end - 1)) ++end;
      return {row, end};
    }
    int first = row;
    while (first > vLo_ && SameAsBelow(first - 1)) --first;
    return {first, row + 1};
  }

 private:
  // Whether the row holds what the row below holds in the cell's columns.
  bool SameAsBelow(int row) const {
    const uint64_t* changes = picture_.Changes.data() + static_cast<size_t>(row) * picture_.ChangeWords;
    if (first_ == last_) return (changes[first_] & firstMask_ & lastMask_) == 0;
    if ((changes[first_] & firstMask_) != 0 || (changes[last_] & lastMask_) != 0) return false;
    return std::all_of(changes + first_ + 1, changes + last_, [](uint64_t word) { return word == 0; });
  }

  const Picture& picture_;
  int first_, last_;
  uint64_t firstMask_, lastMask_;
  int vLo_, vHi_;
};

// Where one span of a source row lands on a frame row, the same for every row sharing the span,
// and the picture column of its first pixel.
struct FrameRun {
  int First = 0;
  int Last = 0;
  bool Opaque = false;
  bool Uniform = false;
  int Column = 0;
};

// Each frame row reads one picture row; only its spans are visited, each copied or blended alone.
template <class AxisLine>
void DrawRows(Target frame, const Picture& picture, const Reach& m, const AxisLine& across,
              const AxisLine& down, const Shading& shading) {
  int top = m.Top, bottom = m.Bottom;
  if (!Narrow(down, m.VLo, m.VHi, top, bottom)) return;
  const CellColumns columns(picture, m);
  // Rows of a picture often share their spans; their runs are then the same.
  thread_local std::vector<FrameRun> runs;
  Picture::RowSpans last{-1, -1};
  bool reads = false;  // whether a run reads along its picture row
  for (int j = top, alike = 1; j < bottom; j += alike) {
    const int sourceRow = Whole(down.At(j));
    alike = 1;
    const Picture::RowSpans& range = picture.Rows[static_cast<size_t>(sourceRow)];
    if (range.Begin != last.Begin || range.End != last.End) {
      last = range;
      runs.clear();
      reads = false;
      // Spans run left to right: only those that reach into the cell are visited, the rest of a
      // sheet of many pictures side by side is skipped.
      const Picture::Span* spans = picture.Spans.data();
      const Picture::Span* end = spans + range.End;
      for (const Picture::Span* at = std::partition_point(
               spans + range.Begin, end, [&](const Picture::Span& s) { return s.End <= m.ULo; });
           at != end && at->First < m.UHi; ++at) {
        const Picture::Span& span = *at;
        int first = m.Left, last = m.Right;
        const int lo = std::max(m.ULo, span.First), hi = std::min(m.UHi, span.End);
        if (lo < hi && Narrow(across, lo, hi, first, last)) {
          runs.push_back({first, last, span.Opaque, span.Uniform, Whole(across.At(first))});
          reads = reads || !span.Uniform;
        }
      }
    }
    const uint32_t* row = picture.Pixels.data() + static_cast<size_t>(sourceRow) * picture.Width;
    if (!reads) {
      // Runs of one colour only, or none: the frame rows below that show picture rows with the same
      // pixels in the cell's columns (an enlarged picture, a scaled dot, a tile, a symbol on a sheet,
      // the clear rows around it) are filled or passed over together, each run's colour tinted once
      // for all of them.
      const RowRange same = columns.AlikeFrom(sourceRow, down.Step < 0 ? -1 : 1);
      int blockFirst = j, blockEnd = bottom;
      Narrow(down, same.First, same.End, blockFirst, blockEnd);
      alike = std::max(blockEnd - j, 1);
      for (const FrameRun& run : runs) {
        const Block block{frame.Pixels + static_cast<size_t>(j) * frame.Width + run.First, frame.Width, alike,
                          run.Last - run.First};
        FillBlock(block, Tinted(row[run.Column], shading), run.Opaque && shading.Opaque);
      }
      continue;
    }
    if (j + 1 < bottom) {
      PrefetchRun(picture.Pixels.data() + static_cast<size_t>(Whole(down.At(j + 1))) * picture.Width,
                  Whole(across.At(runs.front().First)), Whole(across.At(runs.back().Last - 1)));
    }
    uint32_t* out = frame.Pixels + static_cast<size_t>(j) * frame.Width;
    for (const FrameRun& run : runs) {
      if (run.Uniform) {
        FillBlock(Block{out + run.First, frame.Width, 1, run.Last - run.First},
                  Tinted(row[run.Column], shading), run.Opaque && shading.Opaque);
      } else {
        AxisRun(out + run.First, run.Last - run.First, row, across.At(run.First), across.Step, shading,
                run.Opaque);
      }
    }
  }
}

// The bound cut to the clip; false when nothing of it is left.
bool ClipReach(const FrameRect& clip, Reach& m) {
  m.Left = std::max(m.Left, clip.Left);
  m.Top = std::max(m.Top, clip.Top);
  m.Right = std::min(m.Right, clip.Right);
  m.Bottom = std::min(m.Bottom, clip.Bottom);
  return m.Left < m.Right && m.Top < m.Bottom;
}

// The lines are based on the bound in the whole frame, and only then is the bound cut to the clip:
// the same pixels then read the same source pixels whatever the clip.
void DrawAxisAligned(Target frame, const Picture& picture, const Mapping& m, const Shading& shading) {
  const Line across = MakeLine(m.U0, Slope(m.UPerColumn), m.ULo, m.UHi, m.Left, m.Right);
  const Line down = MakeLine(m.V0, Slope(m.VPerRow), m.VLo, m.VHi, m.Top, m.Bottom);
  Reach clipped = m;
  if (ClipReach(frame.Clip, clipped)) DrawRows(frame, picture, clipped, across, down, shading);
}

// Anchors further out than this leave the cell off any frame; they take the general way.
constexpr double kFarAnchor = 16777216.0;

// Whether v is a whole number in [-most, most], and which.
bool WholeWithin(double v, double most, int64_t& whole) {
  if (!(v >= -most && v <= most)) return false;
  whole = Floor<int64_t>(v);
  return static_cast<double>(whole) == v;
}

// A placement along one axis at a whole pixel with a whole scale, the scale not 0.
bool WholeAlong(double anchor, double scale, int cell, WholeLine& line) {
  line.Cell = cell;
  return WholeWithin(anchor, kFarAnchor, line.Anchor) && WholeWithin(scale, Canvas::kMaxSide, line.Scale) &&
         line.Scale != 0;
}

// A rectangle of one colour placed whole: where it lands, cut to the frame, filled with it.
void FillWhole(Target frame, const Picture::Fill& fill, const WholeLine& across, const WholeLine& down,
               const Shading& shading) {
  int left = frame.Clip.Left, right = frame.Clip.Right, top = frame.Clip.Top, bottom = frame.Clip.Bottom;
  if (fill.Colour == 0 || !Narrow(across, fill.Left, fill.Right, left, right) ||
      !Narrow(down, fill.Top, fill.Bottom, top, bottom))
    return;
  const Block block{frame.Pixels + static_cast<size_t>(top) * frame.Width + left, frame.Width, bottom - top,
                    right - left};
  FillBlock(block, Tinted(fill.Colour, shading), IsOpaque(fill.Colour) && shading.Opaque);
}

// Whether the cell's pixels other than clear ones are one rectangle of one colour, and which; a
// clear cell fills an empty one.
bool FindFill(const Picture& picture, const Reach& cell, Picture::Fill& fill) {
  const auto drawn = [](uint32_t p) { return p != 0; };
  fill = {};
  bool passed = false;  // whether a clear row has followed the rectangle
  for (int v = cell.VLo; v < cell.VHi; ++v) {
    const uint32_t* row = picture.Pixels.data() + static_cast<size_t>(v) * picture.Width;
    const uint32_t* const end = row + cell.UHi;
    const uint32_t* const first = std::find_if(row + cell.ULo, end, drawn);
    if (first == end) {
      passed = passed || fill.Top < fill.Bottom;
      continue;
    }
    const uint32_t colour = *first;
    const uint32_t* const last = std::find_if(first, end, [&](uint32_t p) { return p != colour; });
    if (passed || std::any_of(last, end, drawn)) return false;
    const Picture::Fill here{static_cast<int>(first - row), static_cast<int>(last - row), v, v + 1, colour};
    if (fill.Top == fill.Bottom) {
      fill = here;
    } else if (here.Left != fill.Left || here.Right != fill.Right || here.Colour != fill.Colour) {
      return false;
    }
    fill.Bottom = v + 1;
  }
  return true;
}

constexpr size_t kCellSlots = 64;

// The notes of the cell's slot, emptied first if another cell had it.
Picture::CellNotes& NotesOf(const Picture& picture, const Reach& m) {
  if (picture.Notes.empty()) picture.Notes.resize(kCellSlots);
  const auto bits = [](int v, int shift) { return static_cast<uint64_t>(static_cast<uint16_t>(v)) << shift; };
  const uint64_t key = bits(m.ULo, 48) | bits(m.UHi, 32) | bits(m.VLo, 16) | bits(m.VHi, 0);
  Picture::CellNotes& slot =
      picture.Notes[(key * 0x9E3779B97F4A7C15u) >> (64 - std::bit_width(kCellSlots - 1))];
  if (slot.ULo != m.ULo || slot.UHi != m.UHi || slot.VLo != m.VLo || slot.VHi != m.VHi) {
    slot = {};
    slot.ULo = m.ULo;
    slot.UHi = m.UHi;
    slot.VLo = m.VLo;
    slot.VHi = m.VHi;
  }
  return slot;
}

// What a cell drawn whole fills, when it is one rectangle of one colour.
bool SolidFill(const Picture& picture, const Reach& m, Picture::Fill& fill) {
  if (picture.OneColour) {
    fill = {m.ULo, m.UHi, m.VLo, m.VHi, picture.Pixels.front()};
    return true;
  }
  Picture::CellNotes& notes = NotesOf(picture, m);
  if (!notes.SolidNoted) {
    notes.Solid = FindFill(picture, m, notes.Filled);
    notes.SolidNoted = true;
  }
  fill = notes.Filled;
  return notes.Solid;
}

// The runs of a whole placement settle its bounds exactly: it starts from the clip. Its lines are
// based on the whole frame, so a clip changes which pixels are drawn, never what they show.
void DrawWhole(Target frame, const Picture& picture, const WholeLine& across, const WholeLine& down, Reach& m,
               const Shading& shading) {
  if (Picture::Fill fill; SolidFill(picture, m, fill)) {
    FillWhole(frame, fill, across, down, shading);
    return;
  }
  m.Left = frame.Clip.Left;
  m.Top = frame.Clip.Top;
  m.Right = frame.Clip.Right;
  m.Bottom = frame.Clip.Bottom;
  DrawRows(frame, picture, m, WholeAxis(across, m.ULo, m.UHi, frame.Width),
           WholeAxis(down, m.VLo, m.VHi, frame.Height), shading);
}

// ---- Turned runs

// Neighbouring frame pixels of a turned run at a time, one 32-bit lane each.
using Eight = uint32_t __attribute__((vector_size(16)));
using SignedEight = int32_t __attribute__((vector_size(16)));
constexpr int kLaneCount = 4;

// A source coordinate of eight neighbouring pixels along a turned run, each lane split into its
// whole part (times Unit, so that rows count in pixels) and the fraction of the 32.32 line. The
// lanes then step eight pixels on in 32 bits exactly as the 64-bit line does: a fraction that wraps
// carries Unit into the whole part. Fractions are kept offset by half their range, so that a
// signed comparison tells the wrap. Lanes past the run hold values that are never read.
struct LaneCoordinate {
  Eight Whole{}, Fraction{};
  Eight StepWhole{}, StepFraction{};
  Eight Unit{};

  LaneCoordinate(int64_t at, int64_t step, uint32_t unit) {
    constexpr uint32_t kHalf = 0x80000000u;
    for (int k = 0; k < kLaneCount; ++k) {
      const int64_t value = at + k * step;
      Whole[k] = static_cast<uint32_t>(value >> kFractionBits) * unit;
      Fraction[k] = static_cast<uint32_t>(value) ^ kHalf;
    }
    const int64_t eight = step * kLaneCount;
    StepWhole -= -static_cast<uint32_t>(eight >> kFractionBits) * unit;
    StepFraction -= -static_cast<uint32_t>(eight);
    Unit -= -unit;
  }

  void Advance() {
    const Eight fraction = Fraction + StepFraction;
    const auto wrapped = reinterpret_cast<Eight>(reinterpret_cast<SignedEight>(fraction) <
                                                 reinterpret_cast<SignedEight>(Fraction));
    Whole += StepWhole + (wrapped & Unit);
    Fraction = fraction;
  }
};

// Where the pixels of a turned run are read: a few picture indexes at a time.
struct TurnedLanes {
  const uint32_t* Pixels;
  LaneCoordinate U, V;

  TurnedLanes(const TurnedRuns& runs, const TurnedRun& run)
      : Pixels(runs.Pixels), U(run.U, runs.StepU, 1), V(run.V, runs.StepV, runs.Stride) {}

  Eight Indexes() const { return U.Whole + V.Whole; }
  void Advance() {
    U.Advance();
    V.Advance();
  }
};

Quad LowQuad(Eight e) { return e; }
Quad HighQuad(Eight e) { return e; }

template <bool kTinted, bool kBlended>
void ShadeEight(uint32_t* out, Eight src, const Lanes& tint) {
  StoreQuad(out, Shade<kTinted, kBlended>(LowQuad(src), out, tint));
}

// A turned run in eights. Its pixels are never known to be opaque beforehand: an eight that is
// wholly transparent leaves the frame alone, and one that is wholly opaque under an opaque tint is
// only tinted (or copied).
template <bool kTinted>
void ShadeTurnedRun(uint32_t* out, int count, TurnedLanes lanes, const Shading& shading) {
  const Lanes& tint = shading.Tint;
  int i = 0;
  for (; i + kLaneCount <= count; i += kLaneCount) {
    const Eight at = lanes.Indexes();
    Eight src;
    for (int k = 0; k < kLaneCount; ++k) src[k] = lanes.Pixels[at[k]];
    lanes.Advance();
    const Quad any = LowQuad(src) | HighQuad(src);
    if ((any[0] | any[1] | any[2] | any[3]) == 0) continue;
    const Quad all = LowQuad(src) & HighQuad(src);
    if (shading.Opaque && (all[0] & all[1] & all[2] & all[3]) >= 0xFF000000u) {
      if constexpr (kTinted) {
        ShadeEight<true, false>(out + i, src, tint);
      } else {
        std::memcpy(out + i, &src, sizeof src);
      }
      continue;
    }
    ShadeEight<kTinted, true>(out + i, src, tint);
  }
  if (i == count) return;
  // The last few pixels go through whole eights of their own: the lanes past the run read nothing
  // and show the transparent word, and only the run's pixels are written back.
  const int rest = count - i;
  const Eight at = lanes.Indexes();
  Eight src{};
  uint32_t frame[kLaneCount] = {};
  for (int k = 0; k < rest; ++k) {
    src[k] = lanes.Pixels[at[k]];
    frame[k] = out[i + k];
  }
  ShadeEight<kTinted, true>(frame, src, tint);
  std::memcpy(out + i, frame, static_cast<size_t>(rest) * sizeof(uint32_t));
}

// Floor quotient and remainder.
void FloorDivide(int64_t x, int64_t divisor, int64_t& quotient, int64_t& remainder) {
  quotient = x / divisor;
  remainder = x % divisor;
  if (remainder < 0) {
    remainder += divisor;
    --quotient;
  }
}

// A source coordinate over the frame rows of a turned picture: on a row it is At + k * Step at the
// k-th column from the bound's left edge, and At moves by PerRow from row to row, in 32.32 fixed
// point.
struct Coordinate {
  int64_t At, Step, PerRow;
};

// The columns k where a coordinate lies in [lo, hi) are those past its near edge and not past its
// far one: for a Step that is not 0, the least k with k * |Step| > Y, and the least with
// k * |Step| > Y + (hi - lo).
struct Edge {
  int64_t Y, Divisor;
};

Edge NearEdge(const Coordinate& c, int64_t low, int64_t high) {
  return c.Step > 0 ? Edge{low - 1 - c.At, c.Step} : Edge{c.At - high, -c.Step};
}

// Narrows [first, end) to the k where `c` lies in [lo, hi).
void NarrowTo(const Coordinate& c, int lo, int hi, int64_t& first, int64_t& end) {
  const int64_t low = int64_t{lo} << kFractionBits, high = int64_t{hi} << kFractionBits;
  if (c.Step == 0) {
    if (c.At < low || c.At >= high) end = first;
    return;
  }
  const Edge near = NearEdge(c, low, high);
  int64_t quotient = 0, remainder = 0;
  FloorDivide(near.Y, near.Divisor, quotient, remainder);
  first = std::max(first, quotient + 1);
  FloorDivide(near.Y + (high - low), near.Divisor, quotient, remainder);
  end = std::min(end, quotient + 1);
}

// The run edges of the coordinates a turned run keeps to, each in [lo, hi).
class EdgeSetter {
 public:
  explicit EdgeSetter(RunEdges& edges) : edges_(edges) {
    for (int e = 0; e < RunEdges::kCount; ++e) {
      edges.Quotient[e] = e < RunEdges::kStarts ? -kFar : kFar;
      edges.Remainder[e] = edges.StepQuotient[e] = edges.StepRemainder[e] = 0;
      edges.Divisor[e] = 1;
    }
  }

  // Keeps the runs to where `c`, whose Step is not 0, lies in [lo, hi).
  void Keep(const Coordinate& c, int lo, int hi) {
    const int64_t low = int64_t{lo} << kFractionBits, high = int64_t{hi} << kFractionBits;
    const Edge near = NearEdge(c, low, high);
    const int64_t perRow = c.Step > 0 ? -c.PerRow : c.PerRow;
    Set(next_, near.Y, perRow, near.Divisor);
    Set(next_ + RunEdges::kStarts, near.Y + (high - low), perRow, near.Divisor);
    ++next_;
  }

 private:
  // Further than any column of a bound.
  static constexpr int64_t kFar = int64_t{1} << 40;

  void Set(int e, int64_t y, int64_t perRow, int64_t divisor) {
    edges_.Divisor[e] = divisor;
    FloorDivide(y, divisor, edges_.Quotient[e], edges_.Remainder[e]);
    FloorDivide(perRow, divisor, edges_.StepQuotient[e], edges_.StepRemainder[e]);
  }

  RunEdges& edges_;
  int next_ = 0;
};

// Every frame pixel of the bound lies within this many picture pixels of the source point of the
// bound's corner: the bound is at most kMaxSide (plus its margins) each way, and one frame pixel
// moves the source point by at most 1 / kSmallestScale along each picture axis.
constexpr double kTurnedReach = 2.0 * (Canvas::kMaxSide + 4) / kSmallestScale;

static_assert(Canvas::kMaxSide <= kLongestTurnedRun);

// The octagon round the spans that reach into the cell; false for a cell with none.
bool FindOctagon(const Picture& picture, const Reach& m, Picture::Octagon& o) {
  bool any = false;
  for (int v = m.VLo; v < m.VHi; ++v) {
    const Picture::RowSpans& range = picture.Rows[static_cast<size_t>(v)];
    const Picture::Span* const begin = picture.Spans.data() + range.Begin;
    const Picture::Span* const end = picture.Spans.data() + range.End;
    const Picture::Span* const first =
        std::partition_point(begin, end, [&](const Picture::Span& s) { return s.End <= m.ULo; });
    const Picture::Span* const past =
        std::partition_point(first, end, [&](const Picture::Span& s) { return s.First < m.UHi; });
    if (first == past) continue;
    // The row's drawn pixels lie in [lo, hi].
    const int lo = std::max(first->First, m.ULo), hi = std::min((past - 1)->End, m.UHi) - 1;
    const Picture::Octagon row{lo, hi + 1, v, v + 1, lo + v, hi + v, lo - v, hi - v};
    o = !any ? row
             : Picture::Octagon{std::min(o.ULo, row.ULo),
                                std::max(o.UHi, row.UHi),
                                o.VLo,
                                row.VHi,
                                std::min(o.SumLo, row.SumLo),
                                std::max(o.SumHi, row.SumHi),
                                std::min(o.DifferenceLo, row.DifferenceLo),
                                std::max(o.DifferenceHi, row.DifferenceHi)};
    any = true;
  }
  return any;
}

// The octagon round the cell's drawn pixels, noted the first time the cell is drawn turned or its
// drawn part is asked for.
const Picture::Octagon* DrawnOctagon(const Picture& picture, const Reach& m) {
  Picture::CellNotes& notes = NotesOf(picture, m);
  if (!notes.OctagonNoted) {
    notes.Drawn = FindOctagon(picture, m, notes.DrawnIn);
    notes.OctagonNoted = true;
  }
  return notes.Drawn ? &notes.DrawnIn : nullptr;
}

void DrawTurnedRunsBaseline(const TurnedRuns& runs, const Shading& shading) {
  for (const TurnedRun& run : std::span(runs.Runs, static_cast<size_t>(runs.Count))) {
    if (shading.Tinted) {
      ShadeTurnedRun<true>(run.Out, run.Count, TurnedLanes(runs, run), shading);
    } else {
      ShadeTurnedRun<false>(run.Out, run.Count, TurnedLanes(runs, run), shading);
    }
  }
}

void DrawTurnedRows(const TurnedRows& rows, const Shading& shading) {
  if (Allowed(WideDrawing::Avx512)) {
    DrawTurnedRowsAvx512(rows, WideTint(shading));
  } else if (Allowed(WideDrawing::Avx2)) {
    DrawTurnedRowsAvx2(rows, WideTint(shading));
  } else {
    turned_row_walk::WalkTurnedRows<Shading, DrawTurnedRunsBaseline>(rows, shading);
  }
}

// Each frame row crosses the picture along a slanted line. Both source coordinates move by fixed
// steps along a row and from row to row, so the row's run on the cell is kept exactly by integer
// arithmetic, with no per-row floating point and no per-pixel bounds test. The run is also kept to
// the octagon round the cell's drawn pixels: the source point (U, V) reads pixel (floor U, floor V),
// whose sum lies in (U + V - 2, U + V] and whose difference in (U - V - 1, U - V + 1), so a point
// with U + V outside [SumLo, SumHi + 2) or U - V outside [DifferenceLo - 1, DifferenceHi + 1) reads
// a clear pixel.
void DrawTurned(Target frame, const Picture& picture, const Mapping& m, const Shading& shading) {
  const double u = m.U0 + m.Left * m.UPerColumn + m.Top * m.UPerRow;
  const double v = m.V0 + m.Left * m.VPerColumn + m.Top * m.VPerRow;
  // A corner that far from the cell leaves the whole bound outside it.
  if (u < m.ULo - kTurnedReach || u > m.UHi + kTurnedReach || v < m.VLo - kTurnedReach ||
      v > m.VHi + kTurnedReach) {
    return;
  }
  const Picture::Octagon* drawn = DrawnOctagon(picture, m);
  if (drawn == nullptr) return;
  const Picture::Octagon& o = *drawn;
  // The clip moves the first column in fixed point, where a step is exact, so that every pixel reads
  // what it reads unclipped.
  const int skipped = std::max(frame.Clip.Left - m.Left, 0);
  const int left = m.Left + skipped, right = std::min(m.Right, frame.Clip.Right);
  if (left >= right) return;
  const int64_t stepU = ToFixed(m.UPerColumn), stepV = ToFixed(m.VPerColumn);
  const Coordinate across{ToFixed(u) + skipped * stepU, stepU, ToFixed(m.UPerRow)};
  const Coordinate down{ToFixed(v) + skipped * stepV, stepV, ToFixed(m.VPerRow)};
  struct Kept {
    Coordinate Along;
    int Lo, Hi;
  } kept[] = {
      {across, o.ULo, o.UHi},
      {down, o.VLo, o.VHi},
      {{across.At + down.At, across.Step + down.Step, across.PerRow + down.PerRow}, o.SumLo, o.SumHi + 2},
      {{across.At - down.At, across.Step - down.Step, across.PerRow - down.PerRow},
       o.DifferenceLo - 1,
       o.DifferenceHi + 1},
  };
  // A coordinate that does not move along a row (a picture turned exactly a quarter) is in or out
  // all along each row: it narrows the rows instead, as a coordinate moving down them.
  int64_t top = std::max(frame.Clip.Top - m.Top, 0);
  int64_t bottom = std::min(m.Bottom, frame.Clip.Bottom) - m.Top;
  for (const Kept& k : kept) {
    if (k.Along.Step == 0) NarrowTo(Coordinate{k.Along.At, k.Along.PerRow, 0}, k.Lo, k.Hi, top, bottom);
  }
  if (top >= bottom) return;
  TurnedRows rows{frame.Pixels + static_cast<size_t>(m.Top + top) * frame.Width + left,
                  frame.Width,
                  static_cast<int>(bottom - top),
                  right - left,
                  picture.Pixels.data(),
                  static_cast<uint32_t>(picture.Width),
                  across.At + top * across.PerRow,
                  down.At + top * down.PerRow,
                  across.Step,
                  down.Step,
                  across.PerRow,
                  down.PerRow,
                  {}};
  EdgeSetter edges(rows.Edges);
  for (const Kept& k : kept) {
    if (k.Along.Step != 0)
      edges.Keep({k.Along.At + top * k.Along.PerRow, k.Along.Step, k.Along.PerRow}, k.Lo, k.Hi);
  }
  DrawTurnedRows(rows, shading);
}

// Transparent holes and opaque stretches at least this wide get spans of their own: narrower ones
// cost less to blend through than to start a run for.
constexpr int kWideStretch = 8;

bool SameSpan(const Picture::Span& a, const Picture::Span& b) {
  return a.First == b.First && a.End == b.End && a.Opaque == b.Opaque && a.Uniform == b.Uniform;
}

void MarkUniformSpans(const uint32_t* row, Picture::Span* span, Picture::Span* end) {
  for (; span != end; ++span) {
    const uint32_t first = row[span->First];
    span->Uniform =
        std::all_of(row + span->First, row + span->End, [first](uint32_t p) { return p == first; });
  }
}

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

// Marks each column where the row differs from the one below.
void MarkChanges(const uint32_t* row, const uint32_t* below, int width, uint64_t* changes) {
  for (int x = 0; x < width; ++x) {
    if (row[x] != below[x]) changes[x / 64] |= uint64_t{1} << (x % 64);
  }
}

// Makes a straight row transparent where keyed and premultiplied in place; whether every pixel of
// it is `first` afterwards.
bool PremultiplyRow(uint32_t* row, int width, bool keyed, uint32_t key, uint32_t first) {
  uint32_t differs = 0;
  for (int x = 0; x < width; ++x) {
    const uint32_t p = (keyed && row[x] == key) ? 0 : Premultiply(row[x]);
    row[x] = p;
    differs |= p ^ first;
  }
  return differs == 0;
}

// The spans of row y, shared with the row above when they are the same.
void AddRowSpans(Picture& picture, int y, const uint32_t* row) {
  const auto begin = static_cast<int>(picture.Spans.size());
  AppendSpans(row, picture.Width, picture.Spans);
  MarkUniformSpans(row, picture.Spans.data() + begin, picture.Spans.data() + picture.Spans.size());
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

}  // namespace

Picture BlankPicture(int width, int height) {
  Picture picture;
  picture.Width = width;
  picture.Height = height;
  picture.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  picture.Rows.resize(static_cast<size_t>(height));
  picture.ChangeWords = (width + 63) / 64;
  picture.Changes.resize(static_cast<size_t>(picture.ChangeWords) *
                         static_cast<size_t>(std::max(height - 1, 0)));
  return picture;
}

// Each row is finished while it is still in the cache: premultiplied, its spans found, and set
// against the row above for the changes.
void FinishPicture(Picture& picture, bool keyed, uint32_t key) {
  const int width = picture.Width;
  std::fill(picture.Changes.begin(), picture.Changes.end(), 0);
  picture.Spans.clear();
  bool oneColour = !picture.Pixels.empty();
  uint32_t first = 0;
  for (int y = 0; y < picture.Height; ++y) {
    uint32_t* row = picture.Pixels.data() + static_cast<size_t>(y) * width;
    if (y == 0 && width > 0) first = (keyed && row[0] == key) ? 0 : Premultiply(row[0]);
    oneColour = PremultiplyRow(row, width, keyed, key, first) && oneColour;
    AddRowSpans(picture, y, row);
    if (y > 0) {
      MarkChanges(row - width, row, width,
                  picture.Changes.data() + static_cast<size_t>(y - 1) * picture.ChangeWords);
    }
  }
  picture.OneColour = oneColour;
}

Picture MakePicture(int width, int height, const uint32_t* argb, int pitch, bool keyed, uint32_t key) {
  Picture picture = BlankPicture(width, height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(argb + static_cast<ptrdiff_t>(y) * pitch, width,
                picture.Pixels.data() + static_cast<size_t>(y) * width);
  }
  FinishPicture(picture, keyed, key);
  return picture;
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)),
      clip_(Whole()) {
  Clear();
}

void Canvas::DrawWholeAt(const Picture& picture, PictureCell cell, int x, int y, int scaleX, int scaleY,
                         uint32_t colour) {
  const auto beyond = [](int scale) { return scale < -kMaxSide || scale > kMaxSide; };
  if (beyond(scaleX) || beyond(scaleY)) {
    Draw(picture, Placement{static_cast<double>(x), static_cast<double>(y), static_cast<double>(scaleX),
                            static_cast<double>(scaleY), cell, 0, 0, 0, colour});
    return;
  }
  Reach m;
  if ((colour >> 24) == 0 || scaleX == 0 || scaleY == 0 || !CutCell(picture, cell, m)) return;
  DrawWhole(Target{pixels_.data(), width_, height_, clip_}, picture, WholeLine{x, scaleX, cell.X},
            WholeLine{y, scaleY, cell.Y}, m, ShadingOf(colour));
}

// The octagon's bounds are those of the cell's drawn pixels.
bool DrawnPart(const Picture& picture, const PictureCell& cell, PictureCell& drawn) {
  Reach m;
  if (!CutCell(picture, cell, m)) return false;
  const Picture::Octagon* o = DrawnOctagon(picture, m);
  if (o == nullptr) return false;
  drawn = PictureCell{o->ULo, o->VLo, o->UHi - o->ULo, o->VHi - o->VLo};
  return true;
}

// A row is opaque throughout the part when opaque spans, one following another, cover its columns.
bool OpaqueThroughout(const Picture& picture, const PictureCell& part) {
  if (part.X < 0 || part.Y < 0 || part.Width <= 0 || part.Height <= 0 ||
      part.X + part.Width > picture.Width || part.Y + part.Height > picture.Height)
    return false;
  const int right = part.X + part.Width;
  Picture::RowSpans last{-1, -1};
  for (int v = part.Y; v < part.Y + part.Height; ++v) {
    const Picture::RowSpans& range = picture.Rows[static_cast<size_t>(v)];
    // Rows alike share their range of spans, and so the answer.
    if (range.Begin == last.Begin && range.End == last.End) continue;
    last = range;
    const Picture::Span* const end = picture.Spans.data() + range.End;
    const Picture::Span* at = std::partition_point(picture.Spans.data() + range.Begin, end,
                                                   [&](const Picture::Span& s) { return s.End <= part.X; });
    for (int column = part.X; column < right; column = (at++)->End) {
      if (at == end || at->First > column || !at->Opaque) return false;
    }
  }
  return true;
}

void LimitWideDrawing(WideDrawing loops) { widest = std::min(loops, kWidest); }

FrameRect Intersection(const FrameRect& a, const FrameRect& b) {
  return FrameRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                   std::min(a.Bottom, b.Bottom)};
}

FrameRect Union(const FrameRect& a, const FrameRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return FrameRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                   std::max(a.Bottom, b.Bottom)};
}

void Canvas::ClipTo(const FrameRect& clip) { clip_ = Intersection(clip, Whole()); }

void Canvas::Clear() {
  if (clip_ == Whole()) {
    std::fill(pixels_.begin(), pixels_.end(), kOpaqueBlack);
    return;
  }
  for (int y = clip_.Top; y < clip_.Bottom; ++y) {
    const auto row = pixels_.begin() + static_cast<ptrdiff_t>(y) * width_;
    std::fill(row + clip_.Left, row + clip_.Right, kOpaqueBlack);
  }
}

void Canvas::Draw(const Picture& picture, const Placement& placement) {
  if ((placement.Colour >> 24) == 0) return;
  if (std::fabs(placement.ScaleX) < kSmallestScale || std::fabs(placement.ScaleY) < kSmallestScale) return;
  Mapping m;
  if (!CutCell(picture, placement.Cell, m)) return;
  const Shading shading = ShadingOf(placement.Colour);
  const Target frame{pixels_.data(), width_, height_, clip_};
  WholeLine across, down;
  if (placement.Angle == 0 && WholeAlong(placement.X, placement.ScaleX, placement.Cell.X, across) &&
      WholeAlong(placement.Y, placement.ScaleY, placement.Cell.Y, down)) {
    DrawWhole(frame, picture, across, down, m, shading);
    return;
  }
  MapBack(placement, m);
  Bound(placement, width_, height_, m);
  if (m.Left >= m.Right || m.Top >= m.Bottom) return;
  if (m.Turned) {
    DrawTurned(frame, picture, m, shading);
  } else {
    DrawAxisAligned(frame, picture, m, shading);
  }
}
