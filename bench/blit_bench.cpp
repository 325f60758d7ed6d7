// Costs of the dearest kinds of drawing, each beside its anchors in the same run and reported as
// ratios at the end: a frame picture with a colour-keyed window against the same pixels drawn as
// opaque pieces; the top tier of Fireball (31 turned, tinted pictures) against as many opaque
// pictures of their size copied plainly; a fully explored automap with the pictures round it
// against those pictures alone. The two pairs that draw the same pixels two ways are timed drawing
// alone; the automap is timed in whole frames, begun and ended on the real graphics device. Run with
// --benchmark_repetitions=N to have the ratios taken from the medians.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/backends/sdl_graphics.h"
#include "platform/backends/sdl_session.h"
#include "platform/backends/sdl_window.h"
#include "platform/platform.h"
#include "platform/system_clock.h"
#include "scratch_folder.h"
#include "screens/map_screen.h"
#include "shell/level_kinds.h"
#include "shell/level_model.h"
#include "shell/world.h"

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

// Whole frames, begun, drawn and ended.
template <class Draw>
void Frames(benchmark::State& state, Display& display, Draw draw) {
  if (!display.open) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    display.graphics.BeginFrame();
    draw();
    display.graphics.EndFrame();
  }
}

// The drawing alone, over and over on one frame: the frame's own cost would drown the difference
// between two ways of drawing the same pixels.
template <class Draw>
void DrawingOnly(benchmark::State& state, Display& display, Draw draw) {
  if (!display.open) {
    state.SkipWithError("no display");
    return;
  }
  display.graphics.BeginFrame();
  for (auto _ : state) draw();
  display.graphics.EndFrame();
}

void EmptyFrame(benchmark::State& state) {
  Display display;
  Frames(state, display, [] {});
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

// ---- The automap

// Rooms of five by five cells with a door in the middle of each wall, a pit in every seventh cell,
// alcoves on some walls and passable walls on others, all of it explored.
void ExploredLevel() {
  g = World{};
  InitMapCells();
  for (int16_t cell = 0; cell < kMapCellCount; ++cell) {
    MapCell& c = g.shell.MapCells[cell];
    const int x = cell % kMapColumns, y = cell / kMapColumns;
    c.Exists = -1;
    c.Explored = -1;
    const bool edge[4] = {y % 5 == 0 && x % 5 != 2, y % 5 == 4 && x % 5 != 2, x % 5 == 4 && y % 5 != 2,
                          x % 5 == 0 && y % 5 != 2};
    for (int side = 0; side < 4; ++side) {
      if (!edge[side]) continue;
      c.Sides[side].Wall = -1;
      if ((x + y + side) % 6 == 0) c.Sides[side].Kind = kSideAlcove;
      if ((x * 3 + y + side) % 11 == 0) c.Sides[side].Kind = kSideOpaque;
    }
    if (cell % 7 == 3) c.Kind = kCellPit;
  }
  g.data.MapColourRed = 180;
  g.data.MapColourGreen = 150;
  g.data.MapColourBlue = 90;
  g.rules.MapRevealTime = -1;
  g.rules.MonsterSenseTime = -1;
  g.engine.PartyCell = 20 * kMapColumns + 20;
  g.engine.PartyFacing = 2;
  g.screens.AutomapOffsetX = static_cast<int16_t>(349 - 20 * 15);
  g.screens.AutomapOffsetY = static_cast<int16_t>(212 - 20 * 15);
}

struct MapPictures {
  int16_t backdrop, frame, mapFrame;
};

// The map screen's pictures and the automap's sheet and dot, set where the automap finds them.
MapPictures LoadMapPictures(GraphicsDevice& gfx) {
  static const std::string sheet = WritePicture("marks", 200, 20, [](int x, int y) -> uint32_t {
    if (x < 20) return 0xFFE0E0E0;  // the floor tile
    const int u = x % 20, v = y;
    return (u > 3 && u < 16 && v > 3 && v < 12) ? 0xFFA0A0A0 : kKey;
  });
  static const std::string dot = WritePicture("dot", 1, 1, [](int, int) { return 0xFFFFFFFFu; });
  static const std::string backdrop = WritePicture("mapb", 506, 387, [](int x, int y) {
    return ((x / 20 + y / 20) % 2 == 0) ? 0xFFC0B080u : 0xFFB0A070u;
  });
  // The map picture's window, as the demo's: the plan shows through it alone.
  static const std::string mapFrame =
      WritePicture("map", 506, 387, [](int x, int y) { return Bricks(x, y, 31, 30, 447, 316); });
  g.shell.GuiImages[38] = gfx.LoadImage(sheet, static_cast<int32_t>(kKey));
  g.shell.GuiImages[11] = gfx.LoadImage(dot, 0);
  g.shell.NeutralTint = gfx.MakeColourFromAlpha(255);
  return MapPictures{gfx.LoadImage(backdrop, 0), gfx.LoadImage(FramePicture(), static_cast<int32_t>(kKey)),
                     gfx.LoadImage(mapFrame, static_cast<int32_t>(kKey))};
}

// The map screen's own pictures in their order, the plan drawn or not between them.
template <bool kWithPlan>
void MapFrame(benchmark::State& state) {
  Display display;
  SystemClock clock;
  GraphicsDevice& gfx = display.graphics;
  Platform devices;
  devices.Graphics = &gfx;
  devices.Time = &clock;
  InstallPlatform(devices);
  ExploredLevel();
  const MapPictures pictures = LoadMapPictures(gfx);
  Frames(state, display, [&] {
    gfx.DrawImage(pictures.backdrop, 133, 61, 1, 1, -1);
    if constexpr (kWithPlan) DrawAutomap();
    gfx.DrawImage(pictures.frame, 0, 0, 1, 1, -1);
    gfx.DrawImage(pictures.mapFrame, 102, 32, 1, 1, -1);
  });
  InstallPlatform(Platform{});
}

void AutomapFrame(benchmark::State& state) { MapFrame<true>(state); }
void MapPicturesWithoutPlan(benchmark::State& state) { MapFrame<false>(state); }

// ---- Ratios

// Keeps each benchmark's CPU time per frame, the median when there are repetitions, and prints
// the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      if (run.aggregate_name.empty()) singles_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto& t = medians_.empty() ? singles_ : medians_;
    const auto at = [&](const char* name) {
      const auto found = t.find(name);
      return found == t.end() ? NAN : found->second;
    };
    const double empty = at("EmptyFrame");
    std::printf("\nratios (%s CPU time per frame, empty frame %.3f ms):\n",
                medians_.empty() ? "single" : "median", empty / 1000);
    std::printf("  keyed overlay / the same pixels as opaque pieces, drawing alone: %.2f\n",
                at("KeyedOverlay") / at("KeyedOverlayAsOpaquePieces"));
    std::printf("  Fireball top tier / the same pictures neither turned nor tinted: %.2f\n",
                at("FireballTopTier") / at("FireballUnturned"));
    std::printf("  Fireball top tier / as many opaque pictures copied plainly, per pixel: %.2f\n",
                at("FireballTopTier") / at("FireballAsPlainCopies"));
    std::printf("  automap frame / the empty frame with the map's pictures alone: %.2f\n",
                at("AutomapFrame") / at("MapPicturesWithoutPlan"));
  }

 private:
  std::map<std::string, double> medians_, singles_;
};

BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyedOverlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyedOverlayAsOpaquePieces)->Unit(benchmark::kMicrosecond);
BENCHMARK(FireballTopTier)->Unit(benchmark::kMicrosecond);
BENCHMARK(FireballUnturned)->Unit(benchmark::kMicrosecond);
BENCHMARK(FireballAsPlainCopies)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutomapFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(MapPicturesWithoutPlan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
