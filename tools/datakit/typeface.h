// Text rendered from a TrueType font into coverage masks, for labels and the bitmap font sheets.
#pragma once

#include <string>

#include "datakit/picture.h"

typedef struct _TTF_Font TTF_Font;

namespace datakit {

// Debian's fonts-dejavu-core.
inline const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class Typeface {
 public:
  // The largest size whose line height is at most maxHeight pixels; throws when even the smallest
  // is taller or the font cannot be opened.
  static Typeface FittingHeight(const std::string& file, int maxHeight);

  Typeface(Typeface&& other) noexcept;
  Typeface& operator=(Typeface&&) = delete;
  ~Typeface();

  int Height() const;
  // The width of a UTF-8 text, which for one character is its advance.
  int Width(const std::string& utf8) const;
  // The text in full coverage where the glyphs are; Width by Height pixels.
  Coverage Render(const std::string& utf8) const;

 private:
  Typeface(const std::string& file, int pointSize);

  TTF_Font* font_ = nullptr;
};

}  // namespace datakit
