// The monster checks of the level readers.
#include "datafiles/monster_checks.h"

#include "datafiles/read_checks.h"

// Reads and checks the monster fields in file order, so the first bad value throws ReadError
// before a later one is read. The match of monsters with cells works on finished lists and needs
// both complete.
MonsterStanding ReadMonsterStanding(BinaryReader& in, size_t monsterTypes) {
  MonsterStanding m;
  m.Type = static_cast<uint8_t>(CheckedIndex(static_cast<int>(monsterTypes), in.U8()));
  m.Facing = static_cast<uint8_t>(CheckedQuarter(in.U8()));
  m.Cell = CheckedCell(in.I16());
  return m;
}

std::vector<int16_t> ReadMonsterItems(BinaryReader& in, size_t itemCount) {
  std::vector<int16_t> items(in.U8());
  for (int16_t& item : items) item = CheckedItem(in.I16(), itemCount);
  return items;
}

void CheckMonsterPlaces(const std::vector<uint8_t>& namedOnCell, const std::vector<int16_t>& monsterCells) {
  // Holds the cell that named each monster, -1 for none yet. The first loop refuses a second cell
  // for the same monster; the last one finds monsters still at -1.
  std::vector<int> namedBy(monsterCells.size(), -1);
  for (size_t c = 0; c < namedOnCell.size(); ++c) {
    if (namedOnCell[c] == 0) continue;
    const size_t m = static_cast<size_t>(
        CheckedIndex(static_cast<int>(monsterCells.size()), static_cast<int16_t>(namedOnCell[c] - 1)));
    if (static_cast<size_t>(monsterCells[m]) != c || namedBy[m] != -1)
      throw ReadError("a monster on the wrong cell");
    namedBy[m] = static_cast<int>(c);
  }
  for (const int c : namedBy) {
    if (c == -1) throw ReadError("a monster that no cell names");
  }
}
