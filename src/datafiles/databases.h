// The item, monster and spell databases: read-only files made outside the game.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/binary_io.h"
#include "world/item_type.h"
#include "world/monster_type.h"
#include "world/spell_record.h"

// The parsers throw ReadError on anything a damaged file can hold: a wrong name or header, a
// short file, a negative count, an item number or name out of range.
std::vector<ItemType> ReadItemDatabase(BinaryReader& in);
// itemCount: the size of the item table the carried items must index.
std::vector<MonsterType> ReadMonsterDatabase(BinaryReader& in, size_t itemCount);
std::array<SpellRecord, kSpellCount> ReadSpellDatabase(BinaryReader& in);

void LoadItemDatabase();
void LoadMonsterDatabase();
void LoadSpellDatabase();
