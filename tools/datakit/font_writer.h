// The bitmap font of the game: the glyph sheet fontmap.plx, its metrics file fontm.bin and the digit
// sheet numbers.plx, all drawn white on black (black is the sheets' colour key).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "datakit/picture.h"

namespace datakit {

inline constexpr int kFirstCode = 32;
inline constexpr int kGlyphCount = 224;  // codes 32 to 255 of Windows-1250
inline constexpr int kLineHeight = 16;
inline constexpr int kSheetWidth = 256;
inline constexpr int kDigitWidth = 9;
inline constexpr int kDigitHeight = 14;

// One record of fontm.bin. The glyph's cell starts one column right of SrcX; Width is also the
// pen's advance.
struct FontGlyph {
  int16_t SrcX = 0, SrcY = 0, Width = 0, Height = 0;
};

struct FontSheet {
  Picture sheet;
  std::vector<FontGlyph> glyphs;  // entry c - 32 for code c
};

// The caret of a save title being typed is drawn as two glyph records, 139 and then 13: the codes
// 171 and the hyphen. Code 171 is drawn as the head of an arrow whose shaft runs into the hyphen's
// stroke, so that the pair reads as one caret pointing back at the title's last letter.
inline constexpr int kCaretHeadCode = kFirstCode + 139;
inline constexpr int kCaretTailCode = kFirstCode + 13;
inline constexpr int kCaretHeadWidth = 8;

// Each glyph is preceded by a blank column in its row; rows are kLineHeight pixels apart.
FontSheet DrawFontSheet();
// 224 records of four little-endian int16 in code order: 1792 bytes.
std::vector<uint8_t> EncodeFontMetrics(const std::vector<FontGlyph>& glyphs);
// The digits 0 to 9 and then the slash that parts two counts ("3/7"), in cells of kDigitWidth by
// kDigitHeight, left to right.
inline constexpr char kDigitSheetGlyphs[] = "0123456789/";
Picture DrawDigitSheet();

// Writes fontmap.plx, fontm.bin and numbers.plx into the folder, which must exist; throws on failure.
void WriteFontFiles(const std::filesystem::path& fontFolder);

}  // namespace datakit
