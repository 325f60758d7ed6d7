// Pictures (.plx files, stored as PNG) and the placeholder pictures the demo data and the test
// fixtures use in place of real artwork.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "datakit/picture.h"

namespace datakit {

enum class Pattern { Solid, Checker, Stripes, Bricks };

struct ColouredRect {
  Rect rect;
  uint32_t argb = 0;
};

struct ColouredEllipse {
  int cx = 0, cy = 0, rx = 0, ry = 0;
  uint32_t argb = 0;
};

struct Triangle {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct ColouredPolygon {
  std::vector<int> corners;  // x, y pairs
  uint32_t argb = 0;
};

struct Gradient {
  Rect rect;
  uint32_t top = 0, bottom = 0;
};

// One step of a drawing made in the order the steps are listed, so that parts lie over each other
// as the artist means: a lit edge over a blade, a letter over a shield.
using Shape = std::variant<ColouredRect, ColouredEllipse, ColouredPolygon, Gradient>;

// A caption, name or title written into a box of the picture: what a menu or a sheet reads.
struct TextBox {
  Rect box;
  std::string text;  // UTF-8
  uint32_t argb = 0xFFFFFFFFu;
  bool bold = false;
};

// A rectangle of another picture laid at (x, y), its pixels of the key colour left out.
struct StampStep {
  std::shared_ptr<const Picture> source;
  Rect from;
  int x = 0, y = 0;
  std::optional<uint32_t> key;
};

struct PlaceholderSpec {
  int width = 1, height = 1;
  uint32_t colour = 0xFFFFFFFFu;
  Pattern pattern = Pattern::Solid;
  uint32_t second = 0xFF000000u;  // the pattern's other colour
  int cell = 8;                   // the pattern's square or band size
  // The colour key the game loads the picture with: a border of `border` pixels and the holes
  // are painted in it, so they come out transparent.
  std::optional<uint32_t> key;
  int border = 1;
  std::vector<Rect> holes;
  // Triangles painted in the key colour, for shapes that are not rectangles.
  std::vector<Triangle> cuts;
  // Drawn over the pattern, before the label: rectangles, then ellipses.
  std::vector<ColouredRect> fills;
  std::vector<ColouredEllipse> ellipses;
  // Then rectangles over the ellipses.
  std::vector<ColouredRect> overlays;
  // Then the shapes, each over the ones before it.
  std::vector<Shape> shapes;
  // Then the stamps, each over the ones before it.
  std::vector<StampStep> stamps;
  std::string label;  // UTF-8, drawn centred when some size of it fits
  // Texts drawn after the label, each centred in its box at the largest size that fits it.
  std::vector<TextBox> texts;
  // Upside down at the end: a sheet the game draws with a negative vertical scale.
  bool flipVertical = false;
};

Picture DrawPlaceholder(const PlaceholderSpec& spec);
// Throws when the file cannot be written; the folder must exist.
void SavePlx(const Picture& picture, const std::filesystem::path& file);

}  // namespace datakit
