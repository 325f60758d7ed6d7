// The shapes of the view's placeholder art: brick courses, filled rectangles and ellipses, key-coloured
// cuts for walls seen from the side, and sheets stored upside down.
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
