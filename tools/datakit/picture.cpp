// Pixel drawing for the pictures datakit writes.
#include "datakit/picture.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace datakit {

// Draws simple shapes, patterns and text coverage into a picture held as one row-major array of
// ARGB pixels. The drawing methods clip to the picture before they write, so shapes may hang over
// its edges. FillRect is the base of Border, Stripes, Bricks and FillGradient, and Mix does the
// colour arithmetic for gradients and text. The constructor refuses empty sizes, so a picture that
// was constructed with a size has at least one pixel.
Picture::Picture(int width, int height, uint32_t argb) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a positive width and height");
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), argb);
}

// The rectangle is cut to the picture first: x = -3 with width 5 fills columns 0 and 1. One that
// lies wholly outside, or has a negative size, leaves the loops empty.
void Picture::FillRect(Rect r, uint32_t argb) {
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.width, width_), y1 = std::min(r.y + r.height, height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) pixels_[Index(x, y)] = argb;
  }
}

// The source rectangle has to fit its picture, or this throws, while the target may hang over any
// edge. With x = -2 the copy starts at dx = 2, so the first two source columns are dropped.
void Picture::Stamp(const Picture& source, Rect from, int x, int y, std::optional<uint32_t> key) {
  if (from.x < 0 || from.y < 0 || from.x + from.width > source.width_ ||
      from.y + from.height > source.height_)
    throw std::invalid_argument("a stamp's rectangle lies outside its source");
  for (int dy = std::max(0, -y); dy < from.height && y + dy < height_; ++dy) {
    for (int dx = std::max(0, -x); dx < from.width && x + dx < width_; ++dx) {
      const uint32_t argb = source.At(from.x + dx, from.y + dy);
      // An empty key never equals a pixel, so without one everything is copied. Pixels are
      // replaced with their alpha, not blended.
      if (argb != key) pixels_[Index(x + dx, y + dy)] = argb;
    }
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
      // The cell size must be positive, as it is the divisor. With 8, pixel (8, 0) is coloured (1
      // + 0 is odd) and (8, 8) is not (1 + 1 is even).
      if ((x / cell + y / cell) % 2 == 1) pixels_[Index(x, y)] = argb;
    }
  }
}

void Picture::Stripes(int cell, uint32_t argb) {
  for (int x = cell; x < width_; x += 2 * cell) FillRect({x, 0, cell, height_}, argb);
}

void Picture::Bricks(int cell, uint32_t argb) {
  constexpr int kJoint = 2;
  for (int top = 0; top < height_; top += cell) {
    FillRect({0, top, width_, kJoint}, argb);
    // Every other row is shifted by half a brick, a brick being two cells long. With a cell of 8,
    // the joints of row 0 stand at 0, 16, 32 and those of row 1 at 8, 24; the one at -8 is clipped
    // away.
    const int shift = (top / cell) % 2 == 0 ? 0 : cell;
    for (int x = -shift; x < width_; x += 2 * cell) FillRect({x, top, kJoint, cell}, argb);
  }
}

void Picture::FillEllipse(int cx, int cy, int rx, int ry, uint32_t argb) {
  // The radii are divisors below, so a zero or negative one draws nothing.
  if (rx <= 0 || ry <= 0) return;
  for (int y = std::max(cy - ry, 0); y <= std::min(cy + ry, height_ - 1); ++y) {
    for (int x = std::max(cx - rx, 0); x <= std::min(cx + rx, width_ - 1); ++x) {
      const double dx = static_cast<double>(x - cx) / rx, dy = static_cast<double>(y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) pixels_[Index(x, y)] = argb;
    }
  }
}

// Which side of the edge from (ax, ay) to (bx, by) the point (px, py) lies on.
static double EdgeSide(double ax, double ay, double bx, double by, double px, double py) {
  // A cross product whose sign tells the side, with 0 on the line itself. For the edge (0, 0) to
  // (4, 0), the point (1, 2) gives 8 and (1, -2) gives -8.
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

void Picture::FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t argb) {
  const int x0 = std::max(std::min({x1, x2, x3}), 0), xEnd = std::min(std::max({x1, x2, x3}), width_ - 1);
  const int y0 = std::max(std::min({y1, y2, y3}), 0), yEnd = std::min(std::max({y1, y2, y3}), height_ - 1);
  for (int y = y0; y <= yEnd; ++y) {
    for (int x = x0; x <= xEnd; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double a = EdgeSide(x1, y1, x2, y2, px, py), b = EdgeSide(x2, y2, x3, y3, px, py),
                   c = EdgeSide(x3, y3, x1, y1, px, py);
      // A point inside is on the same side of all three edges. Both signs are accepted, so the
      // corners may be given in either turning direction.
      if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) pixels_[Index(x, y)] = argb;
    }
  }
}

void Picture::FillPolygon(const std::vector<int>& corners, uint32_t argb) {
  if (corners.size() < 6 || corners.size() % 2 != 0) {
    throw std::invalid_argument("a polygon needs three or more x, y corners");
  }
  const size_t n = corners.size() / 2;
  // The index wraps round, so corner n is corner 0 again and the last edge closes the polygon.
  const auto cx = [&](size_t i) { return static_cast<double>(corners[2 * (i % n)]); };
  const auto cy = [&](size_t i) { return static_cast<double>(corners[2 * (i % n) + 1]); };
  int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
  for (size_t i = 0; i < n; ++i) {
    x0 = std::min(x0, corners[2 * i]);
    x1 = std::max(x1, corners[2 * i]);
    y0 = std::min(y0, corners[2 * i + 1]);
    y1 = std::max(y1, corners[2 * i + 1]);
  }
  for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
    const double py = y + 0.5;
    for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) {
      const double px = x + 0.5;
      bool inside = false;
      for (size_t i = 0; i < n; ++i) {
        const double ax = cx(i), ay = cy(i), bx = cx(i + 1), by = cy(i + 1);
        // Each edge crossed to the right of the pixel centre flips inside, so an odd number of
        // crossings means inside. The first test also rules out horizontal edges, for which by -
        // ay would be 0 in the division.
        if ((ay > py) != (by > py) && px < ax + (py - ay) * (bx - ax) / (by - ay)) inside = !inside;
      }
      if (inside) pixels_[Index(x, y)] = argb;
    }
  }
}

void Picture::FlipVertical() {
  // Rows are swapped in pairs up to the middle: with height 5, 0 with 4 and 1 with 3, while row 2
  // stays. Going over the full height would swap them back.
  for (int y = 0; y < height_ / 2; ++y) {
    std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y)),
                     pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y + 1)),
                     pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, height_ - 1 - y)));
  }
}

// Coverage runs from 0 (under alone) to 255 (over alone), and adding 127 rounds the division to
// the nearest value. The result is always opaque, as the alpha of both inputs is ignored.
static uint32_t Mix(uint32_t under, uint32_t over, unsigned coverage) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
    out |= ((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
  }
  return out;
}

void Picture::FillGradient(Rect r, uint32_t top, uint32_t bottom) {
  for (int row = 0; row < r.height; ++row) {
    // The share runs from 0 in the first row to 255 in the last; three rows get 0, 127 and 255. A
    // single row takes the top colour, which avoids dividing by zero.
    const unsigned share = r.height > 1 ? static_cast<unsigned>(255 * row / (r.height - 1)) : 0;
    FillRect({r.x, r.y + row, r.width, 1}, Mix(top, bottom, share));
  }
}

void Picture::Blend(const Coverage& text, int x, int y, uint32_t argb, Rect clip) {
  const int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
  const int x1 = std::min({x + text.width, clip.x + clip.width, width_});
  const int y1 = std::min({y + text.height, clip.y + clip.height, height_});
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const uint8_t c = text.alpha[static_cast<size_t>(py - y) * static_cast<size_t>(text.width) + (px - x)];
      // Uncovered pixels are skipped, not mixed with 0, because Mix would make them opaque.
      if (c != 0) pixels_[Index(px, py)] = Mix(pixels_[Index(px, py)], argb, c);
    }
  }
}

uint32_t ParseColour(std::string_view text) {
  // "#RRGGBB" is opaque; "#AARRGGBB" gives the alpha too, for pictures the game loads without a key.
  const bool opaque = text.size() == 7;
  uint32_t value = 0;
  // The length is tested first, so text[0] is not read from an empty string.
  const bool shaped = (opaque || text.size() == 9) && text[0] == '#';
  const char* last = text.data() + text.size();
  const auto [end, error] = shaped ? std::from_chars(text.data() + 1, last, value, 16)
                                   : std::from_chars_result{text.data(), std::errc::invalid_argument};
  // Parsing must reach the end of the text: "#12G456" stops at the G and is refused.
  if (error != std::errc() || end != last) {
    throw std::invalid_argument("colour \"" + std::string(text) + "\" is not #RRGGBB or #AARRGGBB");
  }
  return opaque ? 0xFF000000u | value : value;
}

uint32_t ContrastingColour(uint32_t argb) {
  const unsigned r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  // The weights add up to 1000, so the limit corresponds to a brightness of 128 out of 255. White
  // reaches 255000 and gets black; pure red reaches 76245 and gets white.
  return 299 * r + 587 * g + 114 * b > 128000 ? 0xFF000000u : 0xFFFFFFFFu;
}

}  // namespace datakit
