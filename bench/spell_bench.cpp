// Cost of the dearest spell animation frame: the storm at its top power in full swing (forty
// turning clouds, sixty rain drops and a lit bolt) over the view's backdrop, through the real
// graphics device on the software renderer, frame begun and ended and drawn whole.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "datafiles/screen_images.h"
#include "engine/view.h"
#include "platform/backends/sdl_graphics.h"
#include "platform/backends/sdl_session.h"
#include "platform/backends/sdl_window.h"
#include "platform/platform.h"
#include "platform/system_clock.h"
#include "scratch_folder.h"
#include "spellcasting/spell_animation.h"
#include "world/level_model.h"
#include "world/world.h"

namespace {

// One picture of the size the storm's pivots expect, half transparent so every pixel blends.
int16_t Load(GraphicsDevice& gfx, const char* name, int width, int height, uint32_t argb) {
  static const ScratchFolder folder("velmorath_spell_bench");
  const auto file = folder.Path() / (std::string(name) + ".png");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, argb);
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  return gfx.LoadImage(file.string(), 0);
}

// The storm past its darkening, its strength at its height and a bolt lit.
void InFullSwing() {
  Particle* p = g.spells.EffectParticles.data();
  p[0].Scale = 2.9f;
  p[0].Alpha = 0;
  p[1].Alpha = 300;
  p[4].Alpha = 5;
  p[0].Stage = platform().Time->GetTickCount();
}

void StormFrameOverTheView(benchmark::State& state) {
  SdlSession session;
  SdlWindow window(session);
  SdlGraphicsDevice graphics(session);
  SystemClock clock;
  SystemRandom random;
  if (!window.Create("bench", 0, 0, 800, 600) ||
      !graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, 0, 0)) {
    state.SkipWithError("no display");
    return;
  }
  graphics.DrawEveryFrameWhole(true);
  Platform devices;
  devices.Graphics = &graphics;
  devices.Time = &clock;
  devices.Rng = &random;
  InstallPlatform(devices);
  g = World{};
  InitMapCells();
  BuildColourTable();
  g.level.BackdropImage = Load(graphics, "back", 506, 387, 0xFF202028);
  g.shell.GuiImages[kGuiDot] = Load(graphics, "dot", 1, 1, 0xFFFFFFFF);
  g.shell.MagicImages[5] = Load(graphics, "cloud", 128, 128, 0x80C8C8C8);
  g.shell.MagicImages[6] = Load(graphics, "bolt1", 80, 387, 0x80FFFFFF);
  g.shell.MagicImages[7] = Load(graphics, "bolt2", 80, 387, 0x80FFFFFF);
  StartSpellAnimation(23, 2);
  for (auto _ : state) {
    InFullSwing();
    graphics.BeginFrame();
    DrawView();
    DrawSpellEffectFrame(-1);
    graphics.EndFrame();
  }
  InstallPlatform(Platform{});
}

}  // namespace

BENCHMARK(StormFrameOverTheView)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
