// TrueType rendering through SDL2_ttf.
#include "datakit/typeface.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace datakit {

static constexpr int kSmallestSize = 4;

Typeface::Typeface(const std::string& file, int pointSize) {
  // SDL2_ttf counts its initialisations, so each face can hold one of its own.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  font_ = TTF_OpenFont(file.c_str(), pointSize);
  if (!font_) {
    TTF_Quit();
    throw std::runtime_error("cannot open the font " + file + ": " + TTF_GetError());
  }
}

Typeface::Typeface(Typeface&& other) noexcept : font_(other.font_) { other.font_ = nullptr; }

Typeface::~Typeface() {
  if (!font_) return;
  TTF_CloseFont(font_);
  TTF_Quit();
}

Typeface Typeface::FittingHeight(const std::string& file, int maxHeight) {
  // A face's line height is never below its point size, so the search can start there.
  for (int size = maxHeight; size >= kSmallestSize; --size) {
    Typeface face(file, size);
    if (face.Height() <= maxHeight) return face;
  }
  throw std::runtime_error("no size of " + file + " fits " + std::to_string(maxHeight) + " pixels");
}

int Typeface::Height() const { return TTF_FontHeight(font_); }

int Typeface::Width(const std::string& utf8) const {
  int width = 0, height = 0;
  if (TTF_SizeUTF8(font_, utf8.c_str(), &width, &height) != 0) return 0;
  return width;
}

Coverage Typeface::Render(const std::string& utf8) const {
  Coverage out{Width(utf8), Height(), {}};
  out.alpha.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  SDL_Surface* rendered =
      out.width > 0 ? TTF_RenderUTF8_Blended(font_, utf8.c_str(), {255, 255, 255, 255}) : nullptr;
  // A text of blanks renders nothing, which is what its coverage already says.
  if (!rendered) return out;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) throw std::runtime_error(std::string("cannot convert rendered text: ") + SDL_GetError());
  const int w = std::min(argb->w, out.width), h = std::min(argb->h, out.height);
  for (int y = 0; y < h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < w; ++x)
      out.alpha[static_cast<size_t>(y) * static_cast<size_t>(out.width) + x] = row[x] >> 24;
  }
  SDL_FreeSurface(argb);
  return out;
}

}  // namespace datakit
