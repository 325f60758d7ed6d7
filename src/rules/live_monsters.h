// The live monsters of the level in play: the dense monster table, which keeps every monster's
// cell naming it, spawning and removing monsters, how a monster is seen, and where it stands.
#pragma once

#include <cstdint>

#include "world/world.h"

// Appends a monster of Type on Cell looking in Facing, awake, with its health, ammunition and
// loot rolled from the type.
void SpawnMonster(int16_t Cell, int16_t Type, int16_t Facing);
// Runs the level's removal hooks, then removes the monster: the last monster moves into its slot.
void RemoveMonster(int16_t Monster);
// Removes the first monster standing on the party's cell.
void RemoveMonsterOnPartyCell();
// Rolls every monster's health from its type.
void RollMonsterHealth();
// Sets the monster's ViewFacing from its own facing and PartyFacing.
void UpdateMonsterViewFacing(int16_t Monster);
// The monster on the cell next to Cell in direction Facing, or -1 (also through a wall).
int16_t MonsterInFront(int16_t Facing, int16_t Cell);
// -1 when a monster stands next to the party in RelativeDirection (0 ahead, 1 behind, 2 left,
// 3 right), else 0.
int16_t IsMonsterBesideParty(int16_t RelativeDirection);
// The monster standing on Cell; -1 for none, and for a cell off the grid (a hidden view entry is -1).
int16_t MonsterOnCell(int16_t Cell);
// Calls Visit for every monster on the cells of the four view lists, nearest first (at each
// distance ahead, left, right, behind), a monster seen in two lists twice. Each cell is read as it
// comes, so a visit sees what the visits before it changed.
template <class Visit>
void ForEachMonsterInView(Visit visit) {
  const EngineState& e = g.engine;
  for (size_t i = 0; i < e.ViewCells.size(); ++i) {
    for (const ViewList* list : {&e.ViewCells, &e.ViewCellsLeft, &e.ViewCellsRight, &e.ViewCellsBack}) {
      const int16_t monster = MonsterOnCell((*list)[i]);
      if (monster >= 0) visit(monster);
    }
  }
}
// The distance in whole cells (truncated) between the monster and the party.
int16_t MonsterDistanceToParty(int16_t Monster);
// The same distance from the party's cell to Cell before its whole-number step.
double CellDistanceToParty(int16_t Cell);
