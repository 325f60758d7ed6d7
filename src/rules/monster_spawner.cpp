// The level's spawner.
#include "rules/monster_spawner.h"

#include "core/numeric.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/live_monsters.h"
#include "rules/monster_records.h"
#include "world/world.h"

namespace {

// Near points wait while the party walks; while it rests any point may fill.
constexpr int16_t kNearestSpawnDistance = 6;

bool TooCloseToParty(int16_t cell) {
  // Never on the party's own cell, not even during a rest: a monster there stands inside the party.
  if (cell == g.engine.PartyCell) return true;
  if (PartyRests()) return false;
  return RoundHalfEven<int16_t>(CellDistanceToParty(cell)) <= kNearestSpawnDistance;
}

}  // namespace

void RunMonsterSpawner() {
  DataState& d = g.data;
  if (d.SpawnPointsUpper == -1 || TicksSince(d.LevelEntryTick) < d.MapMonsterInterval) return;
  const int16_t k = Floor<int16_t>(Rnd() * static_cast<float>(d.SpawnPointsUpper + 1));
  const SpawnPoint point = d.SpawnPoints[static_cast<size_t>(k)];
  if (g.level.MonstersUpper + 1 >= d.MapMonsterParam) return;
  if (CellAt(point.Cell).MonsterIndex != -1) return;
  if (TooCloseToParty(point.Cell)) return;
  SpawnMonster(point.Cell, point.MonsterType, Floor<int16_t>(Rnd() * 4));
  d.LevelEntryTick = NowTick();
}
