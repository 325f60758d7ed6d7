// The monsters' behaviour tick.
#include "rules/monster_tick.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/floor_items.h"
#include "rules/live_monsters.h"
#include "rules/monster_attacks.h"
#include "rules/monster_movement.h"
#include "rules/monster_records.h"
#include "rules/monster_spawner.h"
#include "rules/monster_story_hooks.h"
#include "world/level_kinds.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

constexpr int32_t kAttackPoseMs = 450;
constexpr int32_t kHurtFlashMs = 80;
constexpr int32_t kHurtMs = 200;
// Types whose aware monsters act twice as often, even while the party rests.
constexpr int16_t kQuickTypes[] = {23, 50, 55, 56};

bool Paralysed(const MonsterInstance& m) { return m.ParalysisTime > -1; }
bool Frightened(const MonsterInstance& m) { return m.FrightenedTime > -1; }

// The monster can follow the party: it is visible, or this monster keeps track of it anyway.
bool SeesParty(const MonsterInstance& m) {
  return g.party.PartyInvisibleTime == -1 || m.KeepsTrack == -1 || TypeOf(m).SeesInvisible == -1;
}

bool IsQuickType(int16_t type) {
  return std::find(std::begin(kQuickTypes), std::end(kQuickTypes), type) != std::end(kQuickTypes);
}

// Drawn afresh every frame, so a monster that has just attacked draws its pause every frame.
int32_t ActionWait(const MonsterInstance& m) {
  const bool resting = PartyRests();
  if (m.JustAttacked == -1) return Floor<int32_t>(Rnd() * 2000.0) + 2000;
  if (m.Aware == 0) return resting ? 700 : 2000;
  if (IsQuickType(m.Type)) return 500;
  return resting ? 250 : 1000;
}

void SwayAndSound(int16_t index) {
  MonsterInstance& m = MonsterAt(index);
  if (m.AttackTick > 0) {
    if (TicksSince(m.AttackTick) > kAttackPoseMs) m.AttackTick = 0;
  } else if (TicksSince(m.IdleTick) > m.IdleInterval) {
    m.IdleTick = NowTick();
    m.IdleInterval = static_cast<int16_t>(Floor<int16_t>(Rnd() * 1200.0) + 800);
    m.IdleOffsetX = static_cast<int16_t>(Floor<int16_t>(Rnd() * 6.0) - 3);
    m.IdleOffsetY = static_cast<int16_t>(Floor<int16_t>(Rnd() * 6.0) - 3);
  }
  if (g.shell.SoundOn == -1) PlayMonsterAmbientSound(index);
}

// True once the hurt time of a monster at no health has run out: it dies now.
bool RunHurtTimers(MonsterInstance& m) {
  if (m.HurtFlashTick > 0 && TicksSince(m.HurtFlashTick) > kHurtFlashMs) m.HurtFlashTick = 0;
  if (m.HurtTick > 0 && TicksSince(m.HurtTick) > kHurtMs) {
    m.HurtTick = 0;
    return !IsAlive(m);
  }
  return false;
}

void Regenerate(MonsterInstance& m) {
  const MonsterType& type = TypeOf(m);
  if (type.Regenerates != -1) return;
  const int32_t wait = PartyRests() ? 850 : 3000;
  if (TicksSince(m.RegenTick) <= wait) return;
  m.RegenTick = NowTick();
  m.Health = std::min(m.Health + type.RegenerationAmount, m.MaxHealth);
}

// Melee first, then a shot, then hunting or fleeing, else wandering.
void Act(int16_t index) {
  MonsterInstance& m = MonsterAt(index);
  m.ActionTick = NowTick();
  const int16_t line = MonsterRangedLine(index);
  m.JustAttacked = 0;
  if (CanMonsterReachParty(index) == -1) {
    // Clearing Aware makes the monster look for the party again on its next frame.
    m.Aware = 0;
    m.JustAttacked = -1;
    if (g.rules.PartyDead != -1) MonsterAttackParty(index);
  } else if (line >= 0 && SeesParty(m) && !Frightened(m)) {
    MonsterRangedAttack(index, line);
  } else if (Frightened(m) || m.Aware != 0) {
    MonsterStepTowardParty(index);
  } else {
    MonsterStepAside(index);
  }
}

void LiveAndAct(int16_t index) {
  MonsterInstance& m = MonsterAt(index);
  Regenerate(m);
  if (Paralysed(m)) {
    if (TicksSince(m.ParalysisStart) >= m.ParalysisTime) {
      m.ParalysisTime = -1;
      m.ParalysisStart = 0;
    }
    return;
  }
  if (SeesParty(m)) UpdateMonsterAwareness(index);
  const int32_t wait = ActionWait(m);
  if (TicksSince(m.ActionTick) < 0) m.ActionTick = NowTick();
  if (TicksSince(m.ActionTick) > wait && m.Active == -1) Act(index);
}

// Runs also for dead, paralysed and spellbound monsters.
void EndFright(MonsterInstance& m) {
  if (!Frightened(m) || TicksSince(m.FrightenedStart) <= m.FrightenedTime) return;
  m.FrightenedTime = -1;
  m.FrightenedStart = 0;
  m.CameFrom = -1;
  m.PendingDir = -1;
}

// True when the monster dies this frame.
bool TickMonster(int16_t index) {
  // Nothing a monster does on its own frame adds or removes monsters, so the record stays put.
  MonsterInstance& m = MonsterAt(index);
  m.HitThisTick = 0;
  if (!Paralysed(m) && m.Spellbound == 0) SwayAndSound(index);
  const bool dying = RunHurtTimers(m);
  if (IsAlive(m) && m.Spellbound == 0) LiveAndAct(index);
  EndFright(m);
  return dying;
}

// One of the two quarters of the monster's cell that face the party, by PartyFacing.
int16_t LootQuarter() { return QuarterByFacing({2, 0, 0, 1}, {3, 1, 2, 3}); }

// Loot never lies in a doorway: it goes to the first existing neighbour, south, north, west, east.
int16_t LootCell(int16_t cell) {
  if (CellAt(cell).Kind != kCellDoorMark) return cell;
  const int column = cell % kMapColumns;
  const int16_t candidates[4] = {
      cell + kMapColumns < kMapCellCount - 1 ? static_cast<int16_t>(cell + kMapColumns) : int16_t{-1},
      cell - kMapColumns > 0 ? static_cast<int16_t>(cell - kMapColumns) : int16_t{-1},
      column != 0 ? static_cast<int16_t>(cell - 1) : int16_t{-1},
      column != kMapColumns - 1 ? static_cast<int16_t>(cell + 1) : int16_t{-1},
  };
  for (int16_t c : candidates) {
    if (c != -1 && CellAt(c).Exists == -1) return c;
  }
  return cell;
}

void DropLoot(int16_t index) {
  const MonsterInstance& m = MonsterAt(index);
  if (IsSceneMonster(m.Type) || m.LootUpper == -1) return;
  const int16_t quarter = LootQuarter();
  const int16_t cell = LootCell(m.Cell);
  // A copy: a plate under the loot may run story events while the items land.
  const std::vector<int16_t> loot = m.Loot;
  for (int16_t item : loot) DropItemOnFloor(cell, quarter, item, -1);
}

// During fades in, falls and death curtains nothing moves; a fade out and the damage flash run on.
bool TransitionFreezesMonsters() {
  return g.covers.TransitionActive == -1 && g.covers.TransitionKind != kTransitionFadeOut &&
         g.covers.TransitionKind != kTransitionQuickFadeIn;
}

// The monster stands in a cell of the party's view lists and looks a way from which it sees the
// party. The side lists leave out their slots that the forward list holds.
bool FacesParty(const MonsterInstance& m) {
  const EngineState& e = g.engine;
  for (int i = 0; i < 10; ++i) {
    const bool sideSlot = i != 7;
    const bool left = sideSlot && i != 6 && i != 9 && e.ViewCellsLeft[i] == m.Cell;
    const bool right = sideSlot && i != 5 && i != 8 && e.ViewCellsRight[i] == m.Cell;
    if (e.ViewCells[i] == m.Cell && m.Facing != e.PartyFacing) return true;
    if (left && m.Facing != e.PartyLeftDirection) return true;
    if (right && m.Facing != e.PartyRightDirection) return true;
    if (e.ViewCellsBack[i] == m.Cell && m.Facing == e.PartyFacing) return true;
  }
  return false;
}

bool Notices(int16_t index, int16_t distance) {
  const MonsterInstance& m = MonsterAt(index);
  const MonsterType& type = TypeOf(m);
  if (g.party.AwarenessItemFlag == -1 && distance <= 5) return true;
  if (type.SensesByDistance != 0) return distance <= type.SenseDistance;
  return FacesParty(m);
}

// One or two cells straight out from the party in a look direction, with its back to the party.
bool TurnedAwayInLine(const MonsterInstance& m) {
  const EngineState& e = g.engine;
  auto inLine = [&m](const ViewList& list) { return list[4] == m.Cell || list[7] == m.Cell; };
  return (inLine(e.ViewCells) && m.Facing == e.PartyFacing) ||
         (inLine(e.ViewCellsLeft) && m.Facing == e.PartyLeftDirection) ||
         (inLine(e.ViewCellsRight) && m.Facing == e.PartyRightDirection) ||
         (inLine(e.ViewCellsBack) && m.Facing != e.PartyFacing);
}

void WakeOne(MonsterInstance& m) {
  if (m.Active != 0) return;
  m.Active = -1;
  m.ActionTick = NowTick();
}

}  // namespace

void UpdateMonsters() {
  if (g.level.MonstersUpper < 0 || TransitionFreezesMonsters()) return;
  // The bound is read again after every monster: a death moves the last monster into the slot.
  for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) {
    if (!TickMonster(i)) continue;
    DropLoot(i);
    RemoveMonster(i);
    --i;
  }
  RunMonsterSpawner();
}

void UpdateMonsterAwareness(int16_t Monster) {
  const int16_t distance = MonsterDistanceToParty(Monster);
  MonsterInstance& m = MonsterAt(Monster);
  if (m.Aware == 0) {
    if (!Notices(Monster, distance)) return;
    m.Aware = -1;
    m.CameFrom = -1;
    m.PendingDir = -1;
    // A full wait before its first move.
    m.ActionTick = NowTick();
    return;
  }
  if (!Frightened(m) && TurnedAwayInLine(m)) {
    m.CameFrom = -1;
    m.PendingDir = -1;
  }
  if (distance >= TypeOf(m).ForgetDistance) {
    m.Aware = 0;
    m.FrightenedTime = -1;
    m.FrightenedStart = 0;
    m.KeepsTrack = 0;
  }
}

void ActivateMonster(int16_t Monster) {
  if (g.level.MonstersUpper == -1 || !IsMonster(Monster)) return;
  if (RunMonsterActivationHook(Monster)) return;
  if (g.data.MapWakeAllMonsters == -1) {
    for (MonsterInstance& other : g.level.Monsters) WakeOne(other);
  }
  MonsterInstance& m = MonsterAt(Monster);
  WakeOne(m);
  if (!Frightened(m)) {
    m.Aware = -1;
    m.CameFrom = -1;
    m.PendingDir = -1;
  }
  if (g.party.PartyInvisibleTime > -1) m.KeepsTrack = -1;
  RunMonsterWakeEffects();
}

void FrightenMonster(int16_t Monster, int32_t Seconds) {
  if (!IsMonster(Monster)) return;
  MonsterInstance& m = MonsterAt(Monster);
  if (TypeOf(m).Frightenable == 0) return;
  m.Aware = -1;
  m.KeepsTrack = -1;
  m.FrightenedTime = WrapTo<int32_t>(int64_t{Seconds} * 1000);
  m.FrightenedStart = NowTick();
}

void ParalyseMonster(int16_t Monster, int32_t Seconds) {
  if (!IsMonster(Monster)) return;
  MonsterInstance& m = MonsterAt(Monster);
  if (TypeOf(m).ParalysisImmune == -1) return;
  m.ParalysisTime = WrapTo<int32_t>(int64_t{Seconds} * 1000);
  m.ParalysisStart = NowTick();
}

void PlayMonsterAmbientSound(int16_t Monster) {
  const MonsterInstance& m = MonsterAt(Monster);
  const MonsterType& type = TypeOf(m);
  if (m.JustAttacked == -1 || type.RandomSoundCount == 0) return;
  if (static_cast<double>(Rnd()) > 0.005) return;
  const int k = Floor<int>(Rnd() * static_cast<double>(type.RandomSoundCount)) + 1;
  PlaySoundAtCell(m.Cell, "mons\\mon_" + type.SoundName + "_rnd" + std::to_string(k), -1, -1, 0, -1);
}
