// Look-ups and clock readings that the monster and combat rules share.
#include "rules/monster_records.h"

#include "core/byte_text.h"
#include "core/numeric.h"
#include "platform/platform.h"
#include "world/world.h"

// Wraps the global level, type and map arrays in short look-ups that index without a range check,
// so a caller with a doubtful monster index has to ask IsMonster first.
bool IsMonster(int16_t Monster) { return Monster >= 0 && Monster <= g.level.MonstersUpper; }

MonsterInstance& MonsterAt(int16_t Monster) { return g.level.Monsters[static_cast<size_t>(Monster)]; }

const MonsterType& TypeOf(const MonsterInstance& m) {
  return g.data.MonsterTypes[static_cast<size_t>(m.Type)];
}

MapCell& CellAt(int16_t Cell) { return g.shell.MapCells[static_cast<size_t>(Cell)]; }

int32_t NowTick() { return platform().Time->GetTickCount(); }

int32_t TicksSince(int32_t Then) { return static_cast<int32_t>(TickDiff(NowTick(), Then)); }

int16_t QuarterByFacing(const std::array<int16_t, 4>& Near, const std::array<int16_t, 4>& Far) {
  // The mask keeps the index within 0 to 3, the size of both arrays.
  const size_t facing = static_cast<size_t>(g.engine.PartyFacing & 3);
  return Rnd() < 0.5f ? Near[facing] : Far[facing];
}

// Only the level's own name is lowered, so a Name with capitals never matches.
bool OnLevel(std::string_view Name) { return AsciiLower(g.data.CurrentMapName) == Name; }
