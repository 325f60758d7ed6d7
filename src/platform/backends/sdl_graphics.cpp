// The graphics device on SDL2: pictures are textures, frames are drawn into a target texture and
// copied to the window, colour values are 32-bit ARGB.
#include "platform/backends/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

#include "core/files.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool Finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Pixels of exactly the key colour (alpha included) become transparent black, so that filtering
// at their edges blends towards nothing rather than towards the key colour.
void ClearKeyColour(SDL_Surface& surface, uint32_t key) {
  if (SDL_LockSurface(&surface) != 0) return;
  auto* bytes = static_cast<uint8_t*>(surface.pixels);
  for (int row = 0; row < surface.h; ++row) {
    auto* pixel = reinterpret_cast<uint32_t*>(bytes + static_cast<ptrdiff_t>(row) * surface.pitch);
    for (int col = 0; col < surface.w; ++col) {
      if (pixel[col] == key) pixel[col] = 0;
    }
  }
  SDL_UnlockSurface(&surface);
}

SDL_Texture* MakeTarget(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (target == nullptr) return nullptr;
  // A frame replaces what lies under it; it is never blended.
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  return target;
}

SDL_Renderer* MakeRenderer(SDL_Window* window, int16_t hardware) {
  constexpr Uint32 kSoftware = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
  // Without a screen an unflagged request may get a slow emulated GL renderer.
  if (hardware == -1 && !SdlHeadless()) {
    if (SDL_Renderer* accelerated =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
      return accelerated;
    }
  }
  return SDL_CreateRenderer(window, -1, kSoftware);
}

}  // namespace

// Turning of a picture: the pivot is a point of the scaled picture relative to the (x, y) the
// caller gave; the angle is in radians, clockwise on the screen.
struct SdlGraphicsDevice::Turn {
  float PivotX;
  float PivotY;
  float Angle;
};

SdlGraphicsDevice::SdlGraphicsDevice(SdlSession& session) : session_(session) {}

SdlGraphicsDevice::~SdlGraphicsDevice() { CloseDisplay(); }

// The flag, the depth code and the reserved value chose details of the original device's back
// buffer; frames here are always 32-bit ARGB.
bool SdlGraphicsDevice::OpenDisplay(int32_t window, int16_t /*flag*/, int16_t width, int16_t height,
                                    int32_t /*depthCode*/, int16_t hardware, int32_t /*reserved*/) {
  CloseDisplay();
  SDL_Window* sdlWindow = SDL_GetWindowFromID(static_cast<Uint32>(window));
  if (sdlWindow == nullptr || width <= 0 || height <= 0) return false;
  renderer_ = MakeRenderer(sdlWindow, hardware);
  if (renderer_ == nullptr) return false;
  // The logical size stretches the frame over whatever size the window really has, and SDL maps
  // pointer positions back to frame pixels with it.
  SDL_RenderSetLogicalSize(renderer_, width, height);
  drawing_ = MakeTarget(renderer_, width, height);
  shown_ = MakeTarget(renderer_, width, height);
  if (drawing_ == nullptr || shown_ == nullptr) {
    CloseDisplay();
    return false;
  }
  frameWidth_ = width;
  frameHeight_ = height;
  SDL_SetRenderTarget(renderer_, drawing_);
  session_.QuitRequested = false;
  session_.CloseDisplay = [this] { CloseDisplay(); };
  return true;
}

bool SdlGraphicsDevice::CloseDisplay() {
  if (renderer_ == nullptr) return false;
  FreeAllImages();
  SDL_DestroyTexture(drawing_);
  SDL_DestroyTexture(shown_);
  SDL_DestroyRenderer(renderer_);
  drawing_ = shown_ = nullptr;
  renderer_ = nullptr;
  session_.CloseDisplay = nullptr;
  return true;
}

// Every frame starts black: the game draws each frame whole.
bool SdlGraphicsDevice::BeginFrame() {
  if (renderer_ == nullptr) return false;
  SDL_SetRenderTarget(renderer_, drawing_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  return SDL_RenderClear(renderer_) == 0;
}

bool SdlGraphicsDevice::EndFrame() {
  if (renderer_ == nullptr) return false;
  std::swap(drawing_, shown_);
  return ShowOnWindow(nullptr, nullptr);
}

int16_t SdlGraphicsDevice::IsDisplayAlive() {
  return (renderer_ != nullptr && !session_.QuitRequested) ? -1 : 0;
}

bool SdlGraphicsDevice::PresentRegion(int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                      int16_t dstX, int16_t dstY, int16_t dstWidth, int16_t dstHeight) {
  if (renderer_ == nullptr || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0)
    return false;
  const SDL_Rect src{srcX, srcY, srcWidth, srcHeight};
  const SDL_FRect dst{static_cast<float>(dstX), static_cast<float>(dstY), static_cast<float>(dstWidth),
                      static_cast<float>(dstHeight)};
  return ShowOnWindow(&src, &dst);
}

// The window shows the last frame whole, and over it the stretched rectangle when one is given.
bool SdlGraphicsDevice::ShowOnWindow(const SDL_Rect* src, const SDL_FRect* dst) {
  bool ok = SDL_SetRenderTarget(renderer_, nullptr) == 0;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  ok = SDL_RenderClear(renderer_) == 0 && ok;
  ok = SDL_RenderCopy(renderer_, shown_, nullptr, nullptr) == 0 && ok;
  if (src != nullptr) ok = SDL_RenderCopyF(renderer_, shown_, src, dst) == 0 && ok;
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, drawing_);
  return ok;
}

int16_t SdlGraphicsDevice::LoadImage(const std::string& path, int32_t colourKey) {
  if (renderer_ == nullptr) return -1;
  SurfacePtr loaded(IMG_Load(GamePath(path).c_str()), &SDL_FreeSurface);
  if (!loaded) return -1;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  if (!argb) return -1;
  if (colourKey != 0) ClearKeyColour(*argb, static_cast<uint32_t>(colourKey));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, argb.get());
  if (texture == nullptr) return -1;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Nearest-pixel sampling: scaled pictures keep hard pixel edges, and a cell of a sheet never
  // bleeds into its neighbours.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);

  size_t slot = 0;
  while (slot < images_.size() && images_[slot] != nullptr) ++slot;
  if (slot > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
    SDL_DestroyTexture(texture);
    return -1;
  }
  if (slot == images_.size()) images_.push_back(nullptr);
  images_[slot] = texture;
  return static_cast<int16_t>(slot);
}

SDL_Texture* SdlGraphicsDevice::Image(int16_t image) const {
  if (image < 0 || static_cast<size_t>(image) >= images_.size()) return nullptr;
  return images_[static_cast<size_t>(image)];
}

bool SdlGraphicsDevice::FreeImage(int16_t image) {
  SDL_Texture* texture = Image(image);
  if (texture == nullptr) return false;
  SDL_DestroyTexture(texture);
  images_[static_cast<size_t>(image)] = nullptr;
  return true;
}

bool SdlGraphicsDevice::FreeAllImages() {
  for (SDL_Texture* texture : images_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  images_.clear();
  return true;
}

// A negative width or height mirrors the picture about (x, y): it then extends left or up.
bool SdlGraphicsDevice::DrawPart(int16_t image, float x, float y, float width, float height,
                                 const SDL_Rect* src, const Turn* turn, int32_t colour) {
  SDL_Texture* texture = Image(image);
  if (texture == nullptr || !Finite({x, y, width, height})) return false;
  if (src != nullptr && (src->w <= 0 || src->h <= 0)) return false;
  if (turn != nullptr && !Finite({turn->PivotX, turn->PivotY, turn->Angle})) return false;

  const SDL_FRect dst{width < 0 ? x + width : x, height < 0 ? y + height : y, std::fabs(width),
                      std::fabs(height)};
  const int flip = (width < 0 ? SDL_FLIP_HORIZONTAL : 0) | (height < 0 ? SDL_FLIP_VERTICAL : 0);
  const auto argb = static_cast<uint32_t>(colour);
  SDL_SetTextureColorMod(texture, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                         static_cast<Uint8>(argb));
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(argb >> 24));
  if (turn == nullptr && flip == 0) return SDL_RenderCopyF(renderer_, texture, src, &dst) == 0;

  SDL_FPoint centre{dst.w / 2, dst.h / 2};
  double degrees = 0;
  if (turn != nullptr) {
    centre = SDL_FPoint{x + turn->PivotX - dst.x, y + turn->PivotY - dst.y};
    degrees = static_cast<double>(turn->Angle) * 180.0 / std::numbers::pi;
  }
  return SDL_RenderCopyExF(renderer_, texture, src, &dst, degrees, &centre,
                           static_cast<SDL_RendererFlip>(flip)) == 0;
}

bool SdlGraphicsDevice::DrawScaled(int16_t image, float x, float y, float scaleX, float scaleY,
                                   const SDL_Rect* src, const Turn* turn, int32_t colour) {
  int width = 0, height = 0;
  if (src != nullptr) {
    width = src->w;
    height = src->h;
  } else if (SDL_Texture* texture = Image(image)) {
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  }
  return DrawPart(image, x, y, static_cast<float>(width) * scaleX, static_cast<float>(height) * scaleY, src,
                  turn, colour);
}

bool SdlGraphicsDevice::DrawImage(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                  int32_t colour) {
  return DrawImageF(image, x, y, scaleX, scaleY, colour);
}

bool SdlGraphicsDevice::DrawImageF(int16_t image, float x, float y, float scaleX, float scaleY,
                                   int32_t colour) {
  return DrawScaled(image, x, y, scaleX, scaleY, nullptr, nullptr, colour);
}

bool SdlGraphicsDevice::DrawImageCell(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                      int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                      int32_t colour) {
  return DrawImageCellF(image, x, y, scaleX, scaleY, srcX, srcY, srcWidth, srcHeight, colour);
}

bool SdlGraphicsDevice::DrawImageCellF(int16_t image, float x, float y, float scaleX, float scaleY,
                                       int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                       int32_t colour) {
  const SDL_Rect src{srcX, srcY, srcWidth, srcHeight};
  return DrawScaled(image, x, y, scaleX, scaleY, &src, nullptr, colour);
}

bool SdlGraphicsDevice::DrawImageCellSized(int16_t image, int16_t x, int16_t y, int16_t width, int16_t height,
                                           int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                           int32_t colour) {
  const SDL_Rect src{srcX, srcY, srcWidth, srcHeight};
  return DrawPart(image, x, y, width, height, &src, nullptr, colour);
}

bool SdlGraphicsDevice::DrawImageRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                         int16_t pivotX, int16_t pivotY, float angle, int32_t colour) {
  return DrawImageRotatedF(image, x, y, scaleX, scaleY, pivotX, pivotY, angle, colour);
}

bool SdlGraphicsDevice::DrawImageRotatedF(int16_t image, float x, float y, float scaleX, float scaleY,
                                          int16_t pivotX, int16_t pivotY, float angle, int32_t colour) {
  const Turn turn{static_cast<float>(pivotX), static_cast<float>(pivotY), angle};
  return DrawScaled(image, x, y, scaleX, scaleY, nullptr, &turn, colour);
}

bool SdlGraphicsDevice::DrawImageCellRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                             int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                             int16_t pivotX, int16_t pivotY, float angle, int32_t colour) {
  return DrawImageCellRotatedF(image, x, y, scaleX, scaleY, srcX, srcY, srcWidth, srcHeight, pivotX, pivotY,
                               angle, colour);
}

bool SdlGraphicsDevice::DrawImageCellRotatedF(int16_t image, float x, float y, float scaleX, float scaleY,
                                              int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                              int16_t pivotX, int16_t pivotY, float angle, int32_t colour) {
  const SDL_Rect src{srcX, srcY, srcWidth, srcHeight};
  const Turn turn{static_cast<float>(pivotX), static_cast<float>(pivotY), angle};
  return DrawScaled(image, x, y, scaleX, scaleY, &src, &turn, colour);
}

int32_t SdlGraphicsDevice::MakeColourRgb(uint8_t red, uint8_t green, uint8_t blue) {
  return MakeColourArgb(255, red, green, blue);
}

int32_t SdlGraphicsDevice::MakeColourArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<int32_t>((uint32_t{alpha} << 24) | (uint32_t{red} << 16) | (uint32_t{green} << 8) |
                              blue);
}

int32_t SdlGraphicsDevice::MakeColourFromAlpha(uint8_t alpha) { return MakeColourArgb(alpha, 255, 255, 255); }

std::string SdlGraphicsDevice::GetInfoText(const std::string& /*word*/) {
  return "Velmorath engine, Linux port (SDL2 graphics, OpenAL sound)";
}

bool SdlGraphicsDevice::ReadTarget(SDL_Texture* target, int width, int height, std::vector<uint32_t>& argb) {
  argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  const SDL_Rect all{0, 0, width, height};
  const bool ok =
      SDL_SetRenderTarget(renderer_, target) == 0 &&
      SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) == 0;
  SDL_SetRenderTarget(renderer_, drawing_);
  return ok;
}

bool SdlGraphicsDevice::ReadFrame(std::vector<uint32_t>& argb) {
  if (renderer_ == nullptr) return false;
  return ReadTarget(shown_, frameWidth_, frameHeight_, argb);
}

bool SdlGraphicsDevice::ReadWindow(std::vector<uint32_t>& argb, int& width, int& height) {
  if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  return ReadTarget(nullptr, width, height, argb);
}

bool SdlGraphicsDevice::SaveFramePng(const std::string& path) {
  std::vector<uint32_t> argb;
  if (!ReadFrame(argb)) return false;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), frameWidth_, frameHeight_, 32,
                                                        frameWidth_ * 4, SDL_PIXELFORMAT_ARGB8888),
                     &SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::string SdlGraphicsDevice::RendererName() {
  SDL_RendererInfo info;
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
  return info.name;
}
