// A picture in memory (0xAARRGGBB pixels, row by row) and the few drawing steps the placeholder
// pictures and the font sheets need.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace datakit {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// How much of each pixel a rendered text covers, 0 to 255, row by row.
struct Coverage {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
};

class Picture {
 public:
  Picture(int width, int height, uint32_t argb);

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }

  // Drawing is clipped to the picture.
  void FillRect(Rect r, uint32_t argb);
  void Border(int thickness, uint32_t argb);
  // Squares of `cell` pixels in the second colour on every other square.
  void Checker(int cell, uint32_t argb);
  // Vertical bands `cell` pixels wide in the second colour on every other band.
  void Stripes(int cell, uint32_t argb);
  // Courses of bricks `cell` pixels high and twice as long, every other course shifted by half a
  // brick, with two-pixel joints in the second colour.
  void Bricks(int cell, uint32_t argb);
  // Fills the ellipse with centre (cx, cy) and radii rx, ry.
  void FillEllipse(int cx, int cy, int rx, int ry, uint32_t argb);
  // Fills the triangle of the three corners (pixels whose centre lies inside).
  void FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t argb);
  // Fills the polygon through the corners (x, y pairs) by the even-odd rule, pixels whose centre
  // lies inside: arrows, blades, shields and other outlines of any shape.
  void FillPolygon(const std::vector<int>& corners, uint32_t argb);
  // Fills the rectangle with colours running from `top` on its first row to `bottom` on its last.
  void FillGradient(Rect r, uint32_t top, uint32_t bottom);
  // Copies the rectangle `from` of the source (which must lie inside it) to (x, y); the source's
  // pixels of the key colour are left out, so the picture shows through them.
  void Stamp(const Picture& source, Rect from, int x, int y, std::optional<uint32_t> key);
  // Turns the picture upside down.
  void FlipVertical();
  // Lays the covered pixels onto the picture at (x, y) in the given colour, mixed by coverage;
  // only pixels inside `clip` change.
  void Blend(const Coverage& text, int x, int y, uint32_t argb, Rect clip);

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }

  int width_, height_;
  std::vector<uint32_t> pixels_;
};

// "#RRGGBB" -> opaque 0xFFRRGGBB; anything else throws std::invalid_argument.
uint32_t ParseColour(std::string_view text);
// Black or white, whichever reads better on the colour.
uint32_t ContrastingColour(uint32_t argb);

}  // namespace datakit
