// Costs of the dearest kinds of drawing, each beside its anchors in the same run and reported as
// ratios at the end: a frame picture with a colour-keyed window against the same pixels drawn as
// opaque pieces; the top tier of Fireball (31 turned, tinted pictures) against the same pictures
// unturned and against as many opaque pictures of their size copied plainly. Each is timed drawing
// alone, over and over on one frame. Run with --benchmark_repetitions=N to have the ratios taken
// from the medians. (The automap's cost is the map screen's own, in frame_bench.)
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/backends/sdl_graphics.h"
#include "platform/backends/sdl_session.h"
#include "platform/backends/sdl_window.h"
#include "ratio_reporter.h"
#include "scratch_folder.h"

namespace {

constexpr uint32_t kKey = 0xFFFF00FF;

ScratchFolder& Scratch() {
  static ScratchFolder folder("velmorath_blit_bench");
  return folder;
}

template <class Pixel>
std::string WritePicture(const char* name, int width, int height, Pixel pixel) {
  const auto file = Scratch().Path() / (std::string(name) + ".png");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] = pixel(x, y);
  }
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  return file.string();
}

// Opaque bricks of two shades, with the key colour over the window.
uint32_t Bricks(int x, int y, int left, int top, int width, int height) {
  if (x >= left && x < left + width && y >= top && y < top + height) return kKey;
  return ((x / 16 + y / 8) % 2 == 0) ? 0xFF3A3531 : 0xFF1E1B18;
}

// The main frame: 800 by 600 round the 506 by 387 view.
std::string FramePicture() {
  static const std::string path =
      WritePicture("frame", 800, 600, [](int x, int y) { return Bricks(x, y, 102, 32, 506, 387); });
  return path;
}

// A 140 by 60 fireball at the foot of a 140 by 360 sheet: an opaque core fading out to its rim.
std::string FireballSheet() {
  static const std::string path = WritePicture("fireballs", 140, 360, [](int x, int y) -> uint32_t {
    if (y < 300) return 0;
    const double dx = (x - 70 + 0.5) / 70, dy = (y - 330 + 0.5) / 30;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d >= 1) return 0;
    const auto alpha = static_cast<uint32_t>(d < 0.7 ? 255 : 255 * (1 - d) / 0.3);
    return alpha << 24 | 0x00FF8000u | static_cast<uint32_t>(x % 64) << 8;
  });
  return path;
}

struct Display {
  SdlSession session;
  SdlWindow window{session};
  SdlGraphicsDevice graphics{session};
  bool open =
      window.Create("bench", 0, 0, 800, 600) && graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, 0, 0);
};

// The drawing alone, over and over on one frame: the frame's own cost would drown the difference
// between two ways of drawing the same pixels. The device draws each call as it comes.
template <class Draw>
void DrawingOnly(benchmark::State& state, Display& display, Draw draw) {
  if (!display.open) {
    state.SkipWithError("no display");
    return;
  }
  display.graphics.DrawEveryFrameWhole(true);
  display.graphics.BeginFrame();
  for (auto _ : state) draw();
  display.graphics.EndFrame();
}

void KeyedOverlay(benchmark::State& state) {
  Display display;
  const int16_t frame = display.graphics.LoadImage(FramePicture(), static_cast<int32_t>(kKey));
  DrawingOnly(state, display, [&] { display.graphics.DrawImage(frame, 0, 0, 1, 1, -1); });
}

// The same pixels as the keyed overlay: the unkeyed picture in the four pieces round the window.
void KeyedOverlayAsOpaquePieces(benchmark::State& state) {
  Display display;
  GraphicsDevice& gfx = display.graphics;
  const int16_t frame = gfx.LoadImage(FramePicture(), 0);
  DrawingOnly(state, display, [&] {
    gfx.DrawImageCell(frame, 0, 0, 1, 1, 0, 0, 800, 32, -1);
    gfx.DrawImageCell(frame, 0, 32, 1, 1, 0, 32, 102, 387, -1);
    gfx.DrawImageCell(frame, 608, 32, 1, 1, 608, 32, 192, 387, -1);
    gfx.DrawImageCell(frame, 0, 419, 1, 1, 0, 419, 800, 181, -1);
  });
}

// Where the top tier's fireballs are in one frame of their spin.
struct Spin {
  float X, Y, Angle;
};

Spin FireballAt(int i) {
  return Spin{static_cast<float>(102 + (i * 97) % 400), static_cast<float>(40 + (i * 61) % 320),
              static_cast<float>(0.21 * i)};
}

void FireballTopTier(benchmark::State& state) {
  Display display;
  GraphicsDevice& gfx = display.graphics;
  const int16_t sheet = gfx.LoadImage(FireballSheet(), 0);
  DrawingOnly(state, display, [&] {
    for (int i = 0; i < 31; ++i) {
      const Spin s = FireballAt(i);
      const int32_t colour = i == 30 ? -1 : gfx.MakeColourFromAlpha(static_cast<uint8_t>(120 + 4 * i));
      gfx.DrawImageCellRotatedF(sheet, s.X, s.Y, 1, 1, 0, 300, 140, 60, 70, 30, s.Angle, colour);
    }
  });
}

// The same pictures at the same places, neither turned nor tinted.
void FireballUnturned(benchmark::State& state) {
  Display display;
  GraphicsDevice& gfx = display.graphics;
  const int16_t sheet = gfx.LoadImage(FireballSheet(), 0);
  DrawingOnly(state, display, [&] {
    for (int i = 0; i < 31; ++i) {
      const Spin s = FireballAt(i);
      gfx.DrawImageCellF(sheet, s.X, s.Y, 1, 1, 0, 300, 140, 60, -1);
    }
  });
}

// The anchor per pixel: as many opaque 140 by 60 pictures at the same places, copied plainly.
void FireballAsPlainCopies(benchmark::State& state) {
  Display display;
  GraphicsDevice& gfx = display.graphics;
  static const std::string path = WritePicture("plain", 140, 60, [](int x, int) { return 0xFF804000u | x; });
  const int16_t plain = gfx.LoadImage(path, 0);
  DrawingOnly(state, display, [&] {
    for (int i = 0; i < 31; ++i) {
      const Spin s = FireballAt(i);
      gfx.DrawImageF(plain, s.X, s.Y, 1, 1, -1);
    }
  });
}

BENCHMARK(KeyedOverlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyedOverlayAsOpaquePieces)->Unit(benchmark::kMicrosecond);
BENCHMARK(FireballTopTier)->Unit(benchmark::kMicrosecond);
BENCHMARK(FireballUnturned)->Unit(benchmark::kMicrosecond);
BENCHMARK(FireballAsPlainCopies)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter({
      {"keyed overlay / the same pixels as opaque pieces, drawing alone", "KeyedOverlay",
       "KeyedOverlayAsOpaquePieces"},
      {"Fireball top tier / the same pictures neither turned nor tinted", "FireballTopTier",
       "FireballUnturned"},
      {"Fireball top tier / as many opaque pictures copied plainly, per pixel", "FireballTopTier",
       "FireballAsPlainCopies"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
