// Cost of showing a frame on the software renderer, the same empty 800 by 600 frame each time:
// through the graphics device, whose texture has the window's own pixel format and which clears
// the window only where the frame does not cover it, against the path the device took before
// through plain SDL calls: an ARGB texture that SDL converts pixel by pixel while copying it onto
// the window's XRGB pixels, after a clear of the window that the copy then covers whole. Both
// clear the frame and upload it first, whole. Run with --benchmark_repetitions=N for medians.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "platform/backends/sdl_graphics.h"
#include "platform/backends/sdl_session.h"
#include "platform/backends/sdl_window.h"
#include "platform/software_canvas.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void PresentThroughTheDevice(benchmark::State& state) {
  SdlSession session;
  SdlWindow window(session);
  SdlGraphicsDevice graphics(session);
  if (!window.Create("bench", 0, 0, kWidth, kHeight) ||
      !graphics.OpenDisplay(window.Handle(), -1, kWidth, kHeight, 4, 0, 0)) {
    state.SkipWithError("no display");
    return;
  }
  graphics.DrawEveryFrameWhole(true);
  for (auto _ : state) {
    graphics.BeginFrame();
    graphics.EndFrame();
  }
  state.SetLabel(graphics.RendererName());
}

void PresentAsBeforeThroughPlainSdl(benchmark::State& state) {
  SdlSession session;
  SdlWindow window(session);
  SDL_Window* sdlWindow = window.Create("bench", 0, 0, kWidth, kHeight)
                              ? SDL_GetWindowFromID(static_cast<Uint32>(window.Handle()))
                              : nullptr;
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Renderer* renderer = sdlWindow ? SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  SDL_Texture* screen = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                 : nullptr;
  if (screen == nullptr) {
    state.SkipWithError("no display");
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    return;
  }
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(screen, SDL_ScaleModeNearest);
  Canvas frame(kWidth, kHeight);
  for (auto _ : state) {
    frame.Clear();
    SDL_UpdateTexture(screen, nullptr, frame.Pixels().data(), kWidth * 4);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, screen, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(screen);
  SDL_DestroyRenderer(renderer);
}

}  // namespace

BENCHMARK(PresentThroughTheDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(PresentAsBeforeThroughPlainSdl)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter({{"a frame shown through the device / the same frame shown as before",
                           "PresentThroughTheDevice", "PresentAsBeforeThroughPlainSdl"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
