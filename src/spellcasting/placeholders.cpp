// Do-nothing stand-ins for the casting procedures that are not built yet; each goes when its unit lands.
#include "spellcasting/belt_item_use.h"
#include "spellcasting/casting.h"
#include "spellcasting/spell_animation.h"

void DrawItemUseAnimation() {}
void DrawSpellEffectFrame(int16_t) {}
void CastSpell(int16_t, int16_t) {}
int16_t RejectSpellTarget(int16_t) { return 0; }
void UseQuickSlotItem(int16_t) {}
