// What the game costs the machine while the player does nothing: the main menu on the demo data at
// the default Tick of 15 ms, the frame wait and the frame as the frame loop runs them, against an
// empty SDL program that shows a black window at the same rate (poll the events, clear, present,
// sleep the rest of the 15 ms), and against the same menu with every frame drawn, uploaded and
// copied whole. All on the software renderer; the time is the CPU time of the whole process per
// frame, and "ms per frame" shows that each keeps its rate. Run with --benchmark_repetitions=N for
// medians; a loaded machine shows in "ms per frame". The offscreen driver is the default; under
// an X server (SDL_VIDEODRIVER=x11) each frame is also sent to a real window.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "app/frame_loop.h"
#include "demo_game.h"
#include "platform/backends/real_platform.h"
#include "ratio_reporter.h"
#include "world/game_modes.h"
#include "world/world.h"

namespace {

constexpr int kFrames = 600;  // 9 seconds at 15 ms
constexpr Uint64 kPeriodMs = 15;

using Wall = std::chrono::steady_clock;

void ReportRate(benchmark::State& state, Wall::time_point start) {
  const std::chrono::duration<double, std::milli> ran = Wall::now() - start;
  state.counters["ms per frame"] = ran.count() / static_cast<double>(state.iterations());
}

void MainMenuFrames(benchmark::State& state, bool drawnWhole) {
  RealPlatform real;
  if (!demo_game::OpenDevices(real)) {
    state.SkipWithError("no display or no decoder");
    return;
  }
  real.Graphics().DrawEveryFrameWhole(drawnWhole);
  demo_game::Load();
  g.shell.GameMode = kModeMainMenu;
  g.shell.Tick = 15;
  g.shell.UseOldTick = 0;
  platform().Time->QueryPerformanceFrequency(g.shell.CounterFrequency);
  platform().Time->QueryPerformanceCounter(g.shell.LastFrameCounter);
  const Wall::time_point start = Wall::now();
  for (auto _ : state) {
    WaitForFrame();
    RunFrame();
  }
  ReportRate(state, start);
  InstallPlatform(Platform{});
}

void GameOnTheMainMenu(benchmark::State& state) { MainMenuFrames(state, false); }
void GameOnTheMainMenuDrawnWhole(benchmark::State& state) { MainMenuFrames(state, true); }

void EmptySdlProgram(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("empty", 0, 0, 800, 600, SDL_WINDOW_SHOWN);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) {
    state.SkipWithError(SDL_GetError());
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  const Wall::time_point start = Wall::now();
  Uint64 due = SDL_GetTicks64();
  for (auto _ : state) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    due += kPeriodMs;
    const Uint64 now = SDL_GetTicks64();
    if (now < due) SDL_Delay(static_cast<Uint32>(due - now));
  }
  ReportRate(state, start);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

BENCHMARK(GameOnTheMainMenu)->Iterations(kFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameOnTheMainMenuDrawnWhole)
    ->Iterations(kFrames)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EmptySdlProgram)->Iterations(kFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Video stays started for the whole run, so the program keeps its one connection to an X server
  // from the first benchmark to the last: an X server that loses its last client starts over, and a
  // benchmark that connects meanwhile finds no server (Xvfb does so between two benchmarks). Each
  // benchmark still starts and ends video as it would alone; without a server, each reports so.
  const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  RatioReporter reporter(
      {{"idle game / empty SDL program, CPU per frame at the same rate", "GameOnTheMainMenu",
        "EmptySdlProgram"},
       {"idle game / the same drawn whole every frame", "GameOnTheMainMenu", "GameOnTheMainMenuDrawnWhole"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (videoHeld) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  demo_game::RemoveFolder();
  return 0;
}
