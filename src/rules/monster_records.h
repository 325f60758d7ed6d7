// Look-ups and clock readings that the monster and combat rules share.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/level_model.h"
#include "world/monster_instance.h"
#include "world/monster_type.h"

// The creature class that blessing harms: the blessed face and the blessed sword strike it more
// surely, the sword and the thrown draught of blessing hurt it more.
constexpr int16_t kCreatureClassUnholy = 4;

// True when Monster names a live monster of the level (0 to MonstersUpper).
bool IsMonster(int16_t Monster);
MonsterInstance& MonsterAt(int16_t Monster);
const MonsterType& TypeOf(const MonsterInstance& m);
MapCell& CellAt(int16_t Cell);

int32_t NowTick();
// Milliseconds from Then to now, negative when Then lies ahead (a monster's first action may be
// scheduled a little into the future).
int32_t TicksSince(int32_t Then);
// One of two floor quarters that depend on the party's facing: Near[facing] on a draw below one
// half, Far[facing] otherwise.
int16_t QuarterByFacing(const std::array<int16_t, 4>& Near, const std::array<int16_t, 4>& Far);

// Whether the level in play is Name (lower case), compared as the story compares level names.
bool OnLevel(std::string_view Name);
