// Cost of a busy frame, 300 scaled, tinted 64 by 64 pictures on an 800 by 600 frame shown on the
// window: through the graphics device, which draws on the CPU and uploads the frame to one texture
// (drawn whole every time, as if all of it had changed),
// against the same frame in plain SDL calls on SDL's software renderer (the pictures drawn into a
// target texture, which is then copied to the window).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backends/sdl_graphics.h"
#include "platform/backends/sdl_session.h"
#include "platform/backends/sdl_window.h"
#include "scratch_folder.h"

namespace {

constexpr int kPictures = 300;
constexpr int kSize = 64;

struct Placement {
  float X, Y, Scale;
  uint8_t Alpha, Red, Green, Blue;
};

// The same spread of positions, scales and tints for both ways of drawing.
Placement Place(int i) {
  return Placement{static_cast<float>((i * 37) % 736),
                   static_cast<float>((i * 53) % 536),
                   0.75f + 0.25f * static_cast<float>(i % 4),
                   static_cast<uint8_t>(128 + (i * 7) % 128),
                   static_cast<uint8_t>(255 - i % 64),
                   static_cast<uint8_t>(128 + i % 128),
                   static_cast<uint8_t>(200)};
}

// A 64 by 64 picture with a soft alpha ramp, written once into this run's own folder.
std::string PicturePath() {
  static const ScratchFolder folder("velmorath_draw_bench");
  static const std::string path = [] {
    const auto file = folder.Path() / "ramp.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kSize; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < kSize; ++x)
        row[x] = (static_cast<uint32_t>(255 - x * 2) << 24) | (x * 4u << 16) | (y * 4u);
    }
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return file.string();
  }();
  return path;
}

void DeviceFrame(benchmark::State& state) {
  SdlSession session;
  SdlWindow window(session);
  SdlGraphicsDevice graphics(session);
  if (!window.Create("bench", 0, 0, 800, 600) ||
      !graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, 0, 0)) {
    state.SkipWithError("no display");
    return;
  }
  graphics.DrawEveryFrameWhole(true);
  const int16_t picture = graphics.LoadImage(PicturePath(), 0);
  for (auto _ : state) {
    graphics.BeginFrame();
    for (int i = 0; i < kPictures; ++i) {
      const Placement p = Place(i);
      graphics.DrawImageF(picture, p.X, p.Y, p.Scale, p.Scale,
                          graphics.MakeColourArgb(p.Alpha, p.Red, p.Green, p.Blue));
    }
    graphics.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * kPictures);
}

void PlainSdlFrame(benchmark::State& state) {
  // The window's surface reaches the screen the way the device has it reach it, whichever runs first.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 800, 600, SDL_WINDOW_BORDERLESS);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)
                        : nullptr;
  if (renderer == nullptr) {
    state.SkipWithError("no renderer");
    return;
  }
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 600);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_Surface* surface = IMG_Load(PicturePath().c_str());
  SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  for (auto _ : state) {
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kPictures; ++i) {
      const Placement p = Place(i);
      SDL_SetTextureColorMod(picture, p.Red, p.Green, p.Blue);
      SDL_SetTextureAlphaMod(picture, p.Alpha);
      const SDL_FRect dst{p.X, p.Y, kSize * p.Scale, kSize * p.Scale};
      SDL_RenderCopyF(renderer, picture, nullptr, &dst);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, target, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  state.SetItemsProcessed(state.iterations() * kPictures);
  SDL_DestroyTexture(picture);
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
}

BENCHMARK(DeviceFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
