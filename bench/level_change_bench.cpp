// Cost of the hitch a player feels at a level change and at a quick load of the level already
// shown, on the demo data through the real graphics device: the level is put away, the next one
// read with its pictures, and a frame shown. Each is measured as the game does it, the pictures
// that the next level uses again kept decoded, and against the same change with every picture
// decoded again from its file, as when a frame is shown between the freeing and the loading.
// Run with --benchmark_repetitions=N to have the ratios taken from the medians.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "datafiles/screen_images.h"
#include "demo_game.h"
#include "levels/level_change.h"
#include "platform/backends/real_platform.h"
#include "ratio_reporter.h"
#include "replay_actions.h"
#include "replay_party.h"
#include "world/world.h"

namespace {

void ShowFrame() {
  Gfx().BeginFrame();
  Gfx().EndFrame();
}

// A level change, or a quick load of the same level (no state saved), as the game runs it.
void ChangeLevel(const std::string& level, int16_t noStateSave) {
  LoadMap(level, noStateSave);
  ShowFrame();
}

// The same, with the level's pictures freed and a frame shown before the next level is read, so
// that every picture is decoded from its file again.
void ChangeLevelDecodingAgain(const std::string& level, int16_t noStateSave) {
  FreeLevelImages();
  ShowFrame();
  LoadMap(level, noStateSave);
}

// The party in the proving vault (the demo's second level); the first level lies above it.
void Measure(benchmark::State& state, void (*change)(const std::string&, int16_t), bool sameLevel) {
  RealPlatform real;
  if (!demo_game::OpenDevices(real)) {
    state.SkipWithError("no display or no decoder");
    return;
  }
  demo_game::Load();
  FillReadyParty();
  EnterPlay("mapa2", 1019, 0);
  bool up = false;
  for (auto _ : state) {
    if (sameLevel) {
      change("mapa2", -1);
    } else {
      up = !up;
      change(up ? "mapa1" : "mapa2", 0);
    }
  }
  InstallPlatform(Platform{});
}

void LevelChange(benchmark::State& state) { Measure(state, ChangeLevel, false); }
void LevelChangeDecodingEveryPicture(benchmark::State& state) {
  Measure(state, ChangeLevelDecodingAgain, false);
}
void QuickLoadOfTheSameLevel(benchmark::State& state) { Measure(state, ChangeLevel, true); }
void QuickLoadDecodingEveryPicture(benchmark::State& state) {
  Measure(state, ChangeLevelDecodingAgain, true);
}

}  // namespace

BENCHMARK(LevelChange)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelChangeDecodingEveryPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickLoadOfTheSameLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickLoadDecodingEveryPicture)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter({{"level change, pictures kept / every picture decoded again", "LevelChange",
                           "LevelChangeDecodingEveryPicture"},
                          {"quick load of the same level, pictures kept / every picture decoded again",
                           "QuickLoadOfTheSameLevel", "QuickLoadDecodingEveryPicture"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  demo_game::RemoveFolder();
  return 0;
}
