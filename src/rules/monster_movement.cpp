// Monster movement and reach.
#include "rules/monster_movement.h"

#include <array>
#include <cstdlib>
#include <initializer_list>

#include "core/numeric.h"
#include "engine/directions.h"
#include "platform/platform.h"
#include "rules/live_monsters.h"
#include "rules/monster_records.h"
#include "world/level_kinds.h"
#include "world/monster_type.h"
#include "world/world.h"

namespace {

// Index 4 stands for "no direction yet" and is always blocked.
using Blocked = std::array<bool, 5>;

constexpr int16_t kNoDirection = 4;
constexpr int16_t kMostShotCells = 5;

bool Frightened(const MonsterInstance& m) { return m.FrightenedTime > -1; }

bool PartyHidden() { return g.party.PartyInvisibleTime > -1; }

// A side of kind 9 lets a monster through only from the party's neighbouring cell towards the party.
bool StepsOntoParty(int16_t cell, int16_t dir) {
  const EngineState& e = g.engine;
  return (cell == e.ViewCells[7] && dir == OppositeDirection(e.PartyFacing)) ||
         (cell == e.ViewCellsBack[7] && dir == e.PartyFacing) ||
         (cell == e.ViewCellsLeft[7] && dir == e.PartyRightDirection) ||
         (cell == e.ViewCellsRight[7] && dir == e.PartyLeftDirection);
}

bool SideLetsThrough(const MonsterInstance& m, const CellSide& side, int16_t dir) {
  switch (side.Kind) {
    case kSideClosedDoor:
    case kSideForwardOnly:
      return false;
    case kSideOpaque:
      return m.Aware != 0 && !Frightened(m);
    case kSideTowardsParty:
      return StepsOntoParty(m.Cell, dir);
    default:
      return true;
  }
}

// The party's cell is not occupied for a monster that can follow the party; callers never step
// into it, since a monster facing the adjacent party attacks instead.
bool PartyCellRefuses(const MonsterInstance& m) {
  return Frightened(m) || (PartyHidden() && m.KeepsTrack == 0 && TypeOf(m).SeesInvisible == 0);
}

Blocked BlockedDirections(int16_t index) {
  Blocked b{};
  for (int16_t d = 0; d < 4; ++d) b[d] = CanMonsterStep(MonsterAt(index), d, index) == -1;
  b[kNoDirection] = true;
  return b;
}

bool OtherFree(const Blocked& b, int16_t dir) {
  for (int16_t k = 0; k < 4; ++k) {
    if (k != dir && !b[k]) return true;
  }
  return false;
}

// Random free directions; the way back only when nothing else is free.
int16_t RandomDirection(Blocked b, int16_t cameFrom) {
  int16_t dir = kNoDirection;
  while (b[dir]) {
    dir = Floor<int16_t>(Rnd() * 4.0);
    if (dir == cameFrom && OtherFree(b, dir)) b[dir] = true;
  }
  return dir;
}

struct Choices {
  int16_t first;
  int16_t second;
};

// The axis on which the party lies farther away comes first; ties go to the vertical axis, and a
// zero offset on an axis counts as north.
Choices TowardParty(const MonsterInstance& m) {
  const MapCell& here = CellAt(m.Cell);
  const MapCell& party = CellAt(g.engine.PartyCell);
  const int dx = here.X - party.X;
  const int dy = here.Y - party.Y;
  const int16_t h = dx > 0 ? kWest : dx < 0 ? kEast : kNorth;
  const int16_t v = dy > 0 ? kNorth : dy < 0 ? kSouth : kNorth;
  Choices c = std::abs(dx) > std::abs(dy) ? Choices{h, v} : Choices{v, h};
  if (Frightened(m)) c = {OppositeDirection(c.first), OppositeDirection(c.second)};
  return c;
}

bool Takes(const Blocked& b, int16_t dir, int16_t cameFrom) { return !b[dir] && dir != cameFrom; }

// Steps both step procedures share: a monster walled in stays; one that has turned steps that way
// while it is free; otherwise Choose picks.
template <class Choose>
void Step(int16_t index, Choose choose) {
  const Blocked b = BlockedDirections(index);
  if (b[0] && b[1] && b[2] && b[3]) return;
  MonsterInstance& m = MonsterAt(index);
  if (m.PendingDir >= 0 && (m.PendingDir > 3 || b[m.PendingDir])) m.PendingDir = -1;
  MoveMonster(index, m.PendingDir >= 0 ? m.PendingDir : choose(b, m));
}

bool Stops(const CellSide& side, std::initializer_list<int16_t> kinds) {
  if (side.Wall == -1) return true;
  for (int16_t k : kinds) {
    if (side.Kind == k) return true;
  }
  return false;
}

}  // namespace

int16_t CanMonsterStep(const MonsterInstance& Record, int16_t Dir, int16_t /*Monster*/) {
  const CellSide& side = CellAt(Record.Cell).Sides[Dir];
  const int16_t next = NeighbourCell(Record.Cell, Dir);
  // Off the grid counts as a wall.
  if (side.Wall == -1 || next == -1) return -1;
  if (!SideLetsThrough(Record, side, Dir)) return -1;
  if (MonsterInFront(Dir, Record.Cell) >= 0) return -1;
  if (next == g.engine.PartyCell && PartyCellRefuses(Record)) return -1;
  const MapCell& there = CellAt(next);
  if (there.Kind == kCellChasm) return -1;
  if (there.Kind == kCellPit && TypeOf(Record).CrossesPits == 0) return -1;
  return 0;
}

void MoveMonster(int16_t Monster, int16_t Dir) {
  MonsterInstance& m = MonsterAt(Monster);
  if (Dir == m.Facing) {
    const int16_t next = NeighbourCell(m.Cell, m.Facing);
    if (next == -1) return;
    CellAt(m.Cell).MonsterIndex = -1;
    m.Cell = next;
    m.CameFrom = OppositeDirection(m.Facing);
    CellAt(next).MonsterIndex = Monster;
    m.PendingDir = -1;
  } else {
    m.Facing = Dir;
    m.PendingDir = Dir;
    UpdateMonsterViewFacing(Monster);
  }
  if (m.Type == kTypeWalksByFlipping) m.Mirrored = static_cast<int16_t>(~m.Mirrored);
}

void MonsterStepTowardParty(int16_t Monster) {
  const Choices c = TowardParty(MonsterAt(Monster));
  Step(Monster, [c](const Blocked& b, const MonsterInstance& m) {
    if (Takes(b, c.first, m.CameFrom)) return c.first;
    if (Takes(b, c.second, m.CameFrom)) return c.second;
    return RandomDirection(b, m.CameFrom);
  });
}

void MonsterStepAside(int16_t Monster) {
  Step(Monster, [](const Blocked& b, const MonsterInstance& m) { return RandomDirection(b, m.CameFrom); });
}

int16_t CanMonsterReachParty(int16_t Monster) {
  const MonsterInstance& m = MonsterAt(Monster);
  if (NeighbourCell(m.Cell, m.Facing) != g.engine.PartyCell) return 0;
  if (Stops(CellAt(m.Cell).Sides[m.Facing], {kSideClosedDoor, kSideOpaque})) return 0;
  if (MonsterDistanceToParty(Monster) > 1) return 0;
  if (PartyHidden() && TypeOf(m).SeesInvisible == 0 && m.KeepsTrack == 0) return 0;
  if (m.FrightenedTime != -1) return 0;
  return -1;
}

int16_t MonsterRangedLine(int16_t Monster) {
  const MonsterInstance& m = MonsterAt(Monster);
  const MonsterType& type = TypeOf(m);
  if (m.Aware == 0 || (type.RangedAttack == 0 && type.CastsSpells == 0)) return -1;
  if (m.Ammo <= 0 && type.CastsSpells == 0) return -1;
  const MapCell& here = CellAt(m.Cell);
  const MapCell& party = CellAt(g.engine.PartyCell);
  const int dx = RoundHalfEven<int>((party.X - here.X) / double{kUnitsPerCell});
  const int dy = RoundHalfEven<int>((party.Y - here.Y) / double{kUnitsPerCell});
  int cells = 0;
  int16_t dir = -1;
  if (dx == 0) {
    cells = std::abs(dy);
    dir = dy > 0 ? kSouth : kNorth;
  } else if (dy == 0) {
    cells = std::abs(dx);
    dir = dx > 0 ? kEast : kWest;
  } else {
    return -1;
  }
  // An adjacent party is a matter for melee.
  if (cells < 2 || cells > kMostShotCells || dir != m.Facing) return -1;
  int16_t c = m.Cell;
  for (int step = 0; step < cells; ++step) {
    if (Stops(CellAt(c).Sides[dir], {kSideClosedDoor, kSideOpaque, kSideForwardOnly, kSideOpenDoor}) ||
        CellAt(c).Kind == kCellChasm)
      return -1;
    if (step > 0 && CellAt(c).MonsterIndex != -1) return -1;
    c = NeighbourCell(c, dir);
    if (c == -1) return -1;
  }
  return dir;
}
