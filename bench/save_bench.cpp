// Cost of saving and loading a full game: the party on a full 40 by 40 level (walls, a wall object
// and three floor items on every cell, 255 monsters) with ten visited levels' states carried along,
// and every list of the file near its limit. Saving encodes the whole file and writes it through
// the whole-file writer; loading reads it back from the disk and checks all of it, each carried
// level state read against its level. And the save list of a folder of 100 saves and of 1,000, the
// one against the other.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "core/upper_list.h"
#include "core/whole_file_writer.h"
#include "datafiles/level_state_file.h"
#include "datakit/shop_writer.h"
#include "platform/platform.h"
#include "ratio_reporter.h"
#include "saves/save_file.h"
#include "saves/save_folder.h"
#include "saves/save_list.h"
#include "scratch_folder.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

class SteadyRandom : public Random {
 public:
  void Randomize() override {}
  float Rnd() override { return 0.37f; }
};

class FixedClock : public Clock {
 public:
  int32_t GetTickCount() override { return 5'000'000; }
  bool QueryPerformanceFrequency(int64_t&) override { return false; }
  bool QueryPerformanceCounter(int64_t&) override { return false; }
  void Sleep(int32_t) override {}
  void SleepMicroseconds(int32_t) override {}
  float SecondsSinceMidnight() override { return 0; }
  LocalDateTime Now() override { return {}; }
};

constexpr int kListSize = 255;

MonsterInstance FullMonster(int i) {
  MonsterInstance m;
  m.Cell = static_cast<int16_t>(i * 6);
  m.Type = static_cast<int16_t>(i % 10);
  m.Health = 40.0f;
  m.ActionTick = 4'999'000;
  AssignUpperList(m.Loot, m.LootUpper, std::vector<int16_t>(8, static_cast<int16_t>(i % 100)));
  return m;
}

// The full level as the level-state writer stores it under the level's name.
std::vector<uint8_t> FullLevelState(const std::string& name) {
  g = World{};
  g.data.CurrentMapName = name;
  g.shell.MapCells.assign(kMapCellCount, MapCell{});
  for (MapCell& cell : g.shell.MapCells) {
    cell.Exists = -1;
    cell.FloorItems.assign(3, FloorItem{});
    cell.FloorItemLast = 2;
    cell.MonsterIndex = -1;
    for (CellSide& side : cell.Sides) {
      side.WallObjects.assign(1, WallObject{});
      side.WallObjects[0].FrameCount = 2;
      side.AlcoveItemLast = -1;
    }
  }
  g.shell.MarkerCells.assign(1, 0);
  ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 10);
  for (int i = 0; i < kListSize; ++i)
    AppendToUpperList(g.level.Monsters, g.level.MonstersUpper, FullMonster(i));
  return BuildLevelStateFile();
}

// A shop's stock of about 600 bytes, as a long-kept shop's grows.
std::vector<uint8_t> FullShopStock(const std::string& shop) {
  nlohmann::json stock = nlohmann::json::array();
  for (int i = 0; i < 135; ++i) stock.push_back({i, 1 + i % 5});
  return datakit::BuildShopStateFile({{"name", shop}, {"stock", stock}});
}

SaveSnapshot FullGame() {
  SaveSnapshot s;
  s.Title = "A full game";
  s.LevelName = "mapa1";
  for (size_t i = 0; i < s.Party.size(); ++i) {
    s.Party[i].Name = "Member " + std::to_string(i);
    std::fill(std::begin(s.Party[i].Backpack), std::end(s.Party[i].Backpack), int16_t{12});
  }
  for (int i = 1; i <= 10; ++i) {
    const std::string level = "mapa" + std::to_string(i);
    s.LevelStates.push_back({"_" + level + ".qxm", FullLevelState(level)});
  }
  for (int i = 0; i < kListSize; ++i) {
    const auto cell = static_cast<int16_t>(i * 6);
    s.Monsters.push_back(FullMonster(i));
    s.SpawnPoints.push_back({static_cast<int16_t>(i % 10), cell});
    Projectile p;
    p.Cell = cell;
    p.LastStep = 4'999'900;
    s.Projectiles.push_back(p);
    s.Animations.push_back({cell, 1, 0, 4'999'800, 1, 0, -1});
    s.PendingDoorCloses.push_back({cell, cell, 2, 0, cell, 3, 0});
    s.TimedEvents.push_back({static_cast<int16_t>(i), 20'000, 4'990'000, 0});
    s.DiaryLines.push_back("A line of the diary, about as long as the lines the game writes there.");
  }
  for (int i = 0; i < 1000; ++i) s.FallenItems.push_back({9, static_cast<int16_t>(i), 2, "mapa2"});
  for (int i = 0; i < 10; ++i)
    s.ShopStocks.push_back({"shop" + std::to_string(i) + ".tmp", FullShopStock("shop" + std::to_string(i))});
  return s;
}

struct Fixture {
  Fixture() {
    p.Rng = &random;
    p.Time = &clock;
    InstallPlatform(p);
    game = FullGame();
    levelCells = g.shell.MapCells;
  }
  ~Fixture() { InstallPlatform(Platform{}); }
  SteadyRandom random;
  FixedClock clock;
  Platform p;
  ScratchFolder folder{"velmorath_save_bench"};
  std::filesystem::path file = folder.Path() / "save001.qxs";
  SaveSnapshot game;
  // The level every carried state was written over; a copy of it stands for reading it from disk.
  std::vector<MapCell> levelCells;
};

void SaveFullGame(benchmark::State& state) {
  Fixture f;
  size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> data = WriteSaveFile(f.game, {5'000'000, 0});
    if (!WriteWholeFile(f.file, data)) state.SkipWithError("the save cannot be written");
    bytes = data.size();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveFullGame)->Unit(benchmark::kMillisecond);

void LoadFullGame(benchmark::State& state) {
  Fixture f;
  WriteWholeFile(f.file, WriteSaveFile(f.game, {5'000'000, 0}));
  for (auto _ : state) {
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(f.file, kSaveFileCap);
    if (!bytes) state.SkipWithError("the save cannot be read");
    BinaryReader in(std::move(*bytes));
    const SaveTables tables{200, 10, [&f](const std::string&) { return f.levelCells; }};
    SaveSnapshot game = ReadSaveFile(in, 5'100'000, tables);
    benchmark::DoNotOptimize(game.Monsters.data());
  }
}
BENCHMARK(LoadFullGame)->Unit(benchmark::kMillisecond);

// A save folder of n saved games of 32 KB each whose dates and times repeat (ten days, twenty times of
// day), so the order has many ties to keep; the list reads each file's head and sorts.
struct SaveFolderOf {
  explicit SaveFolderOf(int n) {
    g = World{};
    g.shell.AppPath = folder.Path().string();
    std::filesystem::create_directories(folder.Path() / "data" / "save");
    for (int slot = 0; slot < n; ++slot) {
      BinaryWriter out;
      const std::string title = "Saved game number " + std::to_string(slot);
      out.U8(static_cast<uint8_t>(title.size()));
      for (char c : title) out.I16(c);
      out.F64((slot * 7 % 20) / 20.0);
      out.F64(46000 + slot * 3 % 10);
      out.Bytes(std::vector<uint8_t>(32 * 1024, 0));
      std::ofstream(SaveFolder() / SaveFileName(slot, ".qxs"), std::ios::binary)
          .write(reinterpret_cast<const char*>(out.Data().data()),
                 static_cast<std::streamsize>(out.Data().size()));
    }
  }
  ScratchFolder folder{"velmorath_list_bench"};
};

void ListSaves(benchmark::State& state, int n) {
  SaveFolderOf saves(n);
  for (auto _ : state) {
    ListSaveGames();
    benchmark::DoNotOptimize(g.saves.SaveList.data());
  }
  if (g.saves.SaveListUpper + 1 != n) state.SkipWithError("not every save was listed");
}
void ListHundredSaves(benchmark::State& state) { ListSaves(state, 100); }
void ListThousandSaves(benchmark::State& state) { ListSaves(state, 1000); }
BENCHMARK(ListHundredSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(ListThousandSaves)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter({{"listing 1,000 saves against 100", "ListThousandSaves", "ListHundredSaves"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
