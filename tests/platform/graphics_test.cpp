// The SDL graphics device on the headless software renderer: placement, scaling, mirroring,
// turning, cells, tints, colour keys and the presenting of regions, checked on read-back pixels.
#include <gtest/gtest.h>
#include <png.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "sdl_fixture.h"

using namespace sdl_test;

namespace {

// Angles are in radians, and a positive one turns counterclockwise on the screen, where y grows
// downwards.
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// 20 by 20: red top-left, green top-right, blue bottom-left, white bottom-right quarters.
uint32_t Quarters(int x, int y) {
  // The borders lie between pixels 9 and 10 on both axes, so the middle of a quarter is 5 or 15.
  if (y < 10) return x < 10 ? kRed : kGreen;
  return x < 10 ? kBlue : kWhite;
}

class GraphicsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    WritePng(folder / "quarters.png", 20, 20, Quarters);
    quarters = graphics.LoadImage((folder / "quarters.png").string(), 0);
    // The first picture of a fresh device has handle 0. Tests below count on it when they expect
    // the next load to give 1.
    ASSERT_EQ(quarters, 0);
  }

  // Draws one frame with the given calls and shows it.
  void Frame(const std::function<void()>& draw) {
    // A failed ASSERT leaves just this method, not the test that called it, so the probes after it
    // still run.
    ASSERT_TRUE(graphics.BeginFrame());
    draw();
    ASSERT_TRUE(graphics.EndFrame());
    Reread();
  }

  // Opaque white, 0xFFFFFFFF: multiplying by it leaves a picture's colours and alpha as they are.
  int32_t Plain() { return graphics.MakeColourFromAlpha(255); }

  // Stays -1, a handle the device refuses, until SetUp has loaded the picture.
  int16_t quarters = -1;
};

struct Probe {
  int X, Y;
  uint32_t Colour;
};

// One drawing call and what the frame must hold after it. Draw passes on the device's own result,
// so a refused call fails even if the probes happened to match. Black probes lie where the picture
// must not reach, which catches a wrong size or place.
struct PlacementCase {
  const char* Name;
  std::function<bool(SdlGraphicsDevice&, int16_t image, int32_t plain)> Draw;
  std::vector<Probe> Probes;
};

TEST_F(GraphicsTest, PlacesScalesMirrorsAndTurnsPictures) {
  // The probes follow from the size of the picture. Scaled 2 by 3 at (100, 50), it covers x 100 to
  // 139 and y 50 to 109, with its quarters meeting at (120, 80). With x scale -1 it covers x 80 to
  // 99 and is mirrored, so the red quarter is next to x 100 and the green one further left.
  const PlacementCase cases[] = {
      {"top-left placement",
       [](auto& g, int16_t i, int32_t c) { return g.DrawImage(i, 100, 50, 1, 1, c); },
       {{105, 55, kRed},
        {115, 55, kGreen},
        {105, 65, kBlue},
        {115, 65, kWhite},
        {99, 55, kBlack},
        {120, 55, kBlack},
        {105, 70, kBlack}}},
      {"scaled 2 by 3",
       [](auto& g, int16_t i, int32_t c) { return g.DrawImage(i, 100, 50, 2, 3, c); },
       {{110, 65, kRed},
        {130, 65, kGreen},
        {110, 95, kBlue},
        {130, 95, kWhite},
        {141, 65, kBlack},
        {110, 111, kBlack}}},
      {"negative x scale extends left of x",
       [](auto& g, int16_t i, int32_t c) { return g.DrawImage(i, 100, 50, -1, 1, c); },
       {{85, 55, kGreen}, {95, 55, kRed}, {85, 65, kWhite}, {95, 65, kBlue}, {105, 55, kBlack}}},
      {"both scales -2 extend left and up",
       [](auto& g, int16_t i, int32_t c) { return g.DrawImage(i, 100, 50, -2, -2, c); },
       {{70, 20, kWhite}, {90, 20, kBlue}, {70, 40, kGreen}, {90, 40, kRed}, {105, 55, kBlack}}},
      {"float form at whole positions",
       [](auto& g, int16_t i, int32_t c) { return g.DrawImageF(i, 100.0f, 50.0f, 1, 1, c); },
       {{105, 55, kRed}, {115, 65, kWhite}}},
      {"cell scaled",
       [](auto& g, int16_t i, int32_t c) { return g.DrawImageCell(i, 200, 200, 2, 2, 10, 0, 10, 10, c); },
       {{205, 205, kGreen}, {218, 218, kGreen}, {222, 205, kBlack}, {205, 222, kBlack}}},
      {"cell float form",
       [](auto& g, int16_t i, int32_t c) {
         // The cell starts at (0, 10) and is 10 by 10, which is the blue quarter alone. It ends at
         // x 209, so 212 is black.
         return g.DrawImageCellF(i, 200.0f, 200.0f, 1, 1, 0, 10, 10, 10, c);
       },
       {{205, 205, kBlue}, {212, 205, kBlack}}},
      {"cell stretched to a size",
       [](auto& g, int16_t i, int32_t c) {
         // Here the numbers after the position are the final size. The 20 by 10 lower half, blue
         // and white, becomes 40 by 20 and covers x 300 to 339 and y 300 to 319.
         return g.DrawImageCellSized(i, 300, 300, 40, 20, 0, 10, 20, 10, c);
       },
       {{310, 310, kBlue}, {330, 310, kWhite}, {341, 310, kBlack}, {310, 321, kBlack}}},
      {"quarter turn about the top-left corner is counterclockwise",
       [](auto& g, int16_t i, int32_t c) {
         // With the pivot at (100, 100), a point u to the right and v down goes to (100 + v, 100 -
         // u). The middle of the red quarter, (5, 5), lands on (105, 95), and that of the green
         // one, (15, 5), on (105, 85).
         return g.DrawImageRotated(i, 100, 100, 1, 1, 0, 0, kQuarterTurn, c);
       },
       {{105, 95, kRed}, {105, 85, kGreen}, {115, 95, kBlue}, {115, 85, kWhite}, {95, 95, kBlack}}},
      {"minus a quarter turn is clockwise",
       [](auto& g, int16_t i, int32_t c) {
         // The other way round, u right and v down goes to (100 - v, 100 + u), so the green middle
         // (15, 5) lands on (95, 115).
         return g.DrawImageRotated(i, 100, 100, 1, 1, 0, 0, -kQuarterTurn, c);
       },
       {{95, 105, kRed}, {95, 115, kGreen}, {85, 105, kBlue}, {85, 115, kWhite}, {105, 105, kBlack}}},
      {"half turn about the centre",
       [](auto& g, int16_t i, int32_t c) {
         // The position is the top-left corner of the unturned picture, not the place of the
         // pivot. The pivot is at (110, 110), so the picture still covers 100 to 119 and red moves
         // from 105 to 115 on both axes.
         return g.DrawImageRotated(i, 100, 100, 1, 1, 10, 10, std::numbers::pi_v<float>, c);
       },
       {{115, 115, kRed}, {105, 115, kGreen}, {115, 105, kBlue}, {105, 105, kWhite}}},
      {"pivot is a point of the scaled picture",
       [](auto& g, int16_t i, int32_t c) {
         // At scale 2 the picture is 40 wide, so (20, 20) is its centre and stands at (120, 120).
         // Measured in unscaled pixels it would be the bottom-right corner, and the probes would
         // miss.
         return g.DrawImageRotatedF(i, 100.0f, 100.0f, 2, 2, 20, 20, kQuarterTurn, c);
       },
       {{110, 130, kRed}, {110, 110, kGreen}, {130, 130, kBlue}, {130, 110, kWhite}}},
      {"mirrored picture turns about the given point",
       [](auto& g, int16_t i, int32_t c) {
         // Mirroring comes first: the picture lies left of x 100, with the middle of red at (95,
         // 105). That is 5 left of and 5 below the pivot, and the turn takes it to (105, 105).
         return g.DrawImageRotated(i, 100, 100, -1, 1, 0, 0, kQuarterTurn, c);
       },
       {{105, 105, kRed}, {105, 115, kGreen}, {115, 105, kBlue}, {115, 115, kWhite}, {95, 95, kBlack}}},
      {"cell turned",
       [](auto& g, int16_t i, int32_t c) {
         // The upper half at scale 2 is 40 by 20. Its red middle is 10 right of and 10 below the
         // pivot at (200, 300) and turns to (210, 290).
         return g.DrawImageCellRotated(i, 200, 300, 2, 2, 0, 0, 20, 10, 0, 0, kQuarterTurn, c);
       },
       {{210, 290, kRed}, {210, 270, kGreen}, {190, 310, kBlack}}},
      {"cell turned, float form",
       [](auto& g, int16_t i, int32_t c) {
         // The pivot (10, 5) is the middle of the cell, at (210, 305). Half a turn about it swaps
         // the two sides, so blue ends on the right and white on the left.
         return g.DrawImageCellRotatedF(i, 200.0f, 300.0f, 1, 1, 0, 10, 20, 10, 10, 5,
                                        std::numbers::pi_v<float>, c);
       },
       {{215, 302, kBlue}, {205, 302, kWhite}}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case has a frame of its own, so nothing drawn by an earlier case can colour its black
    // probes.
    Frame([&] { EXPECT_TRUE(c.Draw(graphics, quarters, Plain())); });
    for (const Probe& p : c.Probes) {
      EXPECT_TRUE(Near(FramePixel(p.X, p.Y), p.Colour)) << "at " << p.X << ", " << p.Y;
    }
  }
}

// Fractional corners and sizes are cut to whole pixels towards zero, each on its own, as this
// device has always placed pictures; the cell is stretched over the pixels that remain.
TEST_F(GraphicsTest, FractionalPlacesAndSizesAreCutToWholePixels) {
  Frame([&] {
    // The 24 pixels left after the cut are shared evenly by the picture's two halves: red takes x
    // 100 to 111, and green starts at 112.
    graphics.DrawImageF(quarters, 100.7f, 50.2f, 1.23f, 1.23f, Plain());
    // A negative scale takes the scaled size off the position first and cuts the result
    // afterwards. Cutting the size first would start the picture at 176.
    graphics.DrawImage(quarters, 200, 50, -1.23f, 1, Plain());
  });
  const Probe probes[] = {
      // 24.6 by 24.6 from (100.7, 50.2): the pixels 100 to 123 and 50 to 73.
      {99, 60, kBlack},
      {100, 50, kRed},
      {111, 50, kRed},
      {112, 50, kGreen},
      {123, 73, kWhite},
      {124, 60, kBlack},
      {110, 74, kBlack},
      // Mirrored: from 200 - 24.6 = 175.4, cut to 175, 24 pixels wide, so it stops short of 200.
      {174, 55, kBlack},
      {175, 55, kGreen},
      {198, 55, kRed},
      {199, 55, kBlack},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(FramePixel(p.X, p.Y), p.Colour)) << "at " << p.X << ", " << p.Y;
  }
}

// The part of a cell that lies outside the picture has no pixels: it draws nothing, and the rest
// keeps its place and scale.
TEST_F(GraphicsTest, CellsReachingPastThePictureDrawOnlyItsPixels) {
  Frame([&] {
    // Just 10 by 10 of the cell's 20 by 20 pixels exist. At scale 2 they cover 300 to 319, and the
    // rest of the 40 by 40 area stays black.
    EXPECT_TRUE(graphics.DrawImageCell(quarters, 300, 300, 2, 2, 10, 10, 20, 20, Plain()));
    // The first ten columns of this cell lie left of the picture. The red quarter therefore starts
    // at x 410, where it would be had those columns been drawn, and is not moved to 400.
    EXPECT_TRUE(graphics.DrawImageCell(quarters, 400, 300, 1, 1, -10, 0, 20, 10, Plain()));
  });
  const Probe probes[] = {
      {300, 300, kWhite}, {319, 319, kWhite}, {325, 310, kBlack}, {310, 325, kBlack},
      {405, 305, kBlack}, {410, 305, kRed},   {419, 309, kRed},   {420, 305, kBlack},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(FramePixel(p.X, p.Y), p.Colour)) << "at " << p.X << ", " << p.Y;
  }
}

TEST_F(GraphicsTest, ColourModulatesAndItsAlphaBlends) {
  // Each channel is multiplied by the tint: white becomes the tint itself, while red keeps just
  // its red part, 128, or 0x80.
  Frame([&] { graphics.DrawImage(quarters, 0, 0, 1, 1, graphics.MakeColourRgb(128, 64, 255)); });
  EXPECT_TRUE(Near(FramePixel(15, 15), 0xFF8040FF));
  EXPECT_TRUE(Near(FramePixel(5, 5), 0xFF800000));

  Frame([&] {
    graphics.DrawImage(quarters, 0, 0, 1, 1, Plain());
    // Moved 10 to the right, the red quarter covers the first picture's green one, and its own
    // green quarter lies over bare black. Red gives 128, and the green below keeps 127 of its 255,
    // hence 0x807F00. The tolerance of 3 leaves room for rounding in the blend.
    graphics.DrawImage(quarters, 10, 0, 1, 1, graphics.MakeColourFromAlpha(128));
  });
  // Half red over the green quarter, half green over black.
  EXPECT_TRUE(Near(FramePixel(15, 5), 0xFF807F00, 3));
  EXPECT_TRUE(Near(FramePixel(25, 5), 0xFF008000, 3));

  // With alpha 0 the call still draws, but nothing of the picture may show.
  Frame([&] { graphics.DrawImage(quarters, 0, 0, 1, 1, graphics.MakeColourArgb(0, 255, 255, 255)); });
  EXPECT_TRUE(Near(FramePixel(5, 5), kBlack));
}

TEST_F(GraphicsTest, ColourKeyClearsExactlyThatColourOnTopOfTheOwnAlpha) {
  // A row of magenta, near-magenta, black, see-through red and opaque blue over a yellow ground.
  const uint32_t row[] = {kMagenta, 0xFFFE00FF, kBlack, 0x00FF0000, kBlue};
  // The second pixel differs from the magenta key by one step of red and must stay. The fourth has
  // alpha 0, so the ground shows through it under any of the keys.
  WritePng(folder / "keyed.png", 5, 1, [&](int x, int) { return row[x]; });
  WritePng(folder / "ground.png", 1, 1, [](int, int) { return kYellow; });
  const int16_t ground = graphics.LoadImage((folder / "ground.png").string(), 0);
  const std::string keyed = (folder / "keyed.png").string();
  const int16_t magentaKeyed = graphics.LoadImage(keyed, graphics.MakeColourRgb(255, 0, 255));
  // Black as a key is 0xFF000000, with its alpha set, which sets it apart from the 0 that means no
  // key.
  const int16_t blackKeyed = graphics.LoadImage(keyed, graphics.MakeColourRgb(0, 0, 0));
  const int16_t unkeyed = graphics.LoadImage(keyed, 0);
  ASSERT_GE(ground, 0);
  ASSERT_GE(magentaKeyed, 0);
  ASSERT_GE(blackKeyed, 0);
  ASSERT_GE(unkeyed, 0);

  // Each picture 10 times larger, one below the other; probes at each pixel's centre.
  Frame([&] {
    // The single yellow pixel is stretched to 100 by 40 and lies under the three rows, so a pixel
    // that was cleared reads as yellow and not as the black of an empty frame.
    graphics.DrawImage(ground, 0, 0, 100, 40, Plain());
    graphics.DrawImage(magentaKeyed, 0, 0, 10, 10, Plain());
    graphics.DrawImage(blackKeyed, 0, 10, 10, 10, Plain());
    graphics.DrawImage(unkeyed, 0, 20, 10, 10, Plain());
  });
  // One line for each loading: keyed on magenta, keyed on black, and without a key. Just the keyed
  // pixel of a line turns yellow, besides the fourth, which is clear in the file.
  const uint32_t expected[3][5] = {
      {kYellow, 0xFFFE00FF, kBlack, kYellow, kBlue},
      {kMagenta, 0xFFFE00FF, kYellow, kYellow, kBlue},
      {kMagenta, 0xFFFE00FF, kBlack, kYellow, kBlue},
  };
  for (int line = 0; line < 3; ++line) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_TRUE(Near(FramePixel(x * 10 + 5, line * 10 + 5), expected[line][x]))
          << "line " << line << " pixel " << x;
    }
  }
}

TEST_F(GraphicsTest, TheWindowShowsTheFramesPixelsExactly) {
  // Every channel value in each of red, green and blue, half of them over half-transparent pixels.
  WritePng(folder / "ramp.png", 256, 3, [](int x, int y) {
    // Row 0 shifts the value by 16 into red, row 1 by 8 into green, and row 2 leaves it in blue.
    // Odd columns are half transparent.
    const auto v = static_cast<uint32_t>(x);
    return (x % 2 ? 0x80000000u : 0xFF000000u) | (v << (16 - 8 * y));
  });
  const int16_t ramp = graphics.LoadImage((folder / "ramp.png").string(), 0);
  Frame([&] {
    // At 40 by 30 the picture fills the 800 by 600 frame, so the half-transparent columns blend
    // with its colours and not with black.
    graphics.DrawImage(quarters, 0, 0, 40, 30, Plain());
    graphics.DrawImage(ramp, 100, 100, 2, 20, Plain());
  });
  std::vector<uint32_t> window, frame;
  int width = 0, height = 0;
  ASSERT_TRUE(graphics.ReadWindow(window, width, height));
  ASSERT_TRUE(graphics.ReadFrame(frame));
  // The loop below uses one index for both buffers, so they must hold equally many pixels.
  ASSERT_EQ(width * height, static_cast<int>(frame.size()));
  size_t differing = 0;
  // The window's pixels read back as opaque, so the alpha of the frame is set to full before the
  // two are compared.
  for (size_t i = 0; i < frame.size(); ++i) differing += window[i] != (frame[i] | 0xFF000000u);
  EXPECT_EQ(differing, 0u);
}

TEST_F(GraphicsTest, PresentRegionStretchesPartOfTheLastShownFrame) {
  Frame([&] { graphics.DrawImage(quarters, 0, 0, 40, 30, Plain()); });
  std::vector<uint32_t> window;
  int width = 0, height = 0;
  ASSERT_TRUE(graphics.ReadWindow(window, width, height));
  ASSERT_EQ(width, 800);
  ASSERT_EQ(height, 600);
  // The buffer holds the rows one after another, 800 pixels each, so this is x 700, y 500.
  EXPECT_TRUE(Near(window[500 * 800 + 700], kWhite));

  // The next frame is under way; the region still comes from the one shown.
  ASSERT_TRUE(graphics.BeginFrame());
  // Both scales are negative from (0, 0), so the picture extends left and up, off the frame. A
  // region taken from the frame under way would therefore not show the red expected below.
  graphics.DrawImage(quarters, 0, 0, -40, -30, Plain());
  // The top-left 400 by 300 pixels are the red quarter alone. Stretched over the window, red must
  // reach even the far corner.
  ASSERT_TRUE(graphics.PresentRegion(0, 0, 400, 300, 0, 0, 800, 600));
  ASSERT_TRUE(graphics.ReadWindow(window, width, height));
  EXPECT_TRUE(Near(window[100 * 800 + 100], kRed));
  EXPECT_TRUE(Near(window[550 * 800 + 750], kRed));

  // Outside the destination the window keeps showing the whole last frame.
  ASSERT_TRUE(graphics.PresentRegion(400, 300, 400, 300, 100, 100, 200, 150));
  ASSERT_TRUE(graphics.ReadWindow(window, width, height));
  EXPECT_TRUE(Near(window[150 * 800 + 150], kWhite));
  EXPECT_TRUE(Near(window[50 * 800 + 50], kRed));
  EXPECT_TRUE(Near(window[50 * 800 + 700], kGreen));
  EXPECT_TRUE(Near(window[305 * 800 + 150], kBlue));
  EXPECT_TRUE(Near(FramePixel(150, 150), kRed));

  // A source without width and a destination of negative height are refused. Unlike a scale, a
  // negative size here does not mirror.
  EXPECT_FALSE(graphics.PresentRegion(0, 0, 0, 300, 0, 0, 800, 600));
  EXPECT_FALSE(graphics.PresentRegion(0, 0, 400, 300, 0, 0, 800, -600));
}

TEST_F(GraphicsTest, HandlesAreReusedAndBadOnesRefused) {
  const std::string path = (folder / "quarters.png").string();
  const int16_t second = graphics.LoadImage(path, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(graphics.FreeImage(quarters));
  EXPECT_FALSE(graphics.FreeImage(quarters));
  EXPECT_FALSE(graphics.DrawImage(quarters, 0, 0, 1, 1, Plain()));
  // The freed handle 0 is given out again, although 1 is still in use: a load takes a free place
  // before it adds a new one.
  EXPECT_EQ(graphics.LoadImage(path, 0), quarters);

  // A frame is open here, and the good call near its end succeeds, so the refusals come from the
  // handle or the numbers and not from drawing at the wrong time.
  ASSERT_TRUE(graphics.BeginFrame());
  // Handles 0 and 1 are in use, so 2 is the first one past the end; the others are the usual
  // failure value and the largest the type holds.
  for (int16_t bad : {int16_t{-1}, int16_t{2}, int16_t{32767}}) {
    EXPECT_FALSE(graphics.DrawImage(bad, 0, 0, 1, 1, Plain())) << bad;
    EXPECT_FALSE(graphics.DrawImageCellRotatedF(bad, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, Plain())) << bad;
    EXPECT_FALSE(graphics.FreeImage(bad)) << bad;
  }
  // A cell without width and a size below zero are refused, as are scales, positions and angles
  // that are not finite numbers.
  EXPECT_FALSE(graphics.DrawImageCell(second, 0, 0, 1, 1, 0, 0, 0, 10, Plain()));
  EXPECT_FALSE(graphics.DrawImageCellSized(second, 0, 0, 10, 10, 0, 0, 10, -1, Plain()));
  EXPECT_FALSE(graphics.DrawImage(second, 0, 0, std::nanf(""), 1, Plain()));
  EXPECT_FALSE(graphics.DrawImageF(second, INFINITY, 0, 1, 1, Plain()));
  EXPECT_FALSE(graphics.DrawImageRotated(second, 0, 0, 1, 1, 0, 0, std::nanf(""), Plain()));
  // A cell reaching past the picture is cut to it rather than refused.
  EXPECT_TRUE(graphics.DrawImageCell(second, 0, 0, 1, 1, 10, 10, 500, 500, Plain()));
  EXPECT_TRUE(graphics.EndFrame());

  EXPECT_TRUE(graphics.FreeAllImages());
  EXPECT_FALSE(graphics.DrawImage(second, 0, 0, 1, 1, Plain()));
  // Freeing everything also starts the handles from 0 again.
  EXPECT_EQ(graphics.LoadImage(path, 0), 0);
}

// A level change frees the level's pictures and loads the next level's at once: a picture loaded
// again before the next frame is shown comes back without its file being read, and only under
// the colour key it was loaded with.
TEST_F(GraphicsTest, APictureFreedAndLoadedAgainBeforeTheNextFrameIsNotReadAgain) {
  const std::string path = (folder / "wall.png").string();
  WritePng(path, 20, 20, Quarters);
  const int32_t redKey = graphics.MakeColourRgb(255, 0, 0);
  // The quarters hold handle 0, so the plain picture gets 1 and the keyed one 2. The two are the
  // same file under different keys.
  const int16_t plain = graphics.LoadImage(path, 0), keyed = graphics.LoadImage(path, redKey);
  ASSERT_TRUE(graphics.FreeImage(plain));
  ASSERT_TRUE(graphics.FreeImage(keyed));
  // With the file gone, a load can succeed just by taking back a picture that was freed.
  std::filesystem::remove(path);

  EXPECT_EQ(graphics.LoadImage(path, graphics.MakeColourRgb(0, 0, 255)), -1) << "another key reads the file";
  // Loaded in the opposite order to the first time: the keyed picture now takes the lower handle,
  // 1, which was the plain one's. Handles go by the order of loading, even when the pixels come
  // from a kept picture.
  const int16_t keyedAgain = graphics.LoadImage(path, redKey);
  const int16_t plainAgain = graphics.LoadImage(path, 0);
  EXPECT_EQ(plainAgain, keyed) << "handles are given out as before";
  EXPECT_EQ(keyedAgain, plain);
  EXPECT_EQ(graphics.LoadImage(path, 0), -1) << "each freed picture comes back once";
  Frame([&] {
    graphics.DrawImage(plainAgain, 0, 0, 1, 1, Plain());
    graphics.DrawImage(keyedAgain, 100, 0, 1, 1, Plain());
  });
  EXPECT_EQ(FramePixel(5, 5), kRed);
  EXPECT_EQ(FramePixel(15, 15), kWhite);
  EXPECT_EQ(FramePixel(105, 5), kBlack) << "the key still applies";
  EXPECT_EQ(FramePixel(115, 5), kGreen);

  // Once a frame is shown, what was freed is gone for good.
  ASSERT_TRUE(graphics.FreeImage(plainAgain));
  // An empty frame is enough to let go of the freed picture.
  Frame([] {});
  EXPECT_EQ(graphics.LoadImage(path, 0), -1);
  ASSERT_TRUE(graphics.FreeImage(keyedAgain));
  // No frame is shown between this and the load below, so freeing everything must itself drop the
  // picture freed a moment ago.
  ASSERT_TRUE(graphics.FreeAllImages());
  EXPECT_EQ(graphics.LoadImage(path, redKey), -1);
}

// A level change tells the device the pictures it is about to load, and the device decodes them
// together on several threads: each load then gives the pixels the file gives when decoded one
// after another, the handles follow the order of the loads, a picture that cannot be read still
// fails at its own load, and what no load took is let go once a frame is shown.
TEST_F(GraphicsTest, PicturesDecodedAheadLoadAsTheirFilesWhateverTheThreads) {
  const int32_t redKey = graphics.MakeColourRgb(255, 0, 0);
  std::vector<GraphicsDevice::ImageRequest> requests;
  for (int i = 0; i < 7; ++i) {
    // Every other picture has red as its key, so a prepared picture must be matched by its key as
    // well as by its path.
    requests.push_back(
        {(folder / ("shifted" + std::to_string(i) + ".png")).string(), i % 2 == 0 ? 0 : redKey});
  }
  const GraphicsDevice::ImageRequest missing{(folder / "missing.png").string(), 0};
  // The missing picture is kept last, so loops that stop one short of the end pass over it.
  requests.push_back(missing);
  const auto writeFiles = [&] {
    for (size_t i = 0; i + 1 < requests.size(); ++i) {
      // Each file is the quarters moved sideways by its own number, so a load that was given
      // another file's pixels would change the frame.
      WritePng(requests[i].Path, 20, 20,
               [i](int x, int y) { return Quarters((x + static_cast<int>(i)) % 20, y); });
    }
  };
  // Loads the pictures last first and draws each in its own place.
  const auto loadAndDraw = [&] {
    std::vector<uint32_t> frame;
    std::vector<int16_t> handles(requests.size());
    // The loads run against the order of the requests, so results handed out by position would not
    // fit. The missing picture comes first and takes no handle. With 8 requests, picture 6 then
    // gets handle 0 and picture 0 gets handle 6.
    for (size_t i = requests.size(); i-- > 0;)
      handles[i] = graphics.LoadImage(requests[i].Path, requests[i].ColourKey);
    EXPECT_EQ(handles.back(), -1) << "a missing picture fails at its load";
    for (size_t i = 0; i + 1 < requests.size(); ++i) {
      EXPECT_EQ(handles[i], static_cast<int16_t>(requests.size() - 2 - i))
          << "handles in the order of the loads";
    }
    Frame([&] {
      for (size_t i = 0; i + 1 < requests.size(); ++i) {
        // Pictures 20 wide are set 25 apart, so none covers another.
        graphics.DrawImage(handles[i], static_cast<int16_t>(25 * i), 0, 1, 1, Plain());
      }
    });
    EXPECT_TRUE(graphics.ReadFrame(frame));
    // Empties the device for the next round, whose handles must start from 0 again.
    EXPECT_TRUE(graphics.FreeAllImages());
    return frame;
  };
  // The quarters from SetUp hold handle 0, which would shift the handles expected of the loads.
  ASSERT_TRUE(graphics.FreeAllImages());
  writeFiles();
  // The model for the rounds below: nothing was prepared, so each load reads its own file.
  const std::vector<uint32_t> decodedAtLoad = loadAndDraw();

  // From one thread to as many as there are requests, the missing one included.
  for (int threads : {1, 2, 8}) {
    graphics.SetDecodeThreads(threads);
    // The files were removed in the round before, so they are written afresh.
    writeFiles();
    graphics.PrepareImages(requests);
    // Gone once prepared: only what was decoded ahead can give the loads their pixels.
    for (const auto& request : requests) std::filesystem::remove(request.Path);
    EXPECT_EQ(loadAndDraw(), decodedAtLoad) << threads << " threads";
  }

  writeFiles();
  graphics.PrepareImages(requests);
  Frame([] {});
  for (const auto& request : requests) std::filesystem::remove(request.Path);
  EXPECT_EQ(graphics.LoadImage(requests.front().Path, 0), -1) << "a shown frame lets prepared pictures go";
}

// The decoding threads follow the cores the process may run on, not the machine's: on one core the
// game's own thread decodes, and no thread is started.
TEST_F(GraphicsTest, DecodingThreadsFollowTheCoresTheProcessMayUse) {
  cpu_set_t allowed;
  // The process's own set of cores is read first: the test picks from these and puts the set back
  // at the end.
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  std::vector<int> cores;
  // Five cores are enough to see that the count stops at 4. With fewer allowed, the test goes as
  // far as they reach.
  for (int c = 0; c < CPU_SETSIZE && cores.size() < 5; ++c) {
    if (CPU_ISSET(c, &allowed)) cores.push_back(c);
  }
  for (size_t count = 1; count <= cores.size(); ++count) {
    cpu_set_t some;
    CPU_ZERO(&some);
    for (size_t i = 0; i < count; ++i) CPU_SET(cores[i], &some);
    ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
    // A new device is made after each change, so its count is taken under the narrowed set. It
    // needs no window or open display for this.
    const SdlGraphicsDevice device(session);
    EXPECT_EQ(device.DecodeThreads(), std::min<int>(static_cast<int>(count), 4)) << count << " cores";
  }
  // The narrowed set would otherwise stay in force for the tests that run after this one in the
  // same process.
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

// Pictures of every kind a PNG file holds draw as SDL's own conversion of their pixels reads.
TEST_F(GraphicsTest, EveryKindOfPngLoadsItsOwnPixels) {
  // One clear pixel in the corner, and opaque ones elsewhere whose colours stay within 24 bits.
  const auto pixel = [](int x, int y) -> uint32_t {
    if (x == 0 && y == 0) return 0x00000000u;  // clear
    return 0xFF000000u | static_cast<uint32_t>((x * 37 + y * 11) * 0x010307 % 0x1000000);
  };
  struct Kind {
    const char* Name;
    Uint32 Format;
  };
  for (const Kind kind : {Kind{"rgba", SDL_PIXELFORMAT_ARGB8888}, Kind{"rgb", SDL_PIXELFORMAT_RGB24},
                          Kind{"bgr", SDL_PIXELFORMAT_BGR24}, Kind{"palette", SDL_PIXELFORMAT_INDEX8}}) {
    SCOPED_TRACE(kind.Name);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, kind.Format);
    ASSERT_NE(surface, nullptr);
    if (kind.Format == SDL_PIXELFORMAT_INDEX8) {
      // The entries differ in all three channels, so a palette read with red and blue swapped
      // would show.
      SDL_Color colours[256];
      for (int i = 0; i < 256; ++i)
        colours[i] =
            SDL_Color{static_cast<Uint8>(i), static_cast<Uint8>(255 - i), static_cast<Uint8>(i * 7), 255};
      SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
      // The index x * 16 + y runs from 0 to 255 over the 16 by 16 pixels, so each entry is used
      // exactly once.
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          static_cast<Uint8*>(surface->pixels)[y * surface->pitch + x] = Uint8(x * 16 + y);
    } else {
      // The formats with 3 bytes a pixel are not written by hand: the pixels are set as ARGB, and
      // SDL converts them while copying.
      SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          static_cast<uint32_t*>(source->pixels)[y * source->pitch / 4 + x] = pixel(x, y);
      // With blending on, the clear pixel would leave the target as it was, and its alpha would be
      // lost. Without it the pixels are copied as they are.
      SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(source, nullptr, surface, nullptr);
      SDL_FreeSurface(source);
    }
    const std::string path = (folder / (std::string(kind.Name) + ".png")).string();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);

    // The expected pixels come from reading the file back, not from the pattern above, so anything
    // that saving changes is the same on both sides.
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_NE(read, nullptr);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(expected, nullptr);
    const int16_t image = graphics.LoadImage(path, 0);
    Frame([&] { graphics.DrawImage(image, 0, 0, 1, 1, Plain()); });
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // The pitch is the length of a row in bytes and may include padding, so it is divided by 4
        // to count pixels.
        const uint32_t want = static_cast<const uint32_t*>(expected->pixels)[y * expected->pitch / 4 + x];
        // The pixels here are either clear or opaque, so the frame shows black or the exact
        // colour, and no tolerance is needed.
        EXPECT_EQ(FramePixel(x, y), want >> 24 == 0 ? kBlack : want) << x << "," << y;
      }
    }
    SDL_FreeSurface(expected);
    graphics.FreeImage(image);
  }
}

// A PNG file of any colour type, depth and interlacing, written by libpng from 16-bit samples
// (the top byte is all an 8-bit file keeps). A palette file's sample is its entry.
struct PngKind {
  const char* Name;
  int ColourType;
  // Bits for one sample, or for one palette index.
  int Depth;
  bool Interlaced;
  bool Transparency;  // a tRNS chunk
};

// The samples function must return at least as many values as the colour type has channels;
// further ones are ignored. A file that cannot be opened ends just this function, not the test
// that called it.
void WritePngKind(const std::filesystem::path& path, const PngKind& kind, int side,
                  const std::function<std::vector<uint16_t>(int x, int y)>& samples) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_IHDR(png, info, side, side, kind.Depth, kind.ColourType,
               kind.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  // At most 16 entries: a depth of 2 gives 4, while depths of 4 and 8 both give 16. It also keeps
  // the byte sums below in range, as 15 * 16 is 240 and 15 * 17 is 255.
  const int entries = std::min(16, 1 << kind.Depth);
  for (int i = 0; i < entries; ++i) {
    palette.push_back(
        {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9), static_cast<png_byte>(i * 5)});
    // The alphas run evenly upwards. With 16 entries they go from clear at entry 0 to opaque at
    // entry 15, with partly transparent ones between.
    alphas.push_back(static_cast<png_byte>(i * 17));
  }
  if (kind.ColourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), entries);
  png_color_16 key{};
  key.index = 0;
  // The transparent colour is given at the file's own depth. The test's samples start with 0x1234
  // at (0, 0), so in the gray files that have a key this pixel matches it: 0x1234 at 16 bits, 0x12
  // at 8 and 1 at 4.
  key.gray = key.red = kind.Depth == 16 ? 0x1234 : (kind.Depth == 8 ? 0x12 : 1);
  // A palette file takes one alpha for each entry; the gray and RGB files take the single key
  // colour instead.
  if (kind.Transparency)
    png_set_tRNS(png, info, alphas.data(), kind.ColourType == PNG_COLOR_TYPE_PALETTE ? entries : 0, &key);
  // The palette and the transparency must be set before this call, since it writes the chunks that
  // come ahead of the pixels.
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  // The rows start as zeros, which the packing of small samples needs: it adds its bits to what is
  // already in the byte.
  std::vector<std::vector<png_byte>> rows(static_cast<size_t>(side), std::vector<png_byte>(rowBytes));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const std::vector<uint16_t> pixel = samples(x, y);
      for (int c = 0; c < channels; ++c) {
        const uint16_t v = pixel[static_cast<size_t>(c)];
        png_byte* row = rows[static_cast<size_t>(y)].data();
        if (kind.Depth == 16) {
          // PNG stores 16-bit samples with the high byte first.
          row[(x * channels + c) * 2] = static_cast<png_byte>(v >> 8);
          row[(x * channels + c) * 2 + 1] = static_cast<png_byte>(v);
        } else if (kind.Depth == 8) {
          row[x * channels + c] =
              static_cast<png_byte>(kind.ColourType == PNG_COLOR_TYPE_PALETTE ? v % entries : v >> 8);
        } else {
          // Samples of fewer bits, packed from the top of each byte.
          const int bit = x * kind.Depth;
          // An index is brought below the number of entries, so it cannot point past the palette;
          // a gray sample keeps its top bits.
          const int value = kind.ColourType == PNG_COLOR_TYPE_PALETTE ? v % entries : v >> (16 - kind.Depth);
          // At a depth of 2, pixel 1 starts at bit 2 and is shifted left by 8 - 2 - 2 = 4, just
          // below pixel 0. Files this shallow have one channel, so the pixel alone gives the
          // place.
          row[bit / 8] = static_cast<png_byte>(row[bit / 8] | value << (8 - kind.Depth - bit % 8));
        }
      }
    }
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  // Given all the rows at once, libpng makes the interlacing passes itself.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

// The game reads PNG files with libpng itself, off the game's thread too: every colour type, depth,
// transparency chunk and interlacing gives the pixels SDL_image reads from the same file, loaded
// at once or decoded ahead.
TEST_F(GraphicsTest, EveryPngFileLibpngReadsGivesSdlImagesPixels) {
  constexpr int kSide = 12;
  const auto samples = [](int x, int y) {
    // Spreads small numbers over 16 bits and wraps them, so the high and low bytes both vary. For
    // 0 it gives 0x1234, the value the gray key is made from.
    const auto s = [](int v) { return static_cast<uint16_t>((v * 0x1111 + 0x1234) & 0xFFFF); };
    return std::vector<uint16_t>{s(x * 3 + y), s(x + y * 5), s(x * 7 + 2 * y), s(y * 11 - x)};
  };
  const PngKind kinds[] = {
      {"gray1", PNG_COLOR_TYPE_GRAY, 1, false, false},
      {"gray2", PNG_COLOR_TYPE_GRAY, 2, false, false},
      {"gray4", PNG_COLOR_TYPE_GRAY, 4, false, true},
      {"gray8", PNG_COLOR_TYPE_GRAY, 8, false, true},
      {"gray16", PNG_COLOR_TYPE_GRAY, 16, false, true},
      {"grayalpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
      {"grayalpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, false},
      {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"rgb16", PNG_COLOR_TYPE_RGB, 16, false, false},
      {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
      {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
      {"palette2", PNG_COLOR_TYPE_PALETTE, 2, false, false},
      {"palette4", PNG_COLOR_TYPE_PALETTE, 4, true, true},
      {"palette8", PNG_COLOR_TYPE_PALETTE, 8, false, true},
  };
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.Name);
    const std::filesystem::path file = folder / (std::string(kind.Name) + ".png");
    WritePngKind(file, kind, kSide, samples);
    // What SDL_image reads, as an 8-bit RGBA file, which both readers read byte for byte.
    SDL_Surface* read = IMG_Load(file.c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(argb, nullptr);
    // The name is the same for each kind. A frame is shown before this file is loaded, so no
    // picture kept from the kind before can stand in for it.
    const std::filesystem::path expected = folder / "expected.png";
    ASSERT_EQ(IMG_SavePNG(argb, expected.c_str()), 0);
    SDL_FreeSurface(argb);

    // Drops the pictures of the kind before, kept ones included, so what the next load returns was
    // prepared here.
    ASSERT_TRUE(graphics.FreeAllImages());
    graphics.PrepareImages({{file.string(), 0}});
    const int16_t ahead = graphics.LoadImage(file.string(), 0);
    // A frame shown lets go of what was decoded ahead: the next load reads the file.
    Frame([] {});
    const int16_t atLoad = graphics.LoadImage(file.string(), 0);
    const int16_t sdl = graphics.LoadImage(expected.string(), 0);
    ASSERT_GE(ahead, 0);
    ASSERT_GE(atLoad, 0);
    ASSERT_GE(sdl, 0);
    Frame([&] {
      graphics.DrawImage(ahead, 0, 0, 1, 1, Plain());
      // The pictures are 12 wide and stand 20 apart, so their pixels do not mix.
      graphics.DrawImage(atLoad, 20, 0, 1, 1, Plain());
      graphics.DrawImage(sdl, 40, 0, 1, 1, Plain());
    });
    std::vector<uint32_t> ownAhead, ownAtLoad, sdlRead;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        ownAhead.push_back(FramePixel(x, y));
        ownAtLoad.push_back(FramePixel(20 + x, y));
        sdlRead.push_back(FramePixel(40 + x, y));
      }
    }
    // Pixels are compared as blended over black, which takes in their alpha too. Comparing whole
    // lists reports a kind once instead of pixel by pixel.
    EXPECT_EQ(ownAhead, sdlRead) << "decoded ahead";
    EXPECT_EQ(ownAtLoad, sdlRead) << "at its load";
  }
}

TEST_F(GraphicsTest, MissingOrDamagedPicturesFailToLoad) {
  WritePng(folder / "good.png", 4, 4, Quarters);
  std::ifstream in(folder / "good.png", std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The first half is a sound start of a PNG, so the reader accepts the file and fails partway
  // through. The stream is a temporary, closed at the end of the statement, so the bytes are on
  // disk before the load.
  std::ofstream(folder / "cut.png", std::ios::binary) << png.substr(0, png.size() / 2);
  std::ofstream(folder / "text.plx") << "not a picture";
  std::ofstream(folder / "empty.plx");

  for (const char* name : {"absent.plx", "cut.png", "text.plx", "empty.plx"}) {
    EXPECT_EQ(graphics.LoadImage((folder / name).string(), 0), -1) << name;
  }
  // A folder is there to be found but holds no picture data, so it must fail as a file would.
  EXPECT_EQ(graphics.LoadImage(folder / "..", 0), -1);
}

TEST_F(GraphicsTest, GamePathsWithBackslashesAndOtherCaseLoad) {
  std::filesystem::create_directories(folder / "Data");
  WritePng(folder / "Data" / "Wall.PLX", 2, 2, Quarters);
  // Both the folder and the file name differ in case from those on disk, and the last separator is
  // a backslash.
  std::string gamePath = (folder / "data").string() + "\\wall.plx";
  EXPECT_GE(graphics.LoadImage(gamePath, 0), 0);
}

TEST_F(GraphicsTest, SavedFrameHoldsTheShownPixels) {
  // Just the red quarter fits into the corner, pixels 790 to 799 by 590 to 599. The other three
  // lie past the edges.
  Frame([&] { graphics.DrawImage(quarters, 790, 590, 1, 1, Plain()); });
  ASSERT_TRUE(graphics.SaveFramePng((folder / "frame.png").string()));
  SDL_Surface* saved = IMG_Load((folder / "frame.png").c_str());
  ASSERT_NE(saved, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 800);
  EXPECT_EQ(argb->h, 600);
  const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
  // This pixel is near the last row and column, so a saved picture that was flipped or shifted
  // would not have red here.
  EXPECT_EQ(pixels[595 * (argb->pitch / 4) + 795], kRed);
  EXPECT_EQ(pixels[0], kBlack);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(saved);
}

TEST_F(GraphicsTest, ColoursAreArgbAndBlackIsNotTheEmptyKey) {
  EXPECT_EQ(static_cast<uint32_t>(graphics.MakeColourRgb(0, 0, 0)), 0xFF000000u);
  EXPECT_EQ(static_cast<uint32_t>(graphics.MakeColourArgb(0x12, 0x34, 0x56, 0x78)), 0x12345678u);
  // The alpha 100 is 0x64, and the colour beside it is white, so a tint made this way changes just
  // the opacity.
  EXPECT_EQ(static_cast<uint32_t>(graphics.MakeColourFromAlpha(100)), 0x64FFFFFFu);
  EXPECT_FALSE(graphics.GetInfoText("velmorath").empty());
}

TEST_F(GraphicsTest, ClosedDisplayRefusesEverythingWithoutCrashing) {
  // An open display answers -1 and a closed one 0, so callers must not test for 1.
  EXPECT_EQ(graphics.IsDisplayAlive(), -1);
  ASSERT_TRUE(graphics.CloseDisplay());
  // A second closing reports failure, as there is nothing left to close.
  EXPECT_FALSE(graphics.CloseDisplay());
  EXPECT_EQ(graphics.IsDisplayAlive(), 0);
  EXPECT_FALSE(graphics.BeginFrame());
  EXPECT_FALSE(graphics.DrawImage(quarters, 0, 0, 1, 1, Plain()));
  EXPECT_FALSE(graphics.EndFrame());
  EXPECT_FALSE(graphics.PresentRegion(0, 0, 10, 10, 0, 0, 10, 10));
  // The file exists and loaded in SetUp, so it is the closed display that makes this fail.
  EXPECT_EQ(graphics.LoadImage((folder / "quarters.png").string(), 0), -1);
  std::vector<uint32_t> pixels;
  EXPECT_FALSE(graphics.ReadFrame(pixels));
  EXPECT_FALSE(graphics.SaveFramePng((folder / "none.png").string()));

  // A window handle that was never given out and a width of 0 are refused. The device stays
  // usable: the opening below succeeds on the same window.
  EXPECT_FALSE(graphics.OpenDisplay(12345, -1, 800, 600, 4, -1, 0));
  EXPECT_FALSE(graphics.OpenDisplay(window.Handle(), -1, 0, 600, 4, -1, 0));
  EXPECT_TRUE(graphics.OpenDisplay(window.Handle(), -1, 800, 600, 1, 0, 0));
  EXPECT_EQ(graphics.IsDisplayAlive(), -1);
}

TEST_F(GraphicsTest, DestroyingTheWindowClosesTheDisplayFirst) {
  // The display is not closed by the test: destroying the window does it, so later calls find a
  // closed display and not a window that is gone.
  window.Destroy();
  EXPECT_EQ(graphics.IsDisplayAlive(), 0);
  EXPECT_FALSE(graphics.DrawImage(quarters, 0, 0, 1, 1, Plain()));
  // The old handle no longer names a window, so the display cannot be opened on it again.
  EXPECT_FALSE(graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, -1, 0));
}

}  // namespace
