// Pictures (.plx files, stored as PNG) and the placeholder pictures the demo data and the test
// fixtures use in place of real artwork.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "datakit/picture.h"

namespace datakit {

enum class Pattern { Solid, Checker, Stripes };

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
  std::string label;  // UTF-8, drawn centred when some size of it fits
};

Picture DrawPlaceholder(const PlaceholderSpec& spec);
// Throws when the file cannot be written; the folder must exist.
void SavePlx(const Picture& picture, const std::filesystem::path& file);

}  // namespace datakit
