// The graphics device on SDL2: pictures are premultiplied pixel arrays drawn on the CPU into the
// frame, which one streaming texture carries to the window; colour values are 32-bit ARGB.
#include "platform/backends/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <thread>
#include <unordered_set>
#include <utility>

#include "core/files.h"
#include "core/numeric.h"
#include "platform/backends/png_pixels.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool Finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Drawing happens on the CPU, so the renderer only copies one texture a frame: any renderer will
// do, and the accelerated one is taken when asked for.
SDL_Renderer* MakeRenderer(SDL_Window* window, int16_t hardware) {
  // Without a screen an unflagged request may get a slow emulated GL renderer.
  if (hardware == -1 && !SdlHeadless()) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
      return accelerated;
    }
  }
  // The software renderer's output is the window's surface. Unless told otherwise SDL shows that
  // surface through a texture of a GPU renderer, which without a GPU is an emulated one costing
  // as much again as drawing the frame; the system's own framebuffer shows it with one copy. A
  // value set in the environment still wins.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The frame's ARGB pixels go to the window unchanged when the window keeps its pixels as 32-bit
// XRGB: a texture of that format takes them as they are (its X byte is the frame's alpha, which
// the window ignores), and copying it to the window converts nothing. Any other window gets an
// ARGB texture, which SDL converts while copying.
Uint32 ScreenFormat(SDL_Window* window) {
  const Uint32 xrgb = SDL_PIXELFORMAT_RGB888, argb = SDL_PIXELFORMAT_ARGB8888;
  return SDL_GetWindowPixelFormat(window) == xrgb ? xrgb : argb;
}

SDL_Texture* MakeScreen(SDL_Renderer* renderer, Uint32 format, int width, int height) {
  SDL_Texture* screen = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (screen == nullptr) return nullptr;
  // A frame replaces what lies under it, and a stretched one keeps hard pixel edges.
  SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(screen, SDL_ScaleModeNearest);
  return screen;
}

// Any picture SDL_image reads, converted to ARGB by SDL: for what is not a PNG, or a PNG libpng
// alone refuses. Surfaces are SDL objects, so this runs on the game's thread only.
std::optional<Picture> ReadWithSdl(const std::filesystem::path& file) {
  SurfacePtr loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  if (!argb || SDL_LockSurface(argb.get()) != 0) return std::nullopt;
  Picture picture = BlankPicture(argb->w, argb->h);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch;
    std::memcpy(picture.Pixels.data() + static_cast<size_t>(y) * argb->w, row,
                static_cast<size_t>(argb->w) * sizeof(uint32_t));
  }
  SDL_UnlockSurface(argb.get());
  return picture;
}

// The picture in a file, colour-keyed when the key is not 0; none when it cannot be read. Only
// libpng is asked when SDL may not be: off the game's thread.
std::optional<Picture> DecodePicture(const std::string& path, int32_t colourKey, bool sdlToo) {
  const std::filesystem::path file = GamePath(path);
  std::optional<Picture> picture = ReadPngPixels(file);
  if (!picture && sdlToo) picture = ReadWithSdl(file);
  if (picture) FinishPicture(*picture, colourKey != 0, static_cast<uint32_t>(colourKey));
  return picture;
}

// Runs work(i) for every i below count on up to `threads` threads, the calling one among them, and
// returns when all are done.
void ForEachOnThreads(size_t count, int threads, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::jthread> helpers;
  for (size_t t = 1; t < static_cast<size_t>(threads) && t < count; ++t) helpers.emplace_back(worker);
  worker();
}

// A picture decoded ahead of its load by libpng alone; none when libpng cannot read it or decoding
// it runs out of memory, and its load then decodes it again, SDL_image's reading included.
std::optional<Picture> DecodeAhead(const std::string& path, int32_t colourKey) {
  try {
    return DecodePicture(path, colourKey, false);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

SDL_Rect ToSdl(const FrameRect& r) { return SDL_Rect{r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top}; }

// Pixels a window event may have lost or a renderer reset may have taken from the texture.
int NoteScreenLost(void* lost, SDL_Event* event) {
  bool touched = event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET;
  if (event->type == SDL_WINDOWEVENT) {
    switch (event->window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        touched = true;
        break;
      default:
        break;
    }
  }
  if (touched) static_cast<std::atomic<bool>*>(lost)->store(true);
  return 0;
}

}  // namespace

SdlGraphicsDevice::SdlGraphicsDevice(SdlSession& session) : session_(session) {}

SdlGraphicsDevice::~SdlGraphicsDevice() { CloseDisplay(); }

// The flag, the depth code and the reserved value would choose details of the back buffer; this
// device has one kind of frame only, 32-bit ARGB, so they are not read.
bool SdlGraphicsDevice::OpenDisplay(int32_t window, int16_t /*flag*/, int16_t width, int16_t height,
                                    int32_t /*depthCode*/, int16_t hardware, int32_t /*reserved*/) {
  CloseDisplay();
  SDL_Window* sdlWindow = SDL_GetWindowFromID(static_cast<Uint32>(window));
  if (sdlWindow == nullptr || width <= 0 || height <= 0 || width > Canvas::kMaxSide ||
      height > Canvas::kMaxSide)
    return false;
  renderer_ = MakeRenderer(sdlWindow, hardware);
  if (renderer_ == nullptr) return false;
  // The logical size stretches the frame over whatever size the window really has, and SDL maps
  // pointer positions back to frame pixels with it.
  SDL_RenderSetLogicalSize(renderer_, width, height);
  shown_ = Canvas(width, height);
  drawing_ = Canvas(width, height);
  kept_.Reset();
  screen_ = MakeScreen(renderer_, ScreenFormat(sdlWindow), width, height);
  if (screen_ == nullptr || !Upload({shown_.Whole()})) {
    CloseDisplay();
    return false;
  }
  window_ = sdlWindow;
  windowKeepsPixels_ = RendererName() == "software";
  windowHoldsFrame_ = false;
  textureHoldsFrame_ = true;
  screenLost_ = false;
  SDL_AddEventWatch(NoteScreenLost, &screenLost_);
  session_.QuitRequested = false;
  session_.CloseDisplay = [this] { CloseDisplay(); };
  return true;
}

bool SdlGraphicsDevice::CloseDisplay() {
  if (renderer_ == nullptr) return false;
  SDL_DelEventWatch(NoteScreenLost, &screenLost_);
  FreeAllImages();
  kept_.Reset();
  if (screen_ != nullptr) SDL_DestroyTexture(screen_);
  SDL_DestroyRenderer(renderer_);
  screen_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  shown_ = Canvas();
  drawing_ = Canvas();
  session_.CloseDisplay = nullptr;
  return true;
}

// Every frame starts black: the game draws each frame whole.
bool SdlGraphicsDevice::BeginFrame() {
  if (renderer_ == nullptr) return false;
  kept_.BeginFrame();
  if (everyFrameWhole_) drawing_.Clear();
  return true;
}

// The frame is drawn where its calls differ from the last frame's; every other pixel already shows
// what the same calls drew there.
bool SdlGraphicsDevice::EndFrame() {
  if (renderer_ == nullptr) return false;
  // Kept from frame to frame, so that showing a frame allocates nothing.
  std::vector<FrameRect>& changed = changed_;
  if (everyFrameWhole_) {
    std::swap(drawing_, shown_);
    kept_.ForgetShown();
    changed.assign(1, shown_.Whole());
  } else {
    changed = kept_.Show(shown_);
  }
  freedThisFrame_.clear();
  prepared_.clear();
  if (screenLost_.exchange(false)) {
    windowHoldsFrame_ = false;
    changed.assign(1, shown_.Whole());
  }
  // A window that still holds the last frame needs nothing when nothing changed: under X a present
  // sends the whole window.
  if (changed.empty() && windowHoldsFrame_) return true;
  if (ShowOnSurface(changed)) return true;
  const bool uploaded = textureHoldsFrame_ ? Upload(changed) : Upload({shown_.Whole()});
  textureHoldsFrame_ = uploaded;
  return ShowOnWindow(nullptr, nullptr, changed) && uploaded;
}

// The software renderer's output is the window's own surface. When it has the frame's size and
// pixel layout, the frame's changed parts are copied straight into it and only those rectangles are
// handed to the window: one copy, where the texture would take two. False when the surface does not
// fit; the texture then carries the frame.
bool SdlGraphicsDevice::ShowOnSurface(const std::vector<FrameRect>& changed) {
  if (!windowKeepsPixels_) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->w != shown_.Width() || surface->h != shown_.Height() ||
      (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
       surface->format->format != SDL_PIXELFORMAT_ARGB8888) ||
      SDL_MUSTLOCK(surface))
    return false;
  const FrameRect whole = shown_.Whole();
  const std::span<const FrameRect> parts = windowHoldsFrame_ ? std::span(changed) : std::span(&whole, 1);
  std::vector<SDL_Rect>& rects = surfaceRects_;
  rects.clear();
  for (const FrameRect& part : parts) {
    const size_t rowBytes = static_cast<size_t>(part.Right - part.Left) * sizeof(uint32_t);
    for (int y = part.Top; y < part.Bottom; ++y) {
      auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
      std::memcpy(row + static_cast<ptrdiff_t>(part.Left) * 4,
                  shown_.Pixels().data() + static_cast<ptrdiff_t>(y) * shown_.Width() + part.Left, rowBytes);
    }
    rects.push_back(ToSdl(part));
  }
  textureHoldsFrame_ = false;
  windowHoldsFrame_ =
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0;
  ++windowUpdates_;
  return true;
}

bool SdlGraphicsDevice::Upload(const std::vector<FrameRect>& parts) {
  bool ok = true;
  for (const FrameRect& part : parts) {
    const SDL_Rect rect = ToSdl(part);
    const uint32_t* first =
        shown_.Pixels().data() + static_cast<ptrdiff_t>(part.Top) * shown_.Width() + part.Left;
    ok = SDL_UpdateTexture(screen_, &rect, first, shown_.Width() * static_cast<int>(sizeof(uint32_t))) == 0 &&
         ok;
  }
  return ok;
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
  if (!textureHoldsFrame_) textureHoldsFrame_ = Upload({shown_.Whole()});
  return ShowOnWindow(&src, &dst, {}) && textureHoldsFrame_;
}

// The window shows the last frame whole, and over it the stretched rectangle when one is given.
// A window of the frame's own size is covered by the frame; any other has black bars round it.
// A window that still holds the frame before takes only the parts that changed.
bool SdlGraphicsDevice::ShowOnWindow(const SDL_Rect* src, const SDL_FRect* dst,
                                     const std::vector<FrameRect>& changed) {
  int width = 0, height = 0;
  bool ok = SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
  const bool frameSized = ok && width == shown_.Width() && height == shown_.Height();
  if (!frameSized) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    ok = SDL_RenderClear(renderer_) == 0;
  }
  if (frameSized && windowHoldsFrame_) {
    for (const FrameRect& part : changed) {
      const SDL_Rect rect = ToSdl(part);
      ok = SDL_RenderCopy(renderer_, screen_, &rect, &rect) == 0 && ok;
    }
  } else {
    ok = SDL_RenderCopy(renderer_, screen_, nullptr, nullptr) == 0 && ok;
  }
  if (src != nullptr) ok = SDL_RenderCopyF(renderer_, screen_, src, dst) == 0 && ok;
  SDL_RenderPresent(renderer_);
  ++windowUpdates_;
  windowHoldsFrame_ = windowKeepsPixels_ && frameSized && src == nullptr && ok;
  return ok;
}

int16_t SdlGraphicsDevice::LoadImage(const std::string& path, int32_t colourKey) {
  if (renderer_ == nullptr) return -1;
  PictureName name{path, colourKey};
  SharedPicture picture = TakePicture(freedThisFrame_, name);
  if (!picture) picture = TakePicture(prepared_, name);
  if (!picture) {
    std::optional<Picture> decoded = DecodePicture(path, colourKey, true);
    if (!decoded) return -1;
    picture = std::make_shared<const Picture>(std::move(*decoded));
  }

  size_t slot = 0;
  while (slot < images_.size() && images_[slot].has_value()) ++slot;
  if (slot > static_cast<size_t>(std::numeric_limits<int16_t>::max())) return -1;
  if (slot == images_.size()) images_.emplace_back();
  images_[slot] = LoadedPicture{std::move(picture), std::move(name)};
  return static_cast<int16_t>(slot);
}

SharedPicture SdlGraphicsDevice::TakePicture(PictureStore& from, const PictureName& name) {
  const auto same = from.find(name);
  if (same == from.end()) return nullptr;
  SharedPicture picture = std::move(same->second);
  from.erase(same);
  return picture;
}

// Only pixels are decoded off this thread: the handles are given out by the loads, in their order.
void SdlGraphicsDevice::PrepareImages(const std::vector<ImageRequest>& requests) {
  if (renderer_ == nullptr) return;
  std::vector<PictureName> wanted;
  std::unordered_set<PictureName, PictureNameHash> asked;
  for (const ImageRequest& r : requests) {
    PictureName name{r.Path, r.ColourKey};
    if (freedThisFrame_.contains(name) || prepared_.contains(name) || !asked.insert(name).second) continue;
    wanted.push_back(std::move(name));
  }
  std::vector<std::optional<Picture>> decoded(wanted.size());
  ForEachOnThreads(wanted.size(), decodeThreads_,
                   [&](size_t i) { decoded[i] = DecodeAhead(wanted[i].Path, wanted[i].ColourKey); });
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (decoded[i])
      prepared_.emplace(std::move(wanted[i]), std::make_shared<const Picture>(std::move(*decoded[i])));
  }
}

// A level change usually decodes ten or so new pictures: past four threads, starting and waiting for
// more cost more than they save, on a busy eight-thread host. The cores counted are those the
// process may run on (a container or `taskset` may allow fewer than the machine has); on one, the
// game's own thread decodes and none is started.
int SdlGraphicsDevice::DefaultDecodeThreads() {
  constexpr int kMostThreads = 4;
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::clamp(usable, 1, kMostThreads);
}

const SharedPicture& SdlGraphicsDevice::Image(int16_t image) const {
  static const SharedPicture none;
  if (image < 0 || static_cast<size_t>(image) >= images_.size()) return none;
  const std::optional<LoadedPicture>& slot = images_[static_cast<size_t>(image)];
  return slot.has_value() ? slot->Pixels : none;
}

bool SdlGraphicsDevice::FreeImage(int16_t image) {
  if (Image(image) == nullptr) return false;
  std::optional<LoadedPicture>& slot = images_[static_cast<size_t>(image)];
  freedThisFrame_.emplace(std::move(slot->Name), std::move(slot->Pixels));
  slot.reset();
  return true;
}

bool SdlGraphicsDevice::FreeAllImages() {
  images_.clear();
  freedThisFrame_.clear();
  prepared_.clear();
  return true;
}

// The whole picture when no cell is given; width and height are the cell's size on the frame, a
// negative one mirroring it about (x, y) so that it extends left or up.
bool SdlGraphicsDevice::DrawCell(const SharedPicture& picture, float x, float y, float width, float height,
                                 const PictureCell* cell, const PictureTurn* turn, int32_t colour) {
  if (picture == nullptr || !Finite({x, y, width, height})) return false;
  if (cell != nullptr && (cell->Width <= 0 || cell->Height <= 0)) return false;
  if (turn != nullptr && !Finite({turn->PivotX, turn->PivotY, turn->Angle})) return false;

  const PictureCell drawn = cell != nullptr ? *cell : PictureCell{0, 0, picture->Width, picture->Height};
  // An empty picture shows nothing.
  if (drawn.Width <= 0 || drawn.Height <= 0) return true;
  const std::optional<CallPlacement> placed =
      PlaceCall(x, y, width, height, drawn, turn, static_cast<uint32_t>(colour), shown_.Whole());
  if (!placed) return true;
  // The call is kept for the frame's end, or drawn at once when every frame is drawn whole.
  if (everyFrameWhole_) {
    std::visit([&](const auto& where) { drawing_.Draw(*picture, where); }, placed->Where);
  } else {
    kept_.Keep(picture, *placed);
  }
  return true;
}

bool SdlGraphicsDevice::DrawScaled(int16_t image, float x, float y, float scaleX, float scaleY,
                                   const PictureCell* cell, const PictureTurn* turn, int32_t colour) {
  const SharedPicture& picture = Image(image);
  if (picture == nullptr) return false;
  const int width = cell != nullptr ? cell->Width : picture->Width;
  const int height = cell != nullptr ? cell->Height : picture->Height;
  return DrawCell(picture, x, y, static_cast<float>(width) * scaleX, static_cast<float>(height) * scaleY,
                  cell, turn, colour);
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
  const PictureCell cell{srcX, srcY, srcWidth, srcHeight};
  return DrawScaled(image, x, y, scaleX, scaleY, &cell, nullptr, colour);
}

bool SdlGraphicsDevice::DrawImageCellSized(int16_t image, int16_t x, int16_t y, int16_t width, int16_t height,
                                           int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight,
                                           int32_t colour) {
  const PictureCell cell{srcX, srcY, srcWidth, srcHeight};
  return DrawCell(Image(image), x, y, width, height, &cell, nullptr, colour);
}

bool SdlGraphicsDevice::DrawImageRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY,
                                         int16_t pivotX, int16_t pivotY, float angle, int32_t colour) {
  return DrawImageRotatedF(image, x, y, scaleX, scaleY, pivotX, pivotY, angle, colour);
}

bool SdlGraphicsDevice::DrawImageRotatedF(int16_t image, float x, float y, float scaleX, float scaleY,
                                          int16_t pivotX, int16_t pivotY, float angle, int32_t colour) {
  const PictureTurn turn{static_cast<float>(pivotX), static_cast<float>(pivotY), angle};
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
  const PictureCell cell{srcX, srcY, srcWidth, srcHeight};
  const PictureTurn turn{static_cast<float>(pivotX), static_cast<float>(pivotY), angle};
  return DrawScaled(image, x, y, scaleX, scaleY, &cell, &turn, colour);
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

bool SdlGraphicsDevice::ReadFrame(std::vector<uint32_t>& argb) {
  if (renderer_ == nullptr) return false;
  argb = shown_.Pixels();
  return true;
}

bool SdlGraphicsDevice::ReadWindow(std::vector<uint32_t>& argb, int& width, int& height) {
  if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  const SDL_Rect all{0, 0, width, height};
  return SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) == 0;
}

bool SdlGraphicsDevice::SaveFramePng(const std::string& path) {
  std::vector<uint32_t> argb;
  if (!ReadFrame(argb)) return false;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), shown_.Width(), shown_.Height(), 32,
                                                        shown_.Width() * 4, SDL_PIXELFORMAT_ARGB8888),
                     &SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::string SdlGraphicsDevice::RendererName() {
  SDL_RendererInfo info;
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
  return info.name;
}
