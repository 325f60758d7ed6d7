// Do-nothing stand-ins for the rules procedures that are not built yet; each goes when its unit lands.
#include "rules/live_monsters.h"
#include "rules/monster_damage.h"
#include "rules/monster_tick.h"

void UpdateMonsters() {}
void RollMonsterHealth() {}
void RemoveMonsterOnPartyCell() {}
void ActivateMonster(int16_t) {}
void UpdateMonsterViewFacing(int16_t) {}
int16_t IsMonsterBesideParty(int16_t) { return 0; }
void ParalyseMonster(int16_t, int32_t) {}
float DamageMonster(int16_t, float, int16_t, int16_t, int16_t, int16_t) { return 0; }
int16_t MonsterInFront(int16_t, int16_t) { return -1; }
