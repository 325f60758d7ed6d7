// Cost of one monster behaviour tick with the level full: 255 awake monsters on an open 40 by 40
// level with scattered walls, the party in the middle, and every monster's wait over, so that each
// one acts (hunting, wandering, turning, shooting or striking) on every tick measured.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>

#include "core/upper_list.h"
#include "engine/directions.h"
#include "engine/party_place.h"
#include "engine/visible_cells.h"
#include "platform/platform.h"
#include "rules/monster_tick.h"
#include "world/level_model.h"
#include "world/world.h"

namespace {

// The same sequence every run.
class SeededRandom : public Random {
 public:
  void Randomize() override {}
  float Rnd() override { return dist_(engine_); }

 private:
  std::mt19937 engine_{1234};
  std::uniform_real_distribution<float> dist_{0.0f, 1.0f};
};

// Moves on only when the benchmark moves it.
class StepClock : public Clock {
 public:
  int32_t GetTickCount() override { return tick_; }
  bool QueryPerformanceFrequency(int64_t&) override { return false; }
  bool QueryPerformanceCounter(int64_t&) override { return false; }
  void Sleep(int32_t) override {}
  void SleepMicroseconds(int32_t) override {}
  float SecondsSinceMidnight() override { return 0; }
  LocalDateTime Now() override { return {}; }
  void Advance(int32_t ms) { tick_ += ms; }

 private:
  int32_t tick_ = 1'000'000'000;
};

constexpr int kMonsters = 255;
constexpr int16_t kPartyCell = 20 + 40 * 20;

void BuildLevel() {
  g = World{};
  InitMapCells();
  for (int16_t c = 0; c < kMapCellCount; ++c) {
    MapCell& cell = g.shell.MapCells[c];
    cell.Exists = -1;
    // A wall every seventh cell's east side and every eleventh cell's south side.
    if (c % 7 == 0) cell.Sides[2].Wall = -1;
    if (c % 11 == 0) cell.Sides[1].Wall = -1;
  }
  g.data.Items.resize(200);
  ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 4);
  for (int16_t t = 0; t < 4; ++t) {
    MonsterType& type = g.data.MonsterTypes[t];
    type.HealthMin = type.HealthMax = 50;
    type.DamageMin = 1;
    type.DamageMax = 4;
    type.AttackRating = 60;
    type.ForgetDistance = 40;
    type.TargetRule = t;
    type.Regenerates = t == 1 ? -1 : 0;
    type.RegenerationAmount = 1;
    type.SensesByDistance = t == 2 ? -1 : 0;
    type.SenseDistance = 8;
  }
  g.data.MonsterTypes[3].RangedAttack = -1;
  g.data.MonsterTypes[3].RangedItem = -4;
  g.data.MonsterTypes[3].Ammunition = 30000;
  for (PartyMember& m : g.party.Party) {
    m.Face = 0;
    m.Health = m.MaxHealth = 1e9f;
    m.ArmourClass = 10;
  }
  PlacePartyAt(kPartyCell, kNorth);
  RefreshViewLists();
}

void PlaceMonsters() {
  int16_t cell = 3;
  for (int i = 0; i < kMonsters; ++i) {
    while (cell == kPartyCell) cell = static_cast<int16_t>(cell + 6);
    MonsterInstance m;
    m.Cell = cell;
    m.Type = static_cast<int16_t>(i % 4);
    m.Facing = static_cast<int16_t>(i % 4);
    m.Health = m.MaxHealth = 50;
    m.CameFrom = m.PendingDir = -1;
    m.FrightenedTime = m.ParalysisTime = -1;
    m.Active = -1;
    m.Aware = i % 2 == 0 ? -1 : 0;
    m.Ammo = 30000;
    AppendToUpperList(g.level.Monsters, g.level.MonstersUpper, m);
    g.shell.MapCells[cell].MonsterIndex = static_cast<int16_t>(i);
    cell = static_cast<int16_t>(cell + 6);
  }
}

void MonsterTickOfAFullLevel(benchmark::State& state) {
  SeededRandom random;
  StepClock clock;
  Platform p;
  p.Rng = &random;
  p.Time = &clock;
  InstallPlatform(p);
  BuildLevel();
  PlaceMonsters();
  for (auto _ : state) {
    // Past the longest wait: every monster acts.
    clock.Advance(4001);
    UpdateMonsters();
    // Shots pile up; the projectile list is the engine's to fly, not this tick's to measure.
    state.PauseTiming();
    ClearUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper);
    state.ResumeTiming();
    benchmark::DoNotOptimize(g.level.Monsters.data());
  }
  state.counters["monsters"] = static_cast<double>(g.level.MonstersUpper + 1);
  InstallPlatform(Platform{});
}
BENCHMARK(MonsterTickOfAFullLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
