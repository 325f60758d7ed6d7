// The shapes of the placeholder art: brick courses, filled rectangles and ellipses, key-coloured cuts
// for walls seen from the side, polygons and gradients laid in their listed order, and sheets stored
// upside down.
#include <gtest/gtest.h>

#include "datakit/plx_writer.h"

using namespace datakit;

namespace {

constexpr uint32_t kKey = 0xFFFF00FFu;
constexpr uint32_t kStone = 0xFF807060u;
constexpr uint32_t kJoint = 0xFF303030u;

TEST(PlaceholderShapes, BricksHaveJointsAndEveryOtherCourseIsShiftedByHalfABrick) {
  PlaceholderSpec spec;
  spec.width = 64;
  spec.height = 32;
  spec.colour = kStone;
  spec.pattern = Pattern::Bricks;
  spec.second = kJoint;
  spec.cell = 8;
  const Picture p = DrawPlaceholder(spec);
  EXPECT_EQ(p.At(5, 0), kJoint);   // the bed joint on top of the first course
  EXPECT_EQ(p.At(5, 4), kStone);   // inside a brick
  EXPECT_EQ(p.At(16, 4), kJoint);  // a head joint every 16 pixels in the first course
  EXPECT_EQ(p.At(16, 12), kStone);
  EXPECT_EQ(p.At(8, 12), kJoint);  // shifted by 8 in the second course
}

TEST(PlaceholderShapes, FillsAndEllipsesLieOverThePatternAndCutsOverEverything) {
  PlaceholderSpec spec;
  spec.width = 40;
  spec.height = 40;
  spec.colour = kStone;
  spec.key = kKey;
  spec.border = 0;
  spec.fills = {{{0, 0, 40, 10}, 0xFF112233u}};
  spec.ellipses = {{20, 25, 6, 4, 0xFFAABBCCu}};
  // The wedge above the line from (0, 0) to (40, 20): a side wall narrowing away from the viewer.
  spec.cuts = {{0, 0, 40, 0, 40, 20}};
  const Picture p = DrawPlaceholder(spec);
  EXPECT_EQ(p.At(2, 5), 0xFF112233u);  // below the cut line at x 2
  EXPECT_EQ(p.At(38, 5), kKey);        // above it at x 38
  EXPECT_EQ(p.At(20, 25), 0xFFAABBCCu);
  EXPECT_EQ(p.At(25, 25), 0xFFAABBCCu);
  EXPECT_EQ(p.At(27, 25), kStone);  // just outside the ellipse's radius
  EXPECT_EQ(p.At(20, 30), kStone);
}

TEST(PlaceholderShapes, OverlaysLieOverEllipsesAndTextsOverBoth) {
  PlaceholderSpec spec;
  spec.width = 60;
  spec.height = 30;
  spec.colour = kStone;
  spec.ellipses = {{30, 15, 30, 15, 0xFFAABBCCu}};
  spec.overlays = {{{0, 0, 10, 30}, 0xFF112233u}};
  spec.texts = {{{12, 2, 30, 20}, "HH", 0xFFFFFFFFu, false}};
  const Picture p = DrawPlaceholder(spec);
  EXPECT_EQ(p.At(5, 15), 0xFF112233u);  // the overlay hides the ellipse
  EXPECT_EQ(p.At(30, 28), 0xFFAABBCCu);
  int lit = 0;
  for (int y = 2; y < 22; ++y) {
    for (int x = 12; x < 42; ++x) lit += p.At(x, y) == 0xFFFFFFFFu ? 1 : 0;
  }
  EXPECT_GT(lit, 20) << "the letters are drawn in their colour";
}

TEST(PlaceholderShapes, ShapesLieInTheirListedOrderOverTheFillsAndUnderTheTexts) {
  PlaceholderSpec spec;
  spec.width = 40;
  spec.height = 40;
  spec.colour = kStone;
  spec.overlays = {{{0, 0, 40, 40}, kJoint}};
  // A concave arrow pointing up (its notch beside the shaft stays out), a gradient band, and a
  // square over the band's right end.
  spec.shapes = {ColouredPolygon{{20, 2, 34, 16, 24, 16, 24, 30, 16, 30, 16, 16, 6, 16}, 0xFF0000FFu},
                 Gradient{{0, 32, 30, 8}, 0xFF000000u, 0xFFFFFFFFu}, ColouredRect{{26, 30, 10, 10}, kKey}};
  spec.texts = {{{0, 32, 4, 8}, "|", 0xFFFF0000u, false}};
  const Picture p = DrawPlaceholder(spec);
  EXPECT_EQ(p.At(20, 4), 0xFF0000FFu);   // the head's point
  EXPECT_EQ(p.At(8, 15), 0xFF0000FFu);   // a barb
  EXPECT_EQ(p.At(20, 28), 0xFF0000FFu);  // the shaft
  EXPECT_EQ(p.At(10, 20), kJoint) << "beside the shaft, under a barb, is outside the arrow";
  EXPECT_EQ(p.At(30, 20), kJoint);
  EXPECT_EQ(p.At(10, 32), 0xFF000000u);  // the gradient's first row
  EXPECT_EQ(p.At(10, 39), 0xFFFFFFFFu);  // and its last
  const uint32_t middle = p.At(10, 36);
  EXPECT_GT(middle & 0xFF, 0x60u);
  EXPECT_LT(middle & 0xFF, 0xC0u);
  EXPECT_EQ(p.At(28, 36), kKey) << "a later shape lies over an earlier one";
  int red = 0;
  for (int y = 32; y < 40; ++y) {
    for (int x = 0; x < 4; ++x)
      red += ((p.At(x, y) >> 16) & 0xFF) > ((p.At(x, y) >> 8) & 0xFF) + 0x40 ? 1 : 0;
  }
  EXPECT_GT(red, 0) << "texts lie over the shapes";
}

TEST(PlaceholderShapes, APolygonOfFewerThanThreeCornersIsRefused) {
  PlaceholderSpec spec;
  spec.width = spec.height = 8;
  spec.shapes = {ColouredPolygon{{0, 0, 7, 7}, kKey}};
  EXPECT_THROW(DrawPlaceholder(spec), std::invalid_argument);
}

TEST(PlaceholderShapes, ASheetDrawnWithANegativeHeightIsStoredUpsideDown) {
  PlaceholderSpec spec;
  spec.width = 4;
  spec.height = 3;
  spec.colour = kStone;
  spec.fills = {{{0, 0, 4, 1}, 0xFF0000FFu}};
  spec.flipVertical = true;
  const Picture p = DrawPlaceholder(spec);
  EXPECT_EQ(p.At(1, 2), 0xFF0000FFu);
  EXPECT_EQ(p.At(1, 0), kStone);
}

}  // namespace
