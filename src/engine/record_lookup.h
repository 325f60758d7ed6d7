// Checked look-ups of the records that projectiles and the view name by number.
#pragma once

#include <cstdint>

#include "world/item_type.h"
#include "world/monster_instance.h"
#include "world/monster_type.h"
#include "world/party_member.h"

// nullptr when the number names no record; such an item or monster is left out of what is drawn.
const ItemType* FindItemType(int16_t Item);
MonsterInstance* FindMonster(int16_t Monster);
// The item type of Item; a number outside the table (from a damaged or inconsistent state) reads as
// an empty type: no class, no price, no bonuses.
const ItemType& ItemOf(int16_t Item);
const MonsterType* FindMonsterType(int16_t Type);
// The party member owning a projectile: owners 0 to 3 are members, the rest are not.
PartyMember* MemberOwner(int16_t Owner);
