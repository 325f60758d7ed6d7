// Cost of reading a full level: 40 by 40 cells that all exist, each with scenery, four walls, a
// wall object with an alcove item on its north wall and three items on its floor, and a monster in
// every tenth cell; read from its file into the level model as a level change does.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/binary_io.h"
#include "core/upper_list.h"
#include "core/whole_file_writer.h"
#include "datafiles/keyed_text.h"
#include "datafiles/level_check_value.h"
#include "datafiles/level_file.h"
#include "levels/level_placing.h"
#include "null_graphics.h"
#include "platform/platform.h"
#include "scratch_folder.h"
#include "world/world.h"

namespace {

class SteadyRandom : public Random {
 public:
  void Randomize() override {}
  float Rnd() override { return 0.5f; }
};

class FixedClock : public Clock {
 public:
  int32_t GetTickCount() override { return 1'000'000'000; }
  bool QueryPerformanceFrequency(int64_t&) override { return false; }
  bool QueryPerformanceCounter(int64_t&) override { return false; }
  void Sleep(int32_t) override {}
  void SleepMicroseconds(int32_t) override {}
  float SecondsSinceMidnight() override { return 0; }
  LocalDateTime Now() override { return {}; }
};

void Text(BinaryWriter& out, const std::string& text) {
  WriteKeyedText(out, KeyedForm::Byte, text, KeyRule::Rounded100);
}

void WallObject(BinaryWriter& out, int16_t x) {
  for (int16_t v : {int16_t{60}, x, int16_t{100}, int16_t{20}, int16_t{90}, int16_t{3}}) out.I16(v);
  out.U8(2);  // frames
  for (int16_t v : {int16_t{50}, int16_t{30}, int16_t{70}}) out.I16(v);
  out.U8(1);  // frame
  for (int16_t v : {int16_t{0}, int16_t{0}, int16_t{-1}, int16_t{-1}, int16_t{0}}) out.I16(v);
  Text(out, "lever.plx");
  Text(out, "");
  Text(out, "click.wav");
}

void Cell(BinaryWriter& out, int c) {
  out.I16(-1);
  out.U8(0);                             // kind
  out.U8(c % 10 == 0 ? c / 10 + 1 : 0);  // monster number
  for (int i = 0; i < 3; ++i) out.U8(0);
  Text(out, "a cell");
  Text(out, "");  // no cell sound
  out.I16(-1);    // scenery
  for (int16_t v : {int16_t{100}, int16_t{200}}) out.I16(v);
  out.U8(4);
  for (int16_t v : {int16_t{50}, int16_t{60}}) out.I16(v);
  out.U8(1);
  for (int16_t v : {int16_t{0}, int16_t{0}, int16_t{0}, int16_t{-1}, int16_t{0}}) out.I16(v);
  Text(out, "barrel.plx");
  out.U8(3);
  for (int i = 0; i < 3; ++i) {
    out.I16(static_cast<int16_t>(i + 1));
    out.U8(static_cast<uint8_t>(i));
  }
  for (int side = 0; side < 4; ++side) {
    out.I16(-1);
    out.U8(side == 0 ? 1 : 0);  // the north wall holds an alcove
    Text(out, side % 2 ? "brick.plx" : "stone.plx");
    out.U8(side == 0 ? 1 : 0);
    if (side == 0) WallObject(out, 100);
    out.U8(side == 0 ? 1 : 0);
    if (side == 0) out.I16(4);
  }
}

std::vector<uint8_t> FullLevel() {
  BinaryWriter out;
  Text(out, "full.qxe");
  WriteKeyedText(out, KeyedForm::LongByte,
                 "HeadData for Tessellum Velmorath -- Second Generation v2 -- J.O.V Stuff -- ENJOY!",
                 KeyRule::Rounded100);
  out.I16(0);
  out.I16(0);
  Text(out, "A full level");
  Text(out, "0");
  out.U8(0);
  Text(out, "back.plx");
  for (int i = 0; i < 3; ++i) out.U8(50);
  for (int i = 0; i < 2; ++i) out.I16(0);
  out.U8(10);
  out.U8(5);
  out.I16(0);
  out.I16(0);
  out.I32(kLevelFileCheckValue);
  out.I16(0);
  for (int c = 0; c < kMapCellCount; ++c) Cell(out, c);
  out.U8(160);
  for (int m = 0; m < 160; ++m) {
    out.U8(0);
    out.U8(static_cast<uint8_t>(m % 4));
    out.I16(static_cast<int16_t>(m * 10));
    out.I16(0);
    out.U8(1);
    out.I16(6);
  }
  return out.Data();
}

void ReadFullLevel(benchmark::State& state) {
  // Pictures are only counted: the benchmark measures the reader, not picture decoding.
  NullGraphics graphics;
  SteadyRandom random;
  FixedClock clock;
  Platform p;
  p.Graphics = &graphics;
  p.Rng = &random;
  p.Time = &clock;
  InstallPlatform(p);
  g = World{};
  const ScratchFolder scratch("velmorath_level_bench");
  const std::filesystem::path& folder = scratch.Path();
  std::filesystem::create_directories(folder / "data" / "maps");
  g.shell.AppPath = folder.string();
  const std::vector<uint8_t> bytes = FullLevel();
  WriteWholeFile(folder / "data" / "maps" / "full.qxe", bytes);
  g.data.Items.resize(10);
  ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 1);
  g.data.MonsterTypes[0].PictureName = "orc.plx";
  for (auto _ : state) {
    // As a level change does before reading: the pictures and the level's lists start afresh.
    g.shell.WallImageCache.assign(1, ImageCacheEntry{});
    g.shell.SceneryImageCache.assign(1, ImageCacheEntry{});
    g.shell.MonsterImageCache.assign(1, ImageCacheEntry{});
    g.shell.MarkerCells.assign(1, 0);
    ReadLevelFile("full");
    benchmark::DoNotOptimize(g.shell.MapCells.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  InstallPlatform(Platform{});
}
BENCHMARK(ReadFullLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
