// The live monsters of the level in play.
#include "rules/live_monsters.h"

#include <cmath>
#include <cstdlib>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "engine/directions.h"
#include "platform/platform.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/monster_records.h"
#include "rules/monster_story_hooks.h"
#include "world/item_numbers.h"
#include "world/world.h"

namespace {

// Rows: PartyFacing; columns: the monster's Facing.
constexpr int16_t kViewFacing[4][4] = {
    {0, 2, 3, 1},
    {2, 0, 1, 3},
    {1, 3, 0, 2},
    {3, 1, 2, 0},
};

bool IsDirection(int16_t d) { return d >= 0 && d <= 3; }

int16_t ItemClass(int16_t item) {
  if (item < 0 || item >= static_cast<int>(g.data.Items.size())) return -1;
  return g.data.Items[static_cast<size_t>(item)].Class;
}

// Uniform from the type's least health up to its most; only the span is a whole number.
void RollHealth(MonsterInstance& m) {
  const MonsterType& type = TypeOf(m);
  const int16_t span = WrapTo<int16_t>(int32_t{type.HealthMax} - type.HealthMin);
  const float health = Rnd() * static_cast<float>(span) + static_cast<float>(type.HealthMin);
  m.MaxHealth = health;
  m.Health = health;
}

// Random groups are resolved until they give an item or nothing; monsters made during play take
// their variants from the first window (the level file's monsters use the second).
int16_t ResolveLootItem(int16_t item) {
  while (ItemClass(item) == kClassRandomGroup) {
    item = PickFromItemGroup(item);
    if (item == -1) break;
  }
  if (item >= kFirstPlacedVariant && item < kFirstPlacedVariant + kVariantsPerWindow &&
      ItemClass(item) == kClassVariant) {
    item = PickItemVariant(item);
  }
  return item;
}

void GiveLoot(int16_t index) {
  MonsterInstance& m = MonsterAt(index);
  const MonsterType& type = TypeOf(m);
  AssignUpperList(m.Loot, m.LootUpper,
                  std::vector<int16_t>(static_cast<size_t>(type.CarriedItemsUpper + 1), -1));
  for (int16_t i = 0; i <= m.LootUpper; ++i) {
    m.Loot[static_cast<size_t>(i)] = ResolveLootItem(type.CarriedItems[static_cast<size_t>(i)]);
  }
  PurgeRemovedItems(2, index, 0);
}

// The absolute direction of a direction relative to the party's facing: 0 ahead, 1 behind,
// 2 left, anything else right.
int16_t AbsoluteDirection(int16_t relative) {
  const int16_t facing = g.engine.PartyFacing;
  switch (relative) {
    case 0:
      return facing;
    case 1:
      return OppositeDirection(facing);
    case 2:
      return LeftOfDirection(facing);
    default:
      return RightOfDirection(facing);
  }
}

}  // namespace

void SpawnMonster(int16_t Cell, int16_t Type, int16_t Facing) {
  AppendToUpperList(g.level.Monsters, g.level.MonstersUpper, MonsterInstance{});
  const int16_t index = g.level.MonstersUpper;
  MonsterInstance& m = MonsterAt(index);
  m.Facing = Facing;
  UpdateMonsterViewFacing(index);
  m.Type = Type;
  m.Cell = Cell;
  CellAt(Cell).MonsterIndex = index;
  if (Rnd() >= 0.5f) m.Mirrored = -1;
  m.PictureHandle = TypeOf(m).PictureHandle;
  // Up to two seconds ahead: the tick pulls it back to now on the monster's first frame.
  m.ActionTick = WrapTo<int32_t>(int64_t{NowTick()} + Floor<int32_t>(Rnd() * 2000.0));
  m.Active = -1;
  m.Ammo = TypeOf(m).Ammunition;
  RollHealth(m);
  m.CameFrom = -1;
  m.PendingDir = -1;
  m.ParalysisTime = -1;
  m.FrightenedTime = -1;
  GiveLoot(index);
}

void RemoveMonster(int16_t Monster) {
  RunMonsterRemovalHooks(Monster);
  const int16_t last = g.level.MonstersUpper;
  if (last <= 0) {
    CellAt(MonsterAt(Monster).Cell).MonsterIndex = -1;
    ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
    return;
  }
  // In this order, so that removing the last monster leaves its cell empty.
  CellAt(MonsterAt(last).Cell).MonsterIndex = Monster;
  CellAt(MonsterAt(Monster).Cell).MonsterIndex = -1;
  RemoveFromUpperList(g.level.Monsters, g.level.MonstersUpper, Monster);
}

int16_t MonsterOnCell(int16_t Cell) {
  if (!OnGrid(Cell)) return -1;
  const int16_t monster = CellAt(Cell).MonsterIndex;
  return monster <= g.level.MonstersUpper ? monster : int16_t{-1};
}

void RemoveMonsterOnPartyCell() {
  for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) {
    if (MonsterAt(i).Cell == g.engine.PartyCell) {
      RemoveMonster(i);
      return;
    }
  }
}

void RollMonsterHealth() {
  for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) RollHealth(MonsterAt(i));
}

void UpdateMonsterViewFacing(int16_t Monster) {
  MonsterInstance& m = MonsterAt(Monster);
  if (!IsDirection(m.Facing) || !IsDirection(g.engine.PartyFacing)) return;
  m.ViewFacing = kViewFacing[g.engine.PartyFacing][m.Facing];
}

int16_t MonsterInFront(int16_t Facing, int16_t Cell) {
  const int16_t next = NeighbourCell(Cell, Facing);
  if (next == -1 || CellAt(Cell).Sides[Facing].Wall == -1) return -1;
  return CellAt(next).MonsterIndex;
}

int16_t IsMonsterBesideParty(int16_t RelativeDirection) {
  const int16_t party = g.engine.PartyCell;
  // The first and last rows never report a monster, whatever stands beside the party.
  if (party - kMapColumns < 0 || party + kMapColumns > kMapCellCount - 1) return 0;
  const int16_t cell = NeighbourCell(party, AbsoluteDirection(RelativeDirection));
  return cell != -1 && CellAt(cell).MonsterIndex > -1 ? -1 : 0;
}

double CellDistanceToParty(int16_t Cell) {
  const MapCell& party = CellAt(g.engine.PartyCell);
  const MapCell& there = CellAt(Cell);
  const double dx = RoundHalfEven<int16_t>(std::abs(party.X - there.X) / double{kUnitsPerCell});
  const double dy = RoundHalfEven<int16_t>(std::abs(party.Y - there.Y) / double{kUnitsPerCell});
  return std::sqrt(dx * dx + dy * dy);
}

int16_t MonsterDistanceToParty(int16_t Monster) {
  return Floor<int16_t>(CellDistanceToParty(MonsterAt(Monster).Cell));
}
