// The bitmap font sheets, drawn from DejaVu Sans.
#include "datakit/font_writer.h"
#include "core/whole_file_writer.h"

#include <algorithm>
#include <stdexcept>

#include "core/binary_io.h"
#include "core/byte_text.h"
#include "core/numeric.h"
#include "datakit/plx_writer.h"
#include "datakit/typeface.h"

namespace datakit {

static constexpr uint32_t kBlack = 0xFF000000u;
static constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Where each glyph goes: a blank column, then the cell; a glyph that does not fit starts a row.
static std::vector<FontGlyph> LayOut(const std::vector<Coverage>& glyphs, int lineHeight) {
  std::vector<FontGlyph> cells;
  int x = 0, y = 0;
  for (const Coverage& g : glyphs) {
    if (x + 1 + g.width > kSheetWidth) {
      x = 0;
      y += lineHeight;
    }
    cells.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(g.width),
                     static_cast<int16_t>(lineHeight)});
    x += 1 + g.width;
  }
  return cells;
}

// The caret's head: a solid triangle pointing left, centred on the tail's stroke, then the stroke
// itself, with the tail's own shading, up to the cell's right edge, where the tail's cell begins.
static Coverage CaretHead(const Coverage& tail) {
  Coverage head{
      kCaretHeadWidth, tail.height,
      std::vector<uint8_t>(static_cast<size_t>(kCaretHeadWidth) * static_cast<size_t>(tail.height))};
  const auto tailAt = [&](int x, int y) {
    return tail.alpha[static_cast<size_t>(y) * static_cast<size_t>(tail.width) + static_cast<size_t>(x)];
  };
  // The stroke's column: the one of the tail where the most ink is.
  int strokeColumn = 0, mostInk = -1;
  for (int x = 0; x < tail.width; ++x) {
    int ink = 0;
    for (int y = 0; y < tail.height; ++y) ink += tailAt(x, y);
    if (ink > mostInk) mostInk = ink, strokeColumn = x;
  }
  int top = tail.height, bottom = -1;
  for (int y = 0; y < tail.height; ++y) {
    if (tailAt(strokeColumn, y) == 0) continue;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  if (bottom < 0) throw std::runtime_error("the caret's tail has no stroke");
  const int middle = (top + bottom) / 2;
  constexpr int kTip = 1, kHeadLength = 4;
  for (int x = kTip; x < kCaretHeadWidth; ++x) {
    const int reach = x - kTip;
    for (int y = 0; y < tail.height; ++y) {
      const bool inHead = x < kTip + kHeadLength && y >= middle - reach && y <= middle + reach;
      const uint8_t alpha = inHead ? uint8_t{255} : tailAt(strokeColumn, y);
      head.alpha[static_cast<size_t>(y) * static_cast<size_t>(kCaretHeadWidth) + static_cast<size_t>(x)] =
          alpha;
    }
  }
  return head;
}

FontSheet DrawFontSheet() {
  const Typeface face = Typeface::FittingHeight(kDejaVuSans, kLineHeight);
  std::vector<Coverage> glyphs;
  for (int code = kFirstCode; code < kFirstCode + kGlyphCount; ++code) {
    // Codes Windows-1250 leaves undefined come back as "?", which is what they then show; the soft
    // hyphen, which has no width of its own, shows as a hyphen.
    const std::string utf8 = Win1250ToUtf8(std::string(1, static_cast<char>(code)));
    glyphs.push_back(face.Render(face.Width(utf8) > 0 ? utf8 : "-"));
  }
  glyphs[kCaretHeadCode - kFirstCode] = CaretHead(glyphs[kCaretTailCode - kFirstCode]);
  std::vector<FontGlyph> cells = LayOut(glyphs, face.Height());
  Picture sheet(kSheetWidth, cells.back().SrcY + face.Height(), kBlack);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const FontGlyph& c = cells[i];
    sheet.Blend(glyphs[i], c.SrcX + 1, c.SrcY, kWhite, {c.SrcX + 1, c.SrcY, c.Width, c.Height});
  }
  return {std::move(sheet), std::move(cells)};
}

std::vector<uint8_t> EncodeFontMetrics(const std::vector<FontGlyph>& glyphs) {
  if (glyphs.size() != kGlyphCount) throw std::invalid_argument("the font needs 224 glyphs");
  BinaryWriter out;
  for (const FontGlyph& g : glyphs) {
    out.I16(g.SrcX);
    out.I16(g.SrcY);
    out.I16(g.Width);
    out.I16(g.Height);
  }
  return out.Data();
}

Picture DrawDigitSheet() {
  const Typeface face = Typeface::FittingHeight(kDejaVuSansBold, kDigitHeight);
  const std::string glyphs = kDigitSheetGlyphs;
  Picture sheet(static_cast<int>(glyphs.size()) * kDigitWidth, kDigitHeight, kBlack);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Coverage glyph = face.Render(glyphs.substr(i, 1));
    const Rect cell{static_cast<int>(i) * kDigitWidth, 0, kDigitWidth, kDigitHeight};
    const int x = cell.x + Floor<int>((kDigitWidth - glyph.width) / 2.0);
    const int y = Floor<int>((kDigitHeight - glyph.height) / 2.0);
    sheet.Blend(glyph, x, y, kWhite, cell);
  }
  return sheet;
}

void WriteFontFiles(const std::filesystem::path& fontFolder) {
  const FontSheet font = DrawFontSheet();
  SavePlx(font.sheet, fontFolder / "fontmap.plx");
  if (!WriteWholeFile(fontFolder / "fontm.bin", EncodeFontMetrics(font.glyphs))) {
    throw std::runtime_error("cannot write " + (fontFolder / "fontm.bin").string());
  }
  SavePlx(DrawDigitSheet(), fontFolder / "numbers.plx");
}

}  // namespace datakit
