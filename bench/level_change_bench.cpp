// Cost of the hitch a player feels at a level change and at a quick load, on the demo data through
// the real devices, each up to and with the new level's first frame as the frame loop draws it.
// A level change (the level put away, its state written, the next one read with its pictures and its
// first frame drawn) is set against the same change with every picture decoded again from its file
// (as when a frame is shown between the freeing and the loading) and against a frame of the level in
// play drawn whole. A quick load (the saves listed as the key does it, the quick save read and loaded,
// its first frame drawn) is set against itself with thirteen saves in the folder (the demo's twelve
// and the quick save) and against the same load with the folder read again before it; a quick save
// (the saves listed, the game saved) among a thousand saves against the same among thirteen. Wall time is
// the hitch the player sees; CPU time leaves out what other programs take. Run with
// --benchmark_repetitions=N to have the ratios taken from the medians.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/frame_loop.h"
#include "core/files.h"
#include "core/whole_file_writer.h"
#include "datafiles/screen_images.h"
#include "demo_game.h"
#include "levels/level_change.h"
#include "platform/backends/real_platform.h"
#include "ratio_reporter.h"
#include "replay_actions.h"
#include "replay_party.h"
#include "saves/load_game.h"
#include "saves/save_folder.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "screens/save_name_input.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

// The title the quick save key saves under.
const std::string kQuickSave = "* Quicksave *";

// The ready-made party in the proving vault (the demo's second level, below the first) with the
// world's clock standing still, so no monster moves or strikes between the measured frames.
bool ToTheVault(RealPlatform& real) {
  if (!demo_game::OpenDevices(real)) return false;
  demo_game::Load();
  FillReadyParty();
  EnterPlay("mapa2", 1019, 0);
  g.shell.TimeFrozenSince = platform().Time->GetTickCount();
  RunFrame();
  return true;
}

// A level change as the game runs it, and the new level's first frame.
void ChangeLevel(const std::string& level) {
  LoadMap(level, 0);
  RunFrame();
}

// The same, with the level's pictures freed and a frame shown before the next level is read, so
// that every picture is decoded from its file again.
void ChangeLevelDecodingAgain(const std::string& level) {
  FreeLevelImages();
  Gfx().BeginFrame();
  Gfx().EndFrame();
  ChangeLevel(level);
}

void MeasureLevelChanges(benchmark::State& state, void (*change)(const std::string&), int decodeThreads = 0) {
  RealPlatform real;
  if (!ToTheVault(real)) {
    state.SkipWithError("no display or no decoder");
    return;
  }
  if (decodeThreads > 0) real.Graphics().SetDecodeThreads(decodeThreads);
  bool up = false;
  for (auto _ : state) {
    up = !up;
    change(up ? "mapa1" : "mapa2");
  }
  InstallPlatform(Platform{});
}

void LevelChange(benchmark::State& state) { MeasureLevelChanges(state, ChangeLevel); }
void LevelChangeDecodingEveryPicture(benchmark::State& state) {
  MeasureLevelChanges(state, ChangeLevelDecodingAgain);
}
// The same two with the new level's pictures decoded one after another on the game's thread.
void LevelChangeOnOneDecodeThread(benchmark::State& state) { MeasureLevelChanges(state, ChangeLevel, 1); }
void LevelChangeDecodingEveryPictureOnOneThread(benchmark::State& state) {
  MeasureLevelChanges(state, ChangeLevelDecodingAgain, 1);
}

// A frame of the level in play drawn whole, as the first frame after a change is: all of it new.
void WholeFrame(benchmark::State& state) {
  RealPlatform real;
  if (!ToTheVault(real)) {
    state.SkipWithError("no display or no decoder");
    return;
  }
  real.Graphics().DrawEveryFrameWhole(true);
  for (auto _ : state) RunFrame();
  InstallPlatform(Platform{});
}

// The quick save of the game in play beside the demo's own saves, and copies of one save more, under
// free slots, until the folder holds `count` saves (or copies removed until it does).
void FillSaveFolder(int count) {
  ListSaveGames();
  if (FindSaveTitle(kQuickSave, false) < 0) SaveGame(kQuickSave);
  ListSaveGames();
  const std::filesystem::path folder = SaveFolder();
  const std::string filler = "filler";
  int listed = g.saves.SaveListUpper + 1;
  for (const SaveListEntry& entry : g.saves.SaveList) {
    if (listed > count && entry.Title == filler) {
      std::filesystem::remove(folder / SaveFileName(entry.Slot, ".qxs"));
      --listed;
    }
  }
  if (listed < count) {
    SaveGame(filler);
    ++listed;
    ListSaveGames();
    const int16_t slot = g.saves.SaveList[static_cast<size_t>(FindSaveTitle(filler, false))].Slot;
    const std::vector<uint8_t> bytes = *ReadFileHead(folder / SaveFileName(slot, ".qxs"), 1 << 24);
    for (int free = 0; free < kSaveSlots && listed < count; ++free) {
      const std::filesystem::path file = folder / SaveFileName(free, ".qxs");
      if (std::filesystem::exists(file)) continue;
      WriteWholeFile(file, bytes, Durability::Working);
      ++listed;
    }
  }
  ListSaveGames();
}

// The game in the vault beside `saves` saves, and step as a key runs it.
template <class Step>
void MeasureAmongSaves(benchmark::State& state, int saves, Step step) {
  RealPlatform real;
  if (!ToTheVault(real)) {
    state.SkipWithError("no display or no decoder");
    return;
  }
  FillSaveFolder(saves);
  state.counters["saves"] = g.saves.SaveListUpper + 1;
  for (auto _ : state) step();
  InstallPlatform(Platform{});
}

// A quick load as the key and the fade's end run it (the saves listed from what the game knows,
// or with the folder read again first as the key once did), and the loaded game's first frame.
void MeasureQuickLoads(benchmark::State& state, int saves, bool readFolder) {
  MeasureAmongSaves(state, saves, [readFolder] {
    if (readFolder) {
      ListSaveGames();
    } else {
      ListKnownSaves();
    }
    LoadGame(kQuickSave);
    ResetSaveListState();
    RunFrame();
  });
}

// A quick save as the key runs it: the saves listed, the game saved under the quick save's title.
void MeasureQuickSaves(benchmark::State& state, int saves) {
  MeasureAmongSaves(state, saves, [] {
    ListKnownSaves();
    SaveGame(kQuickSave);
  });
}

void QuickSaveAmongThirteenSaves(benchmark::State& state) { MeasureQuickSaves(state, 13); }
void QuickSaveAmongAThousandSaves(benchmark::State& state) { MeasureQuickSaves(state, 1000); }

void QuickLoadAmongThirteenSaves(benchmark::State& state) { MeasureQuickLoads(state, 13, false); }
void QuickLoadAmongAThousandSaves(benchmark::State& state) { MeasureQuickLoads(state, 1000, false); }
void QuickLoadAmongAThousandSavesReadingTheFolder(benchmark::State& state) {
  MeasureQuickLoads(state, 1000, true);
}

}  // namespace

BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelChange)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(LevelChangeDecodingEveryPicture)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(LevelChangeOnOneDecodeThread)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(LevelChangeDecodingEveryPictureOnOneThread)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(QuickSaveAmongThirteenSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickSaveAmongAThousandSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickLoadAmongThirteenSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickLoadAmongAThousandSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickLoadAmongAThousandSavesReadingTheFolder)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(
      {{"level change with its first frame / a frame of the level drawn whole", "LevelChange", "WholeFrame"},
       {"level change, pictures kept / every picture decoded again", "LevelChange",
        "LevelChangeDecodingEveryPicture"},
       {"level change, pictures decoded together / one after another", "LevelChange",
        "LevelChangeOnOneDecodeThread"},
       {"level change decoding every picture, together / one after another",
        "LevelChangeDecodingEveryPicture", "LevelChangeDecodingEveryPictureOnOneThread"},
       {"quick save, 1,000 saves / 13 saves", "QuickSaveAmongAThousandSaves", "QuickSaveAmongThirteenSaves"},
       {"quick load with its first frame, 1,000 saves / 13 saves", "QuickLoadAmongAThousandSaves",
        "QuickLoadAmongThirteenSaves"},
       {"quick load among 1,000 saves / the same reading the save folder first",
        "QuickLoadAmongAThousandSaves", "QuickLoadAmongAThousandSavesReadingTheFolder"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  demo_game::RemoveFolder();
  return 0;
}
