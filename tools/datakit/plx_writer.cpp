// Placeholder pictures and PNG writing through SDL2_image.
#include "datakit/plx_writer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "core/numeric.h"
#include "datakit/typeface.h"

namespace datakit {

// Paints a PlaceholderSpec into a picture and writes pictures out as PNG. DrawPlaceholder works on
// one Picture in a fixed order, each step covering the ones before it: pattern, shapes, stamps,
// label, texts, key colour and last the flip. The label and the boxed texts both get their face
// from FittingFace, and a text for which it finds none is skipped without an error. SavePlx shares
// nothing with the drawing and takes any finished picture.
static constexpr int kLargestLabel = 18;
static constexpr int kSmallestLabel = 6;

// The largest face of the font, at most `largest` pixels high, whose text fits the width, if any does.
static std::optional<Typeface> FittingFace(const std::string& font, const std::string& text, int width,
                                           int largest) {
  // Sizes are tried downwards, so the first that fits is the largest. With `largest` below 6 the
  // loop never runs and the result is empty.
  for (int maxHeight = largest; maxHeight >= kSmallestLabel; --maxHeight) {
    Typeface face = Typeface::FittingHeight(font, maxHeight);
    if (face.Width(text) <= width) return face;
  }
  return std::nullopt;
}

// The largest label face whose text fits inside the margins, if any does.
static std::optional<Typeface> LabelFace(const std::string& label, int width, int height) {
  // A 64 x 16 picture leaves 60 pixels of width and min(18, 14) = 14 of height. At 7 pixels high
  // only 5 remain, so there is no label.
  return FittingFace(kDejaVuSans, label, width - 4, std::min(kLargestLabel, height - 2));
}

// A text that fits nowhere in its box is left out, like a label.
static void DrawTextBox(Picture& picture, const TextBox& t) {
  const std::optional<Typeface> face =
      FittingFace(t.bold ? kDejaVuSansBold : kDejaVuSans, t.text, t.box.width, t.box.height);
  if (!face) return;
  const Coverage text = face->Render(t.text);
  const int x = t.box.x + Floor<int>((t.box.width - text.width) / 2.0);
  const int y = t.box.y + Floor<int>((t.box.height - text.height) / 2.0);
  // Clipping to the box keeps the text off whatever lies beside it.
  picture.Blend(text, x, y, t.argb, t.box);
}

static void DrawLabel(Picture& picture, const PlaceholderSpec& spec) {
  if (spec.label.empty()) return;
  const std::optional<Typeface> face = LabelFace(spec.label, picture.Width(), picture.Height());
  if (!face) return;
  const Coverage text = face->Render(spec.label);
  const int x = Floor<int>((picture.Width() - text.width) / 2.0);
  const int y = Floor<int>((picture.Height() - text.height) / 2.0);
  // The contrast is taken with the base colour, not with the pattern or shapes that may lie under
  // the label.
  picture.Blend(text, x, y, ContrastingColour(spec.colour), {0, 0, picture.Width(), picture.Height()});
}

static void DrawShape(Picture& picture, const Shape& shape) {
  if (const auto* r = std::get_if<ColouredRect>(&shape)) picture.FillRect(r->rect, r->argb);
  if (const auto* e = std::get_if<ColouredEllipse>(&shape))
    picture.FillEllipse(e->cx, e->cy, e->rx, e->ry, e->argb);
  if (const auto* p = std::get_if<ColouredPolygon>(&shape)) picture.FillPolygon(p->corners, p->argb);
  if (const auto* gr = std::get_if<Gradient>(&shape)) picture.FillGradient(gr->rect, gr->top, gr->bottom);
}

Picture DrawPlaceholder(const PlaceholderSpec& spec) {
  Picture picture(spec.width, spec.height, spec.colour);
  if (spec.pattern == Pattern::Checker) picture.Checker(spec.cell, spec.second);
  if (spec.pattern == Pattern::Stripes) picture.Stripes(spec.cell, spec.second);
  if (spec.pattern == Pattern::Bricks) picture.Bricks(spec.cell, spec.second);
  for (const ColouredRect& f : spec.fills) picture.FillRect(f.rect, f.argb);
  for (const ColouredEllipse& e : spec.ellipses) picture.FillEllipse(e.cx, e.cy, e.rx, e.ry, e.argb);
  for (const ColouredRect& f : spec.overlays) picture.FillRect(f.rect, f.argb);
  for (const Shape& shape : spec.shapes) DrawShape(picture, shape);
  // The source is dereferenced here, so a stamp must carry a picture.
  for (const StampStep& s : spec.stamps) picture.Stamp(*s.source, s.from, s.x, s.y, s.key);
  DrawLabel(picture, spec);
  for (const TextBox& t : spec.texts) DrawTextBox(picture, t);
  // Keyed areas are painted after the texts so that they cut through everything. Without a key the
  // border, holes and cuts are ignored.
  if (spec.key) {
    picture.Border(spec.border, *spec.key);
    for (const Rect& hole : spec.holes) picture.FillRect(hole, *spec.key);
    for (const Triangle& t : spec.cuts) picture.FillTriangle(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3, *spec.key);
  }
  // The flip comes last, so all coordinates in the spec are those of the upright picture.
  if (spec.flipVertical) picture.FlipVertical();
  return picture;
}

void SavePlx(const Picture& picture, const std::filesystem::path& file) {
  // SDL wants a writable pointer and the surface borrows this buffer, so the copy must outlive the
  // surface.
  std::vector<uint32_t> pixels = picture.Pixels();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), picture.Width(), picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  const int result = IMG_SavePNG(surface, file.c_str());
  // Freed before the result is tested, so that the throw below does not leak it.
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace datakit
