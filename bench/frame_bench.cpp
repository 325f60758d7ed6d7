// Cost of whole frames of the game on the demo data, as the frame loop builds them: the play screen
// (the view of a hall with monsters, the frame, the panel with four members, the compass, a notice
// and the cursor) and the automap of a level explored to its last cell, the latter against the same
// map screen with nothing explored (its own pictures round an empty plan). Each is measured through
// the real graphics device on the software renderer, frame begun and ended and drawn whole (as if
// all of it had changed), and again against a
// device that draws nothing, for the game's own share of the frame. Run with
// --benchmark_repetitions=N to have the ratio taken from the medians.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/frame_loop.h"
#include "app/startup.h"
#include "datafiles/databases.h"
#include "datafiles/script_archive.h"
#include "datafiles/string_table.h"
#include "demo_game.h"
#include "null_graphics.h"
#include "platform/backends/real_platform.h"
#include "ratio_reporter.h"
#include "replay_actions.h"
#include "replay_party.h"
#include "screens/notice_line.h"
#include "screens/screen_switching.h"
#include "world/hotspot_rects.h"
#include "world/level_model.h"
#include "world/random_helpers.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

// The ready-made party in the proving vault's gallery facing its rat, with the skeleton, the wisp, the
// sentinel and the brute behind it, the pointer on the view and a notice on its line. The world's clock
// stands still, so every frame draws the same scene and no monster moves or strikes.
void ToThePlayScreen() {
  FillReadyParty();
  EnterPlay("mapa2", 1019, 0);
  g.shell.MouseX = 355;
  g.shell.MouseY = 230;
  ShowNotice("The rat bares its teeth.", g.shell.TooltipColour, 0);
  g.shell.TimeFrozenSince = platform().Time->GetTickCount();
}

// The automap of the fifth level with every one of its 1600 cells explored and walled on all sides.
void ToTheExploredAutomap() {
  FillReadyParty();
  EnterPlay("mapa5", 1058, 0);
  for (MapCell& cell : g.shell.MapCells) {
    cell.Exists = -1;
    cell.Explored = -1;
    for (CellSide& side : cell.Sides) side.Wall = -1;
  }
  SwitchGameScreen(kSideScreenAutomap);
}

// The same map screen with not one cell explored: the frame, the map's pictures, the panel and
// the party's arrow.
void ToTheUnexploredAutomap() {
  FillReadyParty();
  EnterPlay("mapa5", 1058, 0);
  for (MapCell& cell : g.shell.MapCells) cell.Explored = 0;
  SwitchGameScreen(kSideScreenAutomap);
}

// Runs frames of the scene on the real devices, or with NullGraphics in place of the drawing device.
void MeasureFrames(benchmark::State& state, const std::function<void()>& scene, bool drawing) {
  RealPlatform real;
  if (!demo_game::OpenDevices(real)) {
    state.SkipWithError("no display or no decoder");
    return;
  }
  real.Graphics().DrawEveryFrameWhole(true);
  NullGraphics nothing;
  if (!drawing) {
    Platform devices = real.Devices();
    devices.Graphics = &nothing;
    InstallPlatform(devices);
  }
  demo_game::Load();
  scene();
  RunFrame();
  nothing.draws = 0;
  for (auto _ : state) RunFrame();
  if (!drawing) {
    state.counters["draws per frame"] =
        static_cast<double>(nothing.draws) / static_cast<double>(state.iterations());
  }
  InstallPlatform(Platform{});
}

void PlayFrameThroughSoftwareRenderer(benchmark::State& state) {
  MeasureFrames(state, ToThePlayScreen, true);
}
void PlayFrameGameWorkOnly(benchmark::State& state) { MeasureFrames(state, ToThePlayScreen, false); }
void AutomapFrameThroughSoftwareRenderer(benchmark::State& state) {
  MeasureFrames(state, ToTheExploredAutomap, true);
}
void AutomapFrameGameWorkOnly(benchmark::State& state) { MeasureFrames(state, ToTheExploredAutomap, false); }
void UnexploredAutomapFrameThroughSoftwareRenderer(benchmark::State& state) {
  MeasureFrames(state, ToTheUnexploredAutomap, true);
}

}  // namespace

BENCHMARK(PlayFrameThroughSoftwareRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayFrameGameWorkOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutomapFrameThroughSoftwareRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(AutomapFrameGameWorkOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnexploredAutomapFrameThroughSoftwareRenderer)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(
      {{"explored automap frame / the same map screen with nothing explored",
        "AutomapFrameThroughSoftwareRenderer", "UnexploredAutomapFrameThroughSoftwareRenderer"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  demo_game::RemoveFolder();
  return 0;
}
