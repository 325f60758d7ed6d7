// Do-nothing stand-ins for the rules procedures that are not built yet; each goes when its unit lands.
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/live_monsters.h"
#include "rules/monster_tick.h"

void UpdateMonsters() {}
int16_t DropItemOnFloor(int16_t, int16_t, int16_t, int16_t) { return 0; }
void PurgeRemovedItems(int16_t, int16_t, int16_t) {}
void LandFlyingItems() {}
int16_t PickFromItemGroup(int16_t) { return -1; }
int16_t PickItemVariant(int16_t Item) { return Item; }
void RollMonsterHealth() {}
void RemoveMonsterOnPartyCell() {}
void ActivateMonster(int16_t) {}
