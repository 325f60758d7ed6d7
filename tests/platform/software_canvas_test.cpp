// The CPU rasteriser: which frame pixels a placement covers and which picture pixel each shows,
// against a plain per-pixel model of the placement; the blending arithmetic; placements that
// reach far outside the frame or the picture.
#include "platform/software_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/numeric.h"

namespace {

constexpr int kFrameWidth = 48, kFrameHeight = 40;
constexpr int kPictureWidth = 16, kPictureHeight = 12;
constexpr uint32_t kGround = 0xFF404040;

// Every pixel its own colour, far from its neighbours'; a transparent margin, a transparent row and
// scattered holes so that runs start, stop and skip inside rows.
uint32_t Marked(int x, int y) {
  const bool hole = x == 0 || y == 5 || (x + 3 * y) % 7 == 0;
  if (hole) return 0x00FF00FF;
  return 0xFF000000u | static_cast<uint32_t>(x * 16 + 8) << 16 | static_cast<uint32_t>(y * 20 + 10) << 8 |
         static_cast<uint32_t>((x * 37 + y * 71) % 256);
}

// A frame picture: wide opaque borders round a wide transparent window, a soft edge of partly
// transparent pixels inside the window and a few scattered holes in the borders, so that rows hold
// several opaque and blended spans.
uint32_t Framed(int x, int y) {
  const bool window = x >= 10 && x < 30 && y >= 3 && y < 9;
  const bool edge = (x == 10 || x == 29) && y >= 3 && y < 9;
  if (edge) return static_cast<uint32_t>(40 + 30 * y) << 24 | static_cast<uint32_t>(x * 6) << 16 | 0x80F0;
  if (window || (x * 5 + y) % 23 == 0) return 0x00FF00FF;
  return 0xFF000000u | static_cast<uint32_t>(x * 6 + 9) << 16 | static_cast<uint32_t>(y * 20 + 10) << 8 |
         static_cast<uint32_t>((x * 37 + y * 71) % 256);
}

struct TestPicture {
  const char* Name;
  int Width, Height;
  uint32_t (*Pixel)(int x, int y);
};

constexpr TestPicture kMarked{"marked", kPictureWidth, kPictureHeight, Marked};
constexpr TestPicture kFramed{"framed", 40, 12, Framed};

Picture Make(const TestPicture& t) {
  std::vector<uint32_t> argb(static_cast<size_t>(t.Width * t.Height));
  for (int y = 0; y < t.Height; ++y) {
    for (int x = 0; x < t.Width; ++x) argb[static_cast<size_t>(y * t.Width + x)] = t.Pixel(x, y);
  }
  return MakePicture(t.Width, t.Height, argb.data(), t.Width, false, 0);
}

Picture MarkedPicture() { return Make(kMarked); }

Picture Plain(uint32_t argb) { return MakePicture(1, 1, &argb, 1, false, 0); }

// Every set of loops drawing may take; those the processor lacks fall back to the next narrower.
constexpr WideDrawing kEveryLoops[] = {WideDrawing::Avx512, WideDrawing::Avx2, WideDrawing::Baseline};

// Drawing keeps to the given loops for as long as this lives.
class LoopsLimit {
 public:
  explicit LoopsLimit(WideDrawing widest) { LimitWideDrawing(widest); }
  ~LoopsLimit() { LimitWideDrawing(WideDrawing::Avx512); }
  LoopsLimit(const LoopsLimit&) = delete;
  LoopsLimit& operator=(const LoopsLimit&) = delete;
};

std::string LoopsName(WideDrawing loops) {
  return loops == WideDrawing::Avx512 ? "AVX-512" : loops == WideDrawing::Avx2 ? "AVX2" : "baseline";
}

// A canvas covered with the opaque ground, so that what shows through can be seen.
Canvas Ground(int width = kFrameWidth, int height = kFrameHeight) {
  Canvas canvas(width, height);
  Placement all;
  all.ScaleX = width;
  all.ScaleY = height;
  all.Cell = {0, 0, 1, 1};
  canvas.Draw(Plain(kGround), all);
  return canvas;
}

int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// The placement's meaning, pixel by pixel in doubles: the pixel's centre turned back about the
// pivot and unscaled from the anchor gives the picture point; a pixel of the cell there shows.
bool ModelSource(const Placement& p, int i, int j, int& u, int& v, const TestPicture& t = kMarked) {
  const double px = p.X + p.PivotX, py = p.Y + p.PivotY;
  const double dx = i + 0.5 - px, dy = j + 0.5 - py;
  const double c = std::cos(p.Angle), s = std::sin(p.Angle);
  const double qx = p.Angle == 0 ? i + 0.5 : px + dx * c + dy * s;
  const double qy = p.Angle == 0 ? j + 0.5 : py - dx * s + dy * c;
  u = Floor<int>(p.Cell.X + (qx - p.X) / p.ScaleX);
  v = Floor<int>(p.Cell.Y + (qy - p.Y) / p.ScaleY);
  return u >= std::max(p.Cell.X, 0) && u < std::min(p.Cell.X + p.Cell.Width, t.Width) &&
         v >= std::max(p.Cell.Y, 0) && v < std::min(p.Cell.Y + p.Cell.Height, t.Height);
}

std::string Describe(const Placement& p) {
  char text[200];
  std::snprintf(text, sizeof text, "at %.4f,%.4f scale %.4f,%.4f cell %d,%d %dx%d pivot %.3f,%.3f angle %.4f",
                p.X, p.Y, p.ScaleX, p.ScaleY, p.Cell.X, p.Cell.Y, p.Cell.Width, p.Cell.Height, p.PivotX,
                p.PivotY, p.Angle);
  return text;
}

Placement RandomPlacement(std::mt19937& random, const TestPicture& t = kMarked) {
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  Placement p;
  // A quarter of the cases on whole pixels at whole or halving scales, where the copy paths run.
  if (whole(0, 3) == 0) {
    const double scales[] = {1, -1, 2, -2, 0.5, -0.5, 3};
    p.X = whole(-20, 50);
    p.Y = whole(-15, 45);
    p.ScaleX = scales[whole(0, 6)];
    p.ScaleY = scales[whole(0, 6)];
  } else {
    p.X = real(-25, 60);
    p.Y = real(-20, 50);
    p.ScaleX = real(0.3, 4) * (whole(0, 1) == 0 ? 1 : -1);
    p.ScaleY = real(0.3, 4) * (whole(0, 1) == 0 ? 1 : -1);
  }
  p.Cell = {whole(-4, t.Width - 2), whole(-4, t.Height - 2), whole(1, t.Width + 4), whole(1, t.Height + 4)};
  if (whole(0, 1) == 0) {
    p.PivotX = real(-20, 20);
    p.PivotY = real(-20, 20);
    p.Angle = real(-2 * std::numbers::pi, 2 * std::numbers::pi);
  }
  return p;
}

TEST(SoftwareCanvas, EveryPixelShowsThePicturePixelItsCentreMapsTo) {
  const Picture picture = MarkedPicture();
  // Plain, then tinted (so the blending loops run too); the tint keeps neighbours far apart.
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFD0F0E0};
  std::mt19937 random(20240611);
  for (int round = 0; round < 600; ++round) {
    Placement p = RandomPlacement(random);
    p.Colour = colours[round % 2];
    Canvas canvas = Ground();
    canvas.Draw(picture, p);
    int wrong = 0;
    for (int j = 0; j < kFrameHeight && wrong < 3; ++j) {
      for (int i = 0; i < kFrameWidth && wrong < 3; ++i) {
        int u = 0, v = 0;
        uint32_t expected = kGround;
        if (ModelSource(p, i, j, u, v) && (Marked(u, v) >> 24) != 0) expected = Marked(u, v);
        const uint32_t actual = canvas.Pixels()[j * kFrameWidth + i];
        for (int shift : {0, 8, 16, 24}) {
          const int tint = Channel(expected == kGround ? 0xFFFFFFFF : p.Colour, shift);
          const int want = (Channel(expected, shift) * tint + 127) / 255;
          if (std::abs(Channel(actual, shift) - want) > 1) {
            ADD_FAILURE() << Describe(p) << ", colour " << std::hex << p.Colour << ": pixel " << std::dec << i
                          << "," << j << " is " << std::hex << actual << ", expected " << expected;
            ++wrong;
            break;
          }
        }
      }
    }
    if (wrong > 0) return;
  }
}

struct BlendCase {
  const char* Name;
  uint32_t Source, Colour, Under;
  bool Exact;  // nothing shows through, or nothing at all shows: no rounding may creep in
};

// The straight-alpha meaning of the colour and of "over", in doubles.
uint32_t ModelOver(uint32_t sourcePixel, uint32_t colour, uint32_t under) {
  const double alpha = Channel(sourcePixel, 24) / 255.0 * Channel(colour, 24) / 255.0;
  uint32_t out = 0xFF000000u;
  for (int shift : {0, 8, 16}) {
    const double source = Channel(sourcePixel, shift) * Channel(colour, shift) / 255.0;
    const double value = source * alpha + Channel(under, shift) * (1 - alpha);
    out |= static_cast<uint32_t>(RoundHalfEven<int>(value)) << shift;
  }
  return out;
}

uint32_t ModelBlend(const BlendCase& c) { return ModelOver(c.Source, c.Colour, c.Under); }

TEST(SoftwareCanvas, ColourAndAlphaBlendOverTheFrame) {
  const BlendCase cases[] = {
      {"opaque, plain colour: the pixel itself", 0xFF123456, 0xFFFFFFFF, 0xFFABCDEF, true},
      {"transparent pixel: the frame unchanged", 0x00FFFFFF, 0xFFFFFFFF, 0xFFABCDEF, true},
      {"colour alpha 0: the frame unchanged", 0xFF123456, 0x00FFFFFF, 0xFFABCDEF, true},
      {"opaque pixel, white opaque tint", 0xFF123456, 0xFFFFFFFE, 0xFFABCDEF, false},
      {"opaque pixel, opaque tint", 0xFFFFFFFF, 0xFF804020, 0xFF00FF00, true},
      {"half-transparent pixel", 0x80FF0000, 0xFFFFFFFF, 0xFF00FF00, false},
      {"nearly transparent pixel", 0x03FF8040, 0xFFFFFFFF, 0xFF102030, false},
      {"nearly opaque pixel", 0xFE20A0F0, 0xFFFFFFFF, 0xFFF0F0F0, false},
      {"half-transparent tint", 0xFFFF0000, 0x80FFFFFF, 0xFF00FF00, false},
      {"tint and pixel both partly transparent", 0xC0C08040, 0x90A0FF60, 0xFF4080C0, false},
      {"dark tint over white", 0xFFFFFFFF, 0xFF101010, 0xFFFFFFFF, true},
      {"bright pixel, faint tint over black", 0xFFFFFFFF, 0x10FFFFFF, 0xFF000000, false},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Twelve pixels wide: the blended fours and the tail of a run both take part.
    Canvas canvas(12, 1);
    Placement under;
    under.ScaleX = 12;
    under.Cell = {0, 0, 1, 1};
    canvas.Draw(Plain(c.Under), under);
    Placement over;
    over.ScaleX = 11;
    over.Cell = {0, 0, 1, 1};
    over.Colour = c.Colour;
    canvas.Draw(Plain(c.Source), over);
    const uint32_t expected = ModelBlend(c);
    for (int x = 0; x < 11; ++x) {
      const uint32_t actual = canvas.Pixels()[x];
      if (c.Exact) {
        EXPECT_EQ(actual, expected) << "x " << x;
        continue;
      }
      EXPECT_EQ(actual >> 24, 0xFFu) << "x " << x;
      for (int shift : {0, 8, 16}) {
        EXPECT_NEAR(Channel(actual, shift), Channel(expected, shift), 1)
            << "x " << x << std::hex << ": " << actual << ", expected " << expected;
      }
    }
    EXPECT_EQ(canvas.Pixels()[11], c.Under);
  }
}

// A row of pixels from transparent to opaque, each its own colour.
uint32_t Graded(int x, int) {
  return static_cast<uint32_t>(x * 17) << 24 | static_cast<uint32_t>(x * 16 + 8) << 16 |
         static_cast<uint32_t>(250 - x * 13) << 8 | static_cast<uint32_t>(x * 37 % 256);
}

// Runs are blended four pixels at a time and their last few one by one: a pixel must come out the
// same wherever it falls in a run of any length, as when it is drawn alone, and nothing past the
// run may change.
// One colour along a row but its first pixel, half transparent, then opaque: the stretch after the
// first pixel is of one colour, the row as a whole is not.
uint32_t SameButFirst(int x, int) { return x == 0 ? 0x80FF0000 : 0xC0804020; }
uint32_t OpaqueSameButFirst(int x, int) { return x == 0 ? 0xFF00FF00 : 0xFF804020; }
uint32_t Same(int, int) { return 0xC0804020; }
uint32_t OpaqueSame(int, int) { return 0xFF804020; }

// A sheet of tiles of one colour with clear margins, as the map's symbols lie: two alike one above
// the other with a clear gap, an opaque one, and a ragged one whose rows differ in length.
uint32_t Tiles(int x, int y) {
  if (x >= 2 && x < 10 && ((y >= 1 && y < 5) || (y >= 7 && y < 11))) return 0xC0804020;
  if (x >= 13 && x < 21 && y >= 1 && y < 11) return 0xFF2080C0;
  if (x >= 23 && x < 26 + y % 2) return 0x9020A0E0;
  return 0;
}

TEST(SoftwareCanvas, EveryPixelOfARunComesOutAsItDoesDrawnAlone) {
  const TestPicture pictures[] = {{"graded", 16, 1, Graded}, {"one colour", 16, 1, Same}};
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFD0F0E0, 0xC8B4965A, 0x90A0FF60};
  for (const TestPicture& t : pictures) {
    const Picture picture = Make(t);
    for (uint32_t colour : colours) {
      for (int length = 1; length <= 16; ++length) {
        SCOPED_TRACE(std::string(t.Name) + ", colour " + std::to_string(colour) + ", run of " +
                     std::to_string(length));
        Canvas run = Ground(20, 1);
        run.Draw(picture, Placement{1, 0, 1, 1, {0, 0, length, 1}, 0, 0, 0, colour});
        for (int x = 0; x < 20; ++x) {
          Canvas alone = Ground(20, 1);
          if (x >= 1 && x <= length)
            alone.Draw(picture, Placement{1.0 * x, 0, 1, 1, {x - 1, 0, 1, 1}, 0, 0, 0, colour});
          EXPECT_EQ(run.Pixels()[static_cast<size_t>(x)], alone.Pixels()[static_cast<size_t>(x)])
              << "x " << x;
        }
      }
    }
  }
}

// A stretch of a row in one colour is tinted once and set or blended without reading the picture,
// with whichever loops the processor has; it must come out as the same pixels read one by one from
// a row that is not all of one colour.
TEST(SoftwareCanvas, AStretchOfOneColourComesOutAsItsPixelsReadOneByOne) {
  const struct {
    TestPicture Same, Mixed;
  } pairs[] = {{{"one colour", 16, 1, Same}, {"mixed", 16, 1, SameButFirst}},
               {{"one opaque colour", 16, 1, OpaqueSame}, {"mixed opaque", 16, 1, OpaqueSameButFirst}}};
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFD0F0E0, 0xC8B4965A};
  const double scales[] = {1, 3, -2};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.Same.Name);
    const Picture same = Make(pair.Same), mixed = Make(pair.Mixed);
    for (uint32_t colour : colours) {
      for (double scale : scales) {
        for (int length = 1; length <= 15; ++length) {
          const Placement p{40, 0, scale, 2, {1, 0, length, 1}, 0, 0, 0, colour};
          Canvas fromMixed = Ground(80, 2);
          fromMixed.Draw(mixed, p);
          for (WideDrawing loops : kEveryLoops) {
            const LoopsLimit limit(loops);
            Canvas fromSame = Ground(80, 2);
            fromSame.Draw(same, p);
            ASSERT_EQ(fromSame.Pixels(), fromMixed.Pixels())
                << Describe(p) << ", colour " << std::hex << colour << ", " << LoopsName(loops);
          }
        }
      }
    }
  }
}

// Bands of rows of one colour: three translucent rows alike, two opaque ones with the same spans, a
// transparent row, two rows split by a wide hole and a last row with the same spans in another
// colour; past a wide hole at column 16, as on a sheet of pictures, every row has a colour of its
// own. Its twin differs in column 0 alone, which the cells below never show, so that every row of
// the twin is read pixel by pixel.
uint32_t Bands(int x, int y) {
  if (x >= 24) return 0xFF000000u | static_cast<uint32_t>(y) * 0x1F0D07u;
  if (x >= 16) return 0x00000000;
  if (y < 3) return 0xC0804020;
  if (y < 5) return 0xFF2080C0;
  if (y == 5) return 0x00000000;
  if (x >= 4 && x < 13) return 0x00000000;
  return y < 8 ? 0x90E0A010 : 0x9020A0E0;
}

uint32_t BandsButFirst(int x, int y) { return x == 0 ? 0xFF102030 : Bands(x, y); }

// The frame rows that show picture rows alike in the cell's columns are filled together; they must
// come out as the same rows read one by one, whatever the scale, mirroring and cut of the cell and wherever
// the frame edges cut it.
TEST(SoftwareCanvas, RowsOfOneColourAlikeComeOutAsTheirPixelsReadRowByRow) {
  const Picture same = Make({"bands", 28, 9, Bands}), mixed = Make({"bands read", 28, 9, BandsButFirst});
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFD0F0E0, 0xC8B4965A};
  const struct {
    double X, Y, ScaleX, ScaleY;
  } places[] = {{3, 2, 1, 1}, {5, 1, 3, 2}, {40, 30, -2, -1}, {7, 38, 1, -3}, {-5, -4, 2, 3}, {20, 34, 1, 2}};
  const PictureCell cells[] = {{1, 0, 15, 9}, {1, 2, 10, 5}, {2, 4, 12, 3}, {1, 0, 27, 9}};
  for (uint32_t colour : colours) {
    for (const auto& at : places) {
      for (const PictureCell& cell : cells) {
        const Placement p{at.X, at.Y, at.ScaleX, at.ScaleY, cell, 0, 0, 0, colour};
        Canvas fromMixed = Ground();
        fromMixed.Draw(mixed, p);
        for (WideDrawing loops : kEveryLoops) {
          const LoopsLimit limit(loops);
          Canvas fromSame = Ground();
          fromSame.Draw(same, p);
          ASSERT_EQ(fromSame.Pixels(), fromMixed.Pixels())
              << Describe(p) << ", colour " << std::hex << colour << ", " << LoopsName(loops);
        }
      }
    }
  }
}

// Placements at whole pixels with whole scales, as nearly all drawing is, settle which pixels show
// which in integers; the general way, taken by a placement a hair off whole, reads the same
// pixels. Mirrored and enlarged cells, cells past the picture and cells partly off the frame, and
// cells of a sheet of tiles that fill their one rectangle, drawn again and again with others
// between.
TEST(SoftwareCanvas, WholePlacementsShowWhatPlacementsAHairOffWholeShow) {
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFD0F0E0, 0xC0FFFFFF};
  const double scales[] = {1, -1, 2, -2, 3, -3, 15, -15};
  std::mt19937 random(20261219);
  auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const TestPicture pictures[] = {kMarked,
                                  kFramed,
                                  {"one colour", 16, 12, Same},
                                  {"one opaque colour", 5, 3, OpaqueSame},
                                  {"tiles", 28, 12, Tiles}};
  for (const TestPicture& t : pictures) {
    SCOPED_TRACE(t.Name);
    const Picture picture = Make(t);
    for (int round = 0; round < 600; ++round) {
      Placement p;
      p.X = whole(-40, kFrameWidth + 10);
      p.Y = whole(-30, kFrameHeight + 10);
      p.ScaleX = scales[whole(0, 7)];
      p.ScaleY = scales[whole(0, 7)];
      p.Cell = {whole(-4, t.Width - 2), whole(-4, t.Height - 2), whole(1, t.Width + 4),
                whole(1, t.Height + 4)};
      p.Colour = colours[round % 3];
      Canvas exact = Ground();
      exact.Draw(picture, p);
      Placement off = p;
      off.X += 1e-6;
      off.Y += 1e-6;
      Canvas general = Ground();
      general.Draw(picture, off);
      ASSERT_EQ(exact.Pixels(), general.Pixels()) << Describe(p);
    }
  }
}

// Frame pixels in [left, right) by [top, bottom) that differ from the model blended "over" the
// ground by more than one step in a channel; the first few are reported.
int WrongPixels(const Canvas& canvas, const TestPicture& t, const Placement& p, int left, int top, int right,
                int bottom) {
  int wrong = 0;
  for (int j = std::max(top, 0); j < std::min(bottom, canvas.Height()) && wrong < 3; ++j) {
    for (int i = std::max(left, 0); i < std::min(right, canvas.Width()) && wrong < 3; ++i) {
      int u = 0, v = 0;
      uint32_t expected = kGround;
      if (ModelSource(p, i, j, u, v, t) && (t.Pixel(u, v) >> 24) != 0) {
        expected = ModelOver(t.Pixel(u, v), p.Colour, kGround);
      }
      const uint32_t actual = canvas.Pixels()[static_cast<size_t>(j * canvas.Width() + i)];
      for (int shift : {0, 8, 16, 24}) {
        if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > 1) {
          ADD_FAILURE() << Describe(p) << ", colour " << std::hex << p.Colour << ": pixel " << std::dec << i
                        << "," << j << " is " << std::hex << actual << ", expected " << expected;
          ++wrong;
          break;
        }
      }
    }
  }
  return wrong;
}

// Rows of several opaque and blended spans, pictures with partly transparent pixels, turned
// placements and tints that are themselves partly transparent, against the model blended "over".
TEST(SoftwareCanvas, SpansTurnsAndTranslucentTintsShowWhatTheModelShows) {
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFD0F0E0, 0xC0FFFFFF, 0x90A0FF60};
  for (const TestPicture& t : {kMarked, kFramed}) {
    SCOPED_TRACE(t.Name);
    const Picture picture = Make(t);
    std::mt19937 random(20261217);
    for (int round = 0; round < 800; ++round) {
      Placement p = RandomPlacement(random, t);
      p.Colour = colours[round % 4];
      // Half turned: nearly quarter and half turns the way the automap and spells turn, and angles between.
      const double turns[] = {1.57, -1.57, 3.14, 0.37 * round};
      if (round % 2 == 1 && p.Angle == 0) p.Angle = turns[round / 2 % 4];
      Canvas canvas = Ground();
      canvas.Draw(picture, p);
      if (WrongPixels(canvas, t, p, 0, 0, kFrameWidth, kFrameHeight) > 0) return;
    }
  }
}

// Turned exactly a quarter or half turn, one source coordinate does not move along a frame row: its
// columns are all on the cell or all off it, and the rows still show what the model shows.
TEST(SoftwareCanvas, ExactQuarterAndHalfTurnsShowWhatTheModelShows) {
  const Picture picture = MarkedPicture();
  for (const double angle :
       {std::numbers::pi / 2, -std::numbers::pi / 2, std::numbers::pi, 1.5 * std::numbers::pi}) {
    Placement p{10, 10, 1, 1, {0, 0, kPictureWidth, kPictureHeight}, 8, 6, angle};
    p.Colour = 0xC0FFFFFF;
    Canvas canvas = Ground();
    canvas.Draw(picture, p);
    EXPECT_EQ(WrongPixels(canvas, kMarked, p, 0, 0, kFrameWidth, kFrameHeight), 0) << Describe(p);
  }
}

// A spinning ball as the top tier of a fire spell draws it: an opaque core fading out to a soft
// rim, so that turned rows hold runs of wholly opaque fours between blended edges.
uint32_t Ball(int x, int y) {
  const double dx = (x - 70 + 0.5) / 70, dy = (y - 30 + 0.5) / 30;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d >= 1) return 0x00000000;
  const int alpha = d < 0.7 ? 255 : Floor<int>(255 * (1 - d) / 0.3);
  return static_cast<uint32_t>(alpha) << 24 | 0x00FF8000u | static_cast<uint32_t>(x * 3 % 256) << 8 |
         static_cast<uint32_t>(y * 4);
}

// Turned and tinted pictures of a spell's size anywhere on a whole frame, far from the frame's
// corner where the source lines start, at every angle of a turn, plain, under opaque tints and
// under the fading alphas of the spell.
TEST(SoftwareCanvas, TurnedAndTintedPicturesAcrossAWholeFrameShowWhatTheModelShows) {
  constexpr TestPicture kBall{"ball", 140, 60, Ball};
  const Picture picture = Make(kBall);
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFE0C0A0, 0x78FFFFFF, 0xF4FFFFFF, 0xA0C0FFC0};
  for (int i = 0; i < 31; ++i) {
    Placement p;
    p.X = 102 + (i * 97) % 400 + 0.37 * (i % 3);
    p.Y = 40 + (i * 61) % 320 + 0.61 * (i % 2);
    p.ScaleX = i % 4 == 3 ? 1.5 : 1;
    p.ScaleY = i % 5 == 4 ? 0.75 : 1;
    p.Cell = {0, 0, 140, 60};
    p.PivotX = 70;
    p.PivotY = 30;
    p.Angle = 0.21 * i - 3;
    p.Colour = colours[i % 5];
    Canvas canvas = Ground(800, 600);
    canvas.Draw(picture, p);
    // The turned ball stays within reach of its pivot: its furthest corner, 140 by 30 pixels away
    // when it is widened, is under 144 pixels from it.
    const int reach = 150;
    const int cx = Floor<int>(p.X + p.PivotX), cy = Floor<int>(p.Y + p.PivotY);
    if (WrongPixels(canvas, kBall, p, cx - reach, cy - reach, cx + reach, cy + reach) > 0) return;
    int changedOutside = 0;
    for (int j = 0; j < 600; ++j) {
      for (int x = 0; x < 800; ++x) {
        const bool inside = x >= cx - reach && x < cx + reach && j >= cy - reach && j < cy + reach;
        changedOutside += !inside && canvas.Pixels()[static_cast<size_t>(j * 800 + x)] != kGround;
      }
    }
    ASSERT_EQ(changedOutside, 0) << Describe(p);
  }
}

// Wide transparent holes, a few vectors' width and less, between opaque and translucent pixels, so
// that whole vectors of a turned run read nothing and others read a hole's edge.
uint32_t Holed(int x, int y) {
  if ((x / 9 + y / 4) % 3 == 0 || (x * 7 + y * 3) % 19 == 0) return 0x00000000;
  const uint32_t alpha = (x + y) % 5 == 0 ? 0x60 : 0xFF;
  return alpha << 24 | static_cast<uint32_t>(x * 3 + 30) << 16 | static_cast<uint32_t>(y * 7 + 20) << 8 |
         static_cast<uint32_t>((x * 37 + y * 71) % 256);
}

// Turned pictures, and unturned rows that read a picture row pixel by pixel, take wider vector loops
// where the processor has them, sixteen or eight pixels at a time; each narrower set of loops, down
// to the baseline, must draw the very same frames, so the model tests above prove them all. Random
// placements of both test pictures, the spell's ball and a picture with wide holes, turned or
// unturned and unscaled across, under plain, opaque and translucent tints, with runs of every length
// (shorter than either vector too) so that the loops' last few pixels vary.
TEST(SoftwareCanvas, BaselineLoopsDrawTheSameFramesAsTheWideOnes) {
  constexpr TestPicture kBall{"ball", 140, 60, Ball};
  constexpr TestPicture kHoled{"holed", 60, 30, Holed};
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFD0F0E0, 0xC0FFFFFF, 0x90A0FF60, 0x78FFFFFF};
  std::mt19937 random(20261218);
  for (const TestPicture& t : {kMarked, kFramed, kBall, kHoled}) {
    SCOPED_TRACE(t.Name);
    const Picture picture = Make(t);
    for (int round = 0; round < 300; ++round) {
      Placement p = RandomPlacement(random, t);
      // A third unturned and unscaled across; the other two hundred rounds turned.
      if (round % 3 == 0) {
        p.Angle = 0;
        p.ScaleX = 1;
      } else if (p.Angle == 0) {
        p.Angle = 0.37 * round + 0.1;
      }
      p.Colour = colours[round % 5];
      std::vector<uint32_t> baseline;
      for (WideDrawing loops : {WideDrawing::Baseline, WideDrawing::Avx2, WideDrawing::Avx512}) {
        const LoopsLimit limit(loops);
        Canvas canvas = Ground(160, 120);
        canvas.Draw(picture, p);
        if (loops == WideDrawing::Baseline) baseline = canvas.Pixels();
        ASSERT_EQ(canvas.Pixels(), baseline)
            << Describe(p) << ", colour " << std::hex << p.Colour << ", " << LoopsName(loops);
      }
    }
  }
}

// A frame is redrawn only where it changed, under a clip: inside it every pixel must come out as
// the whole drawing leaves it, to the bit, and outside it nothing may change. Random placements of
// every kind (whole, scaled, mirrored, fractional, turned, a solid block filled) under random clips,
// some empty or reaching past the frame, through every set of loops.
TEST(SoftwareCanvas, AClippedDrawingChangesTheClipExactlyAsTheWholeDrawingDoesAndNothingElse) {
  constexpr TestPicture kBall{"ball", 140, 60, Ball};
  const TestPicture solid{"solid", 6, 4, [](int, int) { return 0xC0306090u; }};
  const uint32_t colours[] = {0xFFFFFFFF, 0xFFD0F0E0, 0x90A0FF60};
  std::mt19937 random(20261219);
  auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  constexpr int kWidth = 160, kHeight = 120;
  for (const TestPicture& t : {kMarked, kFramed, kBall, solid}) {
    SCOPED_TRACE(t.Name);
    const Picture picture = Make(t);
    for (int round = 0; round < 240; ++round) {
      Placement p = RandomPlacement(random, t);
      p.X *= 3;
      p.Y *= 3;
      p.Colour = colours[round % 3];
      const FrameRect clip{whole(-10, kWidth), whole(-10, kHeight), whole(-10, kWidth + 10),
                           whole(-10, kHeight + 10)};
      for (WideDrawing loops : kEveryLoops) {
        const LoopsLimit limit(loops);
        Canvas unclipped = Ground(kWidth, kHeight), clipped = Ground(kWidth, kHeight);
        unclipped.Draw(picture, p);
        clipped.ClipTo(clip);
        clipped.Draw(picture, p);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) {
            const bool inside = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
            const auto at = static_cast<size_t>(y * kWidth + x);
            wrong += clipped.Pixels()[at] != (inside ? unclipped.Pixels()[at] : kGround);
          }
        }
        ASSERT_EQ(wrong, 0) << Describe(p) << ", clip " << clip.Left << "," << clip.Top << " to "
                            << clip.Right << "," << clip.Bottom << ", " << LoopsName(loops);
      }
    }
  }
}

TEST(SoftwareCanvas, ClearingUnderAClipBlackensTheClipOnly) {
  Canvas canvas = Ground(20, 10);
  canvas.ClipTo({15, -5, 40, 3});
  canvas.Clear();
  canvas.Unclip();
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      const uint32_t want = x >= 15 && y < 3 ? 0xFF000000u : kGround;
      ASSERT_EQ(canvas.Pixels()[static_cast<size_t>(y * 20 + x)], want) << x << "," << y;
    }
  }
}

TEST(SoftwareCanvas, PlacementsFarOutsideTheFrameOrThePictureDrawNothingAndTouchNothingElse) {
  const Picture picture = MarkedPicture();
  const double huge = 1e30, tiny = 1e-9;
  struct Case {
    const char* Name;
    Placement Where;
  };
  const Case cases[] = {
      {"far left", {-1e6, 10, 1, 1, {0, 0, 16, 12}}},
      {"far below", {10, 1e9, 1, 1, {0, 0, 16, 12}}},
      {"cell wholly past the picture", {10, 10, 1, 1, {16, 0, 5, 5}}},
      {"cell wholly before the picture", {10, 10, 1, 1, {-10, -10, 10, 10}}},
      {"scale too small to cover a pixel", {10, 10, tiny, 1, {0, 0, 16, 12}}},
      {"huge scale off the frame", {-huge, -huge, 1, 1, {0, 0, 16, 12}}},
      {"huge scale, turned, pivot far away", {10, 10, huge, tiny * 1e5, {0, 0, 16, 12}, huge, -huge, 1e20}},
      {"turned far away", {5e8, 5e8, 2, 2, {0, 0, 16, 12}, 3, 3, 0.7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Canvas canvas = Ground();
    canvas.Draw(picture, c.Where);
    int changed = 0;
    for (uint32_t pixel : canvas.Pixels()) changed += pixel != kGround;
    EXPECT_EQ(changed, 0);
  }

  // A picture enlarged beyond the frame shows the one pixel under every frame pixel.
  Canvas canvas = Ground();
  Placement enlarged{-1e7, -1e7, 1e6, 1e6, {0, 0, 16, 12}};
  canvas.Draw(picture, enlarged);
  const uint32_t shown = canvas.Pixels()[0];
  EXPECT_EQ(shown, Marked(10, 10));
  for (uint32_t pixel : canvas.Pixels()) ASSERT_EQ(pixel, shown);
}

}  // namespace
