// The starting point of the monster and combat tests: the rules fixture on an open 40 by 40 level
// with the cells placed on the grid, a table of plain monster types, a string table whose texts
// name their numbers, and helpers that place the party and monsters directly.
#pragma once

#include <cstdint>
#include <string>

#include "core/upper_list.h"
#include "engine/party_place.h"
#include "engine/visible_cells.h"
#include "rules/rules_fixture.h"
#include "support/level_builder.h"
#include "world/level_model.h"
#include "world/monster_instance.h"

class MonsterTest : public RulesTest {
 protected:
  MonsterTest() {
    InitMapCells();
    level_builder::OpenLevel();
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 60);
    for (MonsterType& t : g.data.MonsterTypes) {
      t.PictureHandle = 7;
      t.ForgetDistance = 30;
      t.HealthMin = t.HealthMax = 100;
    }
    g.data.StringTable.assign(100, std::string());
    for (size_t i = 0; i < g.data.StringTable.size(); ++i) g.data.StringTable[i] = "text" + std::to_string(i);
    g.shell.MemberColours = {10, 11, 12, 13};
    PlaceParty(Cell(20, 20), 0);
  }

  static int16_t Cell(int column, int row) { return level_builder::Cell(column, row); }
  static MapCell& At(int16_t cell) { return level_builder::At(cell); }
  static CellSide& SideOf(int16_t cell, int16_t side) { return level_builder::SideOf(cell, side); }
  static MonsterType& Type(int16_t type) { return g.data.MonsterTypes[type]; }
  static MonsterInstance& Mon(int16_t index) { return g.level.Monsters[index]; }

  static void PlaceParty(int16_t cell, int16_t facing) { level_builder::PlaceParty(cell, facing); }

  // Appends an awake, unaware monster of Type on Cell as a level file would leave it: no fright,
  // no paralysis, no way back, 100 health, its first action due now.
  int16_t AddMonster(int16_t cell, int16_t type = 1, int16_t facing = 0) {
    MonsterInstance m;
    m.Cell = cell;
    m.Type = type;
    m.Facing = facing;
    m.Health = m.MaxHealth = 100;
    ClearUpperList(m.Loot, m.LootUpper);
    m.CameFrom = m.PendingDir = -1;
    m.FrightenedTime = m.ParalysisTime = -1;
    m.Active = -1;
    m.ActionTick = Now();
    m.IdleTick = Now();
    m.IdleInterval = 30000;
    g.level.Monsters.push_back(m);
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, g.level.Monsters.size());
    At(cell).MonsterIndex = g.level.MonstersUpper;
    return g.level.MonstersUpper;
  }

  static void WallIn(int16_t cell) { level_builder::WallIn(cell); }

  // Every monster's cell names it, and no other cell names a monster.
  static ::testing::AssertionResult TableIsDense() {
    for (int16_t c = 0; c < kMapCellCount; ++c) {
      const int16_t index = At(c).MonsterIndex;
      if (index == -1) continue;
      if (index < 0 || index > g.level.MonstersUpper || g.level.Monsters[index].Cell != c) {
        return ::testing::AssertionFailure() << "cell " << c << " names monster " << index;
      }
    }
    for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) {
      if (At(g.level.Monsters[i].Cell).MonsterIndex != i) {
        return ::testing::AssertionFailure() << "monster " << i << " is not named by its cell";
      }
    }
    if (static_cast<int>(g.level.Monsters.size()) != g.level.MonstersUpper + 1) {
      return ::testing::AssertionFailure() << "the upper bound does not follow the table";
    }
    return ::testing::AssertionSuccess();
  }
};
