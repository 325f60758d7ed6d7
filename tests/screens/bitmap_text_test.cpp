// Bitmap text, the digit strip and fitted item pictures, by the device calls they make.
#include "screens/bitmap_text.h"

#include <vector>

#include "screens_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks text, number and item drawing through the exact device calls, in order, with colours as
// alpha, red, green and blue in hex. The derived fixtures add one table row per case.
class BitmapTextTest : public ScreensTest {};

TEST_F(BitmapTextTest, TextAdvancesXByEachGlyphAndLeavesY) {
  // Passed by reference: DrawText leaves it where the next piece of text would start, so strings
  // can be chained.
  int16_t x = 40;
  DrawText("", x, 7, 255, 1, 2, 3);
  EXPECT_EQ(x, 40);
  EXPECT_TRUE(Draws().empty());

  DrawText("aB", x, 7, 200, 1, 2, 3);
  EXPECT_EQ(x, 40 + 6 + 8);
  // The second glyph starts at 46 because the first is 6 wide; alpha 200 is the C8 in the colour.
  EXPECT_EQ(Draws(), Lines({"DrawImageCell(fontmap.plx, 40, 7, 1, 1, 651, 0, 6, 16, #C8010203)",
                            "DrawImageCell(fontmap.plx, 46, 7, 1, 1, 341, 0, 8, 16, #C8010203)"}));
}

TEST_F(BitmapTextTest, ControlCodesHaveNoGlyph) {
  int16_t x = 0;
  // The codes 1 and newline take no width. The last character lies above 127, so it is negative
  // where char is signed and must still find its glyph, 8 wide.
  DrawText(std::string("a\x01\n\xE1"), x, 0, 255, 255, 255, 255);
  EXPECT_EQ(x, 6 + 8);
  EXPECT_EQ(Draws().size(), 2u);
}

struct NumberCase {
  int32_t value;
  Lines drawn;
};

class DrawNumberTest : public BitmapTextTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DrawNumberTest, DigitsRightAlignedNinePixelsApart) {
  DrawNumber(GetParam().value, 100, 50, 10, 20, 30);
  EXPECT_EQ(Draws(), GetParam().drawn) << GetParam().value;
}

// The x given is the right edge, and digits go out from the last to the first: for 120 the 0 lands
// at 100 - 9 = 91, the 2 at 82 and the 1 at 73. A digit's source column is nine times its value,
// so 7 is cut from 63. A negative value gives a single 0.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DrawNumberTest,
    ::testing::Values(NumberCase{7,
                                 {"DrawImageCell(numbers.plx, 91, 50, 1, 1, 63, 0, 9, 14, "
                                  "#FF0A141E)"}},
                      NumberCase{120,
                                 {"DrawImageCell(numbers.plx, 91, 50, 1, 1, 0, 0, 9, 14, #FF0A141E)",
                                  "DrawImageCell(numbers.plx, 82, 50, 1, 1, 18, 0, 9, 14, #FF0A141E)",
                                  "DrawImageCell(numbers.plx, 73, 50, 1, 1, 9, 0, 9, 14, "
                                  "#FF0A141E)"}},
                      // no amount shown is negative; one that comes reads as nothing
                      NumberCase{-35,
                                 {"DrawImageCell(numbers.plx, 91, 50, 1, 1, 0, 0, 9, 14, "
                                  "#FF0A141E)"}}));

struct ItemCase {
  const char* name;
  int16_t width, height, fullSize, dimmed;
  std::string drawn;
};

class ItemImageTest : public BitmapTextTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemImageTest, FittedIntoFiftyFivePixelsAndCentred) {
  const ItemCase& c = GetParam();
  g.data.Items.resize(10);
  ItemType& item = g.data.Items[9];
  item.Sheet = 3;
  item.SheetX = 12;
  item.SheetY = 34;
  item.Width = c.width;
  item.Height = c.height;
  DrawItemImage(300, 200, 9, c.fullSize, c.dimmed);
  EXPECT_EQ(Draws(), Lines({c.drawn})) << c.name;
}

// The longer side shrinks to 55 and the other keeps the proportion: 21 by 77 becomes 15 by 55.
// Half of 55 is 27.5, taken as 28, so the top is 200 - 28 = 172; cutting it to 27 would give 173.
// Smaller pictures are not enlarged, and dimming halves the alpha to 80 hex.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemImageTest,
    ::testing::Values(
        ItemCase{"wide", 110, 40, 0, 0,
                 "DrawImageCellSized(package3.plx, 272, 190, 55, 20, 12, 34, 110, 40, #FFFFFFFF)"},
        ItemCase{"small keeps its size", 30, 20, 0, 0,
                 "DrawImageCellSized(package3.plx, 285, 190, 30, 20, 12, 34, 30, 20, #FFFFFFFF)"},
        ItemCase{"full size", 110, 40, -1, 0,
                 "DrawImageCellSized(package3.plx, 245, 180, 110, 40, 12, 34, 110, 40, #FFFFFFFF)"},
        ItemCase{"tall, halves to even", 21, 77, 0, -1,
                 "DrawImageCellSized(package3.plx, 292, 172, 15, 55, 12, 34, 21, 77, #80FFFFFF)"}));

TEST_F(BitmapTextTest, ItemOutsideTheTablesDrawsNothing) {
  g.data.Items.resize(3);
  g.data.Items[2].Sheet = 9;
  // Index 3 is one past the end and -2 lies before the start; item 2 exists, but its sheet number
  // 9 has no picture to draw.
  DrawItemImage(0, 0, 3, 0, 0);
  DrawItemImage(0, 0, -2, 0, 0);
  DrawItemImage(0, 0, 2, 0, 0);
  EXPECT_TRUE(Draws().empty());
}

}  // namespace
