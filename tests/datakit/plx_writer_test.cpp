// Placeholder pictures: their colour, pattern, key-coloured border and holes, and the label.
#include "datakit/plx_writer.h"

#include <gtest/gtest.h>

#include "png_size.h"
#include "support/fake_platform.h"

using namespace datakit;

// Draws small specs with DrawPlaceholder and probes single pixels or counts changed ones, so the
// layout is pinned without a stored picture. Saving is tested through a real file whose PNG header
// is read back, and colour parsing through literal strings.
TEST(Placeholder, PaintsTheBorderAndHolesInTheKeyColourAroundThePattern) {
  PlaceholderSpec spec;
  spec.width = 40;
  spec.height = 30;
  spec.colour = 0xFF336699u;
  spec.pattern = Pattern::Checker;
  spec.second = 0xFF000000u;
  spec.cell = 4;
  spec.key = 0xFFFF00FFu;
  spec.border = 2;
  spec.holes = {{10, 10, 5, 5}};
  const Picture p = DrawPlaceholder(spec);
  EXPECT_EQ(p.At(0, 0), 0xFFFF00FFu);
  EXPECT_EQ(p.At(1, 29), 0xFFFF00FFu);
  // Column 38 is the first of the two right border columns, since 40 - 2 = 38.
  EXPECT_EQ(p.At(38, 15), 0xFFFF00FFu);
  EXPECT_EQ(p.At(12, 12), 0xFFFF00FFu);
  EXPECT_EQ(p.At(2, 2), 0xFF336699u);
  // The checker counts its cells from the picture's corner, not from inside the border: x 4 / 4 =
  // 1 and y 2 / 4 = 0 give an odd sum and the second colour, while (4, 4) gives 1 + 1 and the
  // first again.
  EXPECT_EQ(p.At(4, 2), 0xFF000000u);
  EXPECT_EQ(p.At(4, 4), 0xFF336699u);
}

TEST(Placeholder, DrawsItsLabelOnlyWhereItFits) {
  PlaceholderSpec spec;
  spec.width = 120;
  spec.height = 40;
  spec.colour = 0xFF204060u;
  spec.label = "maingui";
  const Picture labelled = DrawPlaceholder(spec);
  int changed = 0;
  for (uint32_t pixel : labelled.Pixels()) changed += pixel != spec.colour;
  EXPECT_GT(changed, 20);

  // The label is still set, but one pixel has no room for it, so the plain colour must remain.
  spec.width = spec.height = 1;
  EXPECT_EQ(DrawPlaceholder(spec).Pixels(), std::vector<uint32_t>{spec.colour});
}

TEST(Placeholder, WritesEachTextInItsColourInsideItsBoxOnly) {
  PlaceholderSpec spec;
  spec.width = 200;
  spec.height = 60;
  spec.colour = 0xFF000000u;
  spec.texts = {{{10, 5, 120, 22}, "New game", 0xFFFFD040u, false},
                {{10, 30, 120, 20}, "Quit", 0xFF40FF40u, true},
                {{150, 5, 10, 10}, "far too long to fit", 0xFFFF0000u, false}};
  const Picture p = DrawPlaceholder(spec);
  int inFirst = 0, inSecond = 0;
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) {
      const uint32_t pixel = p.At(x, y);
      if (pixel == spec.colour) continue;
      const bool first = x >= 10 && x < 130 && y >= 5 && y < 27;
      const bool second = x >= 10 && x < 130 && y >= 30 && y < 50;
      ASSERT_TRUE(first || second) << "text outside its box at " << x << ", " << y;
      // Only exact matches count, so a pixel blended at a letter's edge is allowed in the box but
      // adds nothing.
      inFirst += pixel == 0xFFFFD040u;
      inSecond += pixel == 0xFF40FF40u;
    }
  }
  EXPECT_GT(inFirst, 20);
  EXPECT_GT(inSecond, 10);
}

TEST(Placeholder, SavesAsAPngOfItsSize) {
  TempAppPath app;
  PlaceholderSpec spec;
  spec.width = 33;
  spec.height = 25;
  SavePlx(DrawPlaceholder(spec), app.Native("data\\compas.plx"));
  EXPECT_EQ(PngSize(app.Read("data\\compas.plx")), std::make_pair(33u, 25u));
  // Saving does not create folders, so a path through a folder that does not exist must throw.
  EXPECT_THROW(SavePlx(DrawPlaceholder(spec), app.Native("data\\missing\\x.plx")), std::runtime_error);
}

TEST(Colours, AreReadOnlyAsHashAndSixOrEightHexDigits) {
  EXPECT_EQ(ParseColour("#FF00fF"), 0xFFFF00FFu);
  EXPECT_EQ(ParseColour("#000000"), 0xFF000000u);
  EXPECT_EQ(ParseColour("#00000000"), 0x00000000u) << "a transparent background";
  EXPECT_EQ(ParseColour("#80FF0000"), 0x80FF0000u);
  // The strings with a plus sign have a valid length, so they catch a number parser that accepts a
  // sign before the digits.
  for (const char* bad :
       {"FF00FF", "#FF00F", "#FF00FFF", "#GG0000", "#+FFFFF", "#+FFFFFFF", "#FF00FF00F", ""}) {
    EXPECT_THROW(ParseColour(bad), std::invalid_argument) << bad;
  }
}
