// Checked look-ups of item types, monsters, monster types and owning members.
#include "engine/record_lookup.h"

#include "world/world.h"

namespace {
// Turns item, monster and owner numbers into pointers to the global records, with nullptr for a
// number out of range. Find tests the index against both the list's upper index and its real size,
// so an upper index ahead of the storage cannot lead past the end.
template <class Vector>
auto Find(Vector& v, int16_t index, int upper) -> decltype(&v[0]) {
  if (index < 0 || index > upper || index >= static_cast<int>(v.size())) return nullptr;
  return &v[index];
}
}  // namespace

const ItemType* FindItemType(int16_t Item) {
  return Find(g.data.Items, Item, static_cast<int>(g.data.Items.size()) - 1);
}

const ItemType& ItemOf(int16_t Item) {
  // One shared empty record stands in for every bad number, so callers can read fields without a
  // null test.
  static const ItemType kNone;
  const ItemType* type = FindItemType(Item);
  return type != nullptr ? *type : kNone;
}

MonsterInstance* FindMonster(int16_t Monster) {
  return Find(g.level.Monsters, Monster, g.level.MonstersUpper);
}

const MonsterType* FindMonsterType(int16_t Type) {
  return Find(g.data.MonsterTypes, Type, static_cast<int>(g.data.MonsterTypes.size()) - 1);
}

PartyMember* MemberOwner(int16_t Owner) {
  // Monster owners (negative) and kLevelOwner both end here as nullptr.
  if (Owner < 0 || Owner >= kPartySize) return nullptr;
  return &g.party.Party[Owner];
}
