// The bitmap font's text lines and wrapped paragraphs, the digit strip and fitted item pictures.
#include "screens/bitmap_text.h"

#include <array>
#include <vector>

#include "core/numeric.h"
#include "platform/platform.h"
#include "world/item_picture_size.h"
#include "world/world.h"

namespace {

const FontGlyph& GlyphOf(unsigned char code) { return g.shell.FontGlyphs[code - 32]; }

// The glyph of a character code; X moves on by its width.
void DrawCode(unsigned char code, int16_t& X, int16_t Y, int32_t colour) {
  ::DrawGlyph(static_cast<int16_t>(code - 32), X, Y, colour);
}

}  // namespace

void DrawGlyph(int16_t Glyph, int16_t& X, int16_t Y, int32_t Colour) {
  const std::array<FontGlyph, 224>& font = g.shell.FontGlyphs;
  if (Glyph < 0 || static_cast<size_t>(Glyph) >= font.size()) return;
  const FontGlyph& glyph = font[static_cast<size_t>(Glyph)];
  Gfx().DrawImageCell(g.shell.GuiImages[kGuiFontMap], X, Y, 1, 1, static_cast<int16_t>(glyph.SrcX + 1),
                      glyph.SrcY, glyph.Width, glyph.Height, Colour);
  X = static_cast<int16_t>(X + glyph.Width);
}

namespace {

// The codes of Text that have a glyph: no text the game draws holds a control code, and one that
// slips in has no glyph to show.
template <typename Each>
void ForEachGlyphCode(const std::string& Text, Each each) {
  for (const char c : Text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32) each(code);
  }
}

}  // namespace

void DrawText(const std::string& Text, int16_t& X, int16_t Y, uint8_t Alpha, uint8_t Red, uint8_t Green,
              uint8_t Blue) {
  const int32_t colour = Gfx().MakeColourArgb(Alpha, Red, Green, Blue);
  ForEachGlyphCode(Text, [&](unsigned char code) { DrawCode(code, X, Y, colour); });
}

int32_t TextWidth(const std::string& Text) {
  int32_t width = 0;
  ForEachGlyphCode(Text, [&width](unsigned char code) { width += GlyphOf(code).Width; });
  return width;
}

namespace {

// Lays Text out word by word from (Left, Top), 18 pixels per line and 4 per blank, and hands each
// word's codes to Place with the pen's place, which Place moves on past the word.
template <typename PlaceWord>
void WrapWords(const std::string& Text, int16_t Left, int16_t Top, int16_t RightLimit, PlaceWord Place) {
  int16_t x = Left;
  int16_t y = Top;
  // A word of any length is kept whole: cutting it would lose letters of a name.
  std::vector<unsigned char> word;
  int32_t width = 0;
  for (const char c : Text) {
    const auto code = static_cast<unsigned char>(c);
    if (code > 32) {
      word.push_back(code);
      width += GlyphOf(code).Width;
      continue;
    }
    // The wrap test uses the position before the word, so a word wider than a line starts it.
    if (width + x > RightLimit) {
      y = static_cast<int16_t>(y + 18);
      x = Left;
    }
    Place(word, x, y);
    x = static_cast<int16_t>(x + 4);
    word.clear();
    width = 0;
  }
}

}  // namespace

void DrawWrappedText(const std::string& Text, int16_t Left, int16_t Top, int16_t RightLimit, int32_t Colour) {
  WrapWords(Text, Left, Top, RightLimit,
            [Colour](const std::vector<unsigned char>& word, int16_t& x, int16_t y) {
              for (const unsigned char w : word) DrawCode(w, x, y, Colour);
            });
}

int16_t WrappedLineCount(const std::string& Text, int16_t Left, int16_t RightLimit) {
  int16_t lastTop = -1;
  WrapWords(Text, Left, 0, RightLimit, [&](const std::vector<unsigned char>& word, int16_t& x, int16_t y) {
    if (!word.empty()) lastTop = y;
    for (const unsigned char w : word) x = static_cast<int16_t>(x + GlyphOf(w).Width);
  });
  return lastTop < 0 ? int16_t{0} : static_cast<int16_t>(lastTop / 18 + 1);
}

void DrawNumber(int32_t Value, int16_t RightX, int16_t Y, uint8_t Red, uint8_t Green, uint8_t Blue) {
  const int32_t colour = Gfx().MakeColourRgb(Red, Green, Blue);
  // No caller shows a negative amount; one that comes anyway reads as nothing.
  const std::string digits = std::to_string(Value < 0 ? 0 : Value);
  int16_t x = static_cast<int16_t>(RightX - 9);
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const auto d = static_cast<int16_t>(*it - '0');
    Gfx().DrawImageCell(g.shell.GuiImages[kGuiNumbers], x, Y, 1, 1, static_cast<int16_t>(9 * d), 0, 9, 14,
                        colour);
    x = static_cast<int16_t>(x - 9);
  }
}

void DrawItemImage(int16_t X, int16_t Y, int16_t Item, int16_t FullSize, int16_t Dimmed) {
  const std::vector<ItemType>& items = g.data.Items;
  if (Item < 0 || static_cast<size_t>(Item) >= items.size()) return;
  const ItemType& type = items[static_cast<size_t>(Item)];
  if (type.Sheet < 1 || type.Sheet > static_cast<int16_t>(g.shell.ItemPackageImages.size())) return;
  int16_t w = type.Width;
  int16_t h = type.Height;
  if (FullSize == 0) FitItemPicture(type.Width, type.Height, 55, w, h);
  const auto left = RoundHalfEven<int16_t>(X - w / 2.0);
  const auto top = RoundHalfEven<int16_t>(Y - h / 2.0);
  const int32_t colour = Dimmed != 0 ? Gfx().MakeColourFromAlpha(128) : g.shell.NeutralTint;
  Gfx().DrawImageCellSized(g.shell.ItemPackageImages[type.Sheet - 1], left, top, w, h, type.SheetX,
                           type.SheetY, type.Width, type.Height, colour);
}
