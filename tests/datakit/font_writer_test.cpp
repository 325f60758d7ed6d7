// The bitmap font datakit draws: every glyph cell lies in the sheet, apart from the others, with a
// blank column before it, and the metrics file holds the cells in the game's record layout.
#include "datakit/font_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/binary_io.h"
#include "png_size.h"
#include "support/fake_platform.h"

using namespace datakit;

namespace {

const FontSheet& Font() {
  static const FontSheet font = DrawFontSheet();
  return font;
}

const FontGlyph& GlyphOf(int code) { return Font().glyphs[static_cast<size_t>(code - kFirstCode)]; }

int LitPixels(const Picture& p, Rect r) {
  int lit = 0;
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) lit += (p.At(x, y) & 0xFFFFFF) != 0;
  }
  return lit;
}

Rect CellOf(const FontGlyph& g) { return {g.SrcX + 1, g.SrcY, g.Width, g.Height}; }

}  // namespace

TEST(FontSheet, EveryCellLiesInTheSheetAfterABlankColumnAndApartFromTheOthers) {
  const Picture& sheet = Font().sheet;
  ASSERT_EQ(Font().glyphs.size(), 224u);
  for (size_t i = 0; i < Font().glyphs.size(); ++i) {
    SCOPED_TRACE("code " + std::to_string(i + kFirstCode));
    const FontGlyph& g = Font().glyphs[i];
    EXPECT_GT(g.Width, 0);
    EXPECT_GE(g.Height, 12);
    EXPECT_LE(g.Height, kLineHeight);
    ASSERT_GE(g.SrcX, 0);
    ASSERT_GE(g.SrcY, 0);
    ASSERT_LE(g.SrcX + 1 + g.Width, sheet.Width());
    ASSERT_LE(g.SrcY + g.Height, sheet.Height());
    EXPECT_EQ(LitPixels(sheet, {g.SrcX, g.SrcY, 1, g.Height}), 0)
        << "the column before the cell is not blank";
    for (size_t j = 0; j < i; ++j) {
      const FontGlyph& o = Font().glyphs[j];
      const bool apart = o.SrcY + o.Height <= g.SrcY || g.SrcY + g.Height <= o.SrcY ||
                         o.SrcX + 1 + o.Width <= g.SrcX + 1 || g.SrcX + 1 + g.Width <= o.SrcX + 1;
      EXPECT_TRUE(apart) << "overlaps code " << j + kFirstCode;
    }
  }
}

TEST(FontSheet, DrawsTheWindows1250CharactersWhiteOnTheKeyBlack) {
  const Picture& sheet = Font().sheet;
  EXPECT_EQ(LitPixels(sheet, CellOf(GlyphOf(' '))), 0);
  // A, z, S caron, c caron, the soft hyphen, o double acute
  for (int code : {int{'A'}, int{'z'}, 0x8A, 0xE8, 0xAD, 0xF5}) {
    EXPECT_GT(LitPixels(sheet, CellOf(GlyphOf(code))), 0) << "code " << code;
  }
  EXPECT_GT(GlyphOf('W').Width, GlyphOf('i').Width);
  for (uint32_t pixel : sheet.Pixels()) {
    const uint32_t grey = pixel & 0xFF;
    ASSERT_EQ(pixel, 0xFF000000u | grey << 16 | grey << 8 | grey);
  }
}

// The game draws a typed save title's caret as the glyphs of codes 171 and 45 side by side: the
// first is the head of an arrow whose shaft, on the rows of the hyphen's stroke, runs to its right
// edge and on into the hyphen, so that the two read as one mark.
TEST(FontSheet, DrawsTheCaretsHeadAsAnArrowheadThatRunsIntoTheHyphen) {
  const Picture& sheet = Font().sheet;
  const Rect head = CellOf(GlyphOf(kCaretHeadCode));
  const Rect tail = CellOf(GlyphOf(kCaretTailCode));
  ASSERT_EQ(kCaretTailCode, int{'-'});
  ASSERT_EQ(head.height, tail.height);
  const auto lit = [&](const Rect& cell, int x, int y) {
    return (sheet.At(cell.x + x, cell.y + y) & 0xFF) != 0;
  };
  // The hyphen's stroke: the rows lit in the middle of its cell.
  std::vector<int> stroke;
  for (int y = 0; y < tail.height; ++y) {
    if (lit(tail, tail.width / 2, y)) stroke.push_back(y);
  }
  ASSERT_FALSE(stroke.empty());
  for (int y = 0; y < head.height; ++y) {
    const bool onStroke = std::find(stroke.begin(), stroke.end(), y) != stroke.end();
    EXPECT_EQ(lit(head, head.width - 1, y), onStroke) << "the head's last column, row " << y;
  }
  // Its head is taller than the stroke, and widens from the tip on the left.
  const auto litRows = [&](int x) {
    int rows = 0;
    for (int y = 0; y < head.height; ++y) rows += lit(head, x, y);
    return rows;
  };
  int widest = 0;
  for (int x = 0; x < head.width; ++x) widest = std::max(widest, litRows(x));
  EXPECT_GE(widest, static_cast<int>(stroke.size()) + 4);
  int tip = 0;
  while (tip < head.width && litRows(tip) == 0) ++tip;
  ASSERT_LT(tip, head.width);
  EXPECT_LT(litRows(tip), litRows(tip + 2));
}

TEST(FontMetrics, AreTheCellsAsFourLittleEndianInt16PerCodeInOrder) {
  const std::vector<uint8_t> bytes = EncodeFontMetrics(Font().glyphs);
  ASSERT_EQ(bytes.size(), 1792u);
  BinaryReader in(bytes);
  for (const FontGlyph& g : Font().glyphs) {
    EXPECT_EQ(in.I16(), g.SrcX);
    EXPECT_EQ(in.I16(), g.SrcY);
    EXPECT_EQ(in.I16(), g.Width);
    EXPECT_EQ(in.I16(), g.Height);
  }
  const std::vector<FontGlyph> few(3);
  EXPECT_THROW(EncodeFontMetrics(few), std::invalid_argument);
}

TEST(DigitSheet, HoldsTheTenDigitsAndTheSlashInCellsOfNineByFourteen) {
  const Picture digits = DrawDigitSheet();
  // The diary's page count draws the slash from the cell after the nine.
  ASSERT_EQ(digits.Width(), 11 * kDigitWidth);
  ASSERT_EQ(digits.Height(), 14);
  for (int d = 0; d < 11; ++d) EXPECT_GT(LitPixels(digits, {d * kDigitWidth, 0, kDigitWidth, 14}), 0) << d;
  // "1" is narrower than "8", so the sheet really holds different glyphs in order.
  EXPECT_LT(LitPixels(digits, {1 * kDigitWidth, 0, kDigitWidth, 14}),
            LitPixels(digits, {8 * kDigitWidth, 0, kDigitWidth, 14}));
  // The slash leans: its top is lit further right than its foot.
  const auto litColumn = [&](int y) {
    for (int x = 10 * kDigitWidth; x < 11 * kDigitWidth; ++x) {
      if (digits.At(x, y) != 0xFF000000u) return x;
    }
    return -1;
  };
  EXPECT_GT(litColumn(3), litColumn(11));
}

TEST(FontFiles, AreWrittenAsTheGameLoadsThem) {
  TempAppPath app;
  app.MakeFolder("data\\font");
  WriteFontFiles(app.Native("data\\font"));
  const std::vector<uint8_t> metrics = app.Read("data\\font\\fontm.bin");
  ASSERT_EQ(metrics.size(), 1792u);
  const auto [width, height] = PngSize(app.Read("data\\font\\fontmap.plx"));
  ASSERT_GT(width, 0u);
  BinaryReader in(metrics);
  for (int code = kFirstCode; code <= 255; ++code) {
    const int16_t srcX = in.I16(), srcY = in.I16(), w = in.I16(), h = in.I16();
    EXPECT_LE(srcX + 1 + w, static_cast<int>(width)) << code;
    EXPECT_LE(srcY + h, static_cast<int>(height)) << code;
  }
  EXPECT_EQ(PngSize(app.Read("data\\font\\numbers.plx")), std::make_pair(99u, 14u));
}
