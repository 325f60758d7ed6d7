// Do-nothing stand-ins for the rules procedures that are not built yet; each goes when its unit lands.
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/live_monsters.h"
#include "rules/monster_damage.h"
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
void UpdateMonsterViewFacing(int16_t) {}
int16_t IsMonsterBesideParty(int16_t) { return 0; }
void ParalyseMonster(int16_t, int32_t) {}
float DamageMonster(int16_t, float, int16_t, int16_t, int16_t, int16_t) { return 0; }
int16_t LandFlyingObject(int16_t) { return -1; }
int16_t ChooseLandingSpot(int16_t, int16_t) { return 0; }
