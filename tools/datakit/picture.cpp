// Pixel drawing for the pictures datakit writes.
#include "datakit/picture.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace datakit {

Picture::Picture(int width, int height, uint32_t argb) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a positive width and height");
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), argb);
}

void Picture::FillRect(Rect r, uint32_t argb) {
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.width, width_), y1 = std::min(r.y + r.height, height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) pixels_[Index(x, y)] = argb;
  }
}

void Picture::Border(int thickness, uint32_t argb) {
  FillRect({0, 0, width_, thickness}, argb);
  FillRect({0, height_ - thickness, width_, thickness}, argb);
  FillRect({0, 0, thickness, height_}, argb);
  FillRect({width_ - thickness, 0, thickness, height_}, argb);
}

void Picture::Checker(int cell, uint32_t argb) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if ((x / cell + y / cell) % 2 == 1) pixels_[Index(x, y)] = argb;
    }
  }
}

void Picture::Stripes(int cell, uint32_t argb) {
  for (int x = cell; x < width_; x += 2 * cell) FillRect({x, 0, cell, height_}, argb);
}

static uint32_t Mix(uint32_t under, uint32_t over, unsigned coverage) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
    out |= ((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
  }
  return out;
}

void Picture::Blend(const Coverage& text, int x, int y, uint32_t argb, Rect clip) {
  const int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
  const int x1 = std::min({x + text.width, clip.x + clip.width, width_});
  const int y1 = std::min({y + text.height, clip.y + clip.height, height_});
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const uint8_t c = text.alpha[static_cast<size_t>(py - y) * static_cast<size_t>(text.width) + (px - x)];
      if (c != 0) pixels_[Index(px, py)] = Mix(pixels_[Index(px, py)], argb, c);
    }
  }
}

uint32_t ParseColour(std::string_view text) {
  uint32_t rgb = 0;
  const bool shaped = text.size() == 7 && text[0] == '#';
  const auto [end, error] = shaped ? std::from_chars(text.data() + 1, text.data() + 7, rgb, 16)
                                   : std::from_chars_result{text.data(), std::errc::invalid_argument};
  if (error != std::errc() || end != text.data() + 7) {
    throw std::invalid_argument("colour \"" + std::string(text) + "\" is not #RRGGBB");
  }
  return 0xFF000000u | rgb;
}

uint32_t ContrastingColour(uint32_t argb) {
  const unsigned r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return 299 * r + 587 * g + 114 * b > 128000 ? 0xFF000000u : 0xFFFFFFFFu;
}

}  // namespace datakit
