// The checks a monster passes in both level readers, the level file's and the level state's: the
// fields both give in the same order and the items it carries; and the level file's agreement of its
// monsters with its cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/binary_io.h"

struct MonsterStanding {
  uint8_t Type = 0;
  uint8_t Facing = 0;
  int16_t Cell = 0;
};

// The monster's type (an entry of the monster table), its facing (0 to 3) and its cell (on the grid).
MonsterStanding ReadMonsterStanding(BinaryReader& in, size_t monsterTypes);

// A count byte and as many item numbers, each an entry of the item table.
std::vector<int16_t> ReadMonsterItems(BinaryReader& in, size_t itemCount);

// A monster stands on a cell only through the cell's monster number, so the two must agree both
// ways: every number a cell gives names a monster on that cell, and every monster is named once.
// NamedOnCell holds each cell's monster number (index + 1, 0 none; 0 for a cell the file leaves
// out), MonsterCells each monster's cell.
void CheckMonsterPlaces(const std::vector<uint8_t>& namedOnCell, const std::vector<int16_t>& monsterCells);
