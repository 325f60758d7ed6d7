// Do-nothing stand-ins for the rules procedures that are not built yet; each goes when its unit lands.
#include "rules/conditions.h"
#include "rules/monster_tick.h"
#include "rules/status_texts.h"

void UpdateMonsters() {}
void TickPartySpellTimers(int16_t) {}
void RestTick() {}
void ShowMemberHealthManaLine(int16_t) {}
