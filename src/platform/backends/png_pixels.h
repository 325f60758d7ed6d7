// PNG files decoded by libpng straight into a picture's own pixels, in the layout the picture keeps
// (32-bit ARGB words), with no SDL object: safe on any thread.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/software_canvas.h"

// The picture a PNG file holds, its pixels straight (not yet premultiplied) ARGB and not finished;
// none when the file is not a PNG, cannot be read or is damaged.
std::optional<Picture> ReadPngPixels(const std::filesystem::path& file);
