// Do-nothing stand-ins for the casting procedures that are not built yet; each goes when its unit lands.
#include "spellcasting/belt_item_use.h"

void DrawItemUseAnimation() {}
void UseQuickSlotItem(int16_t) {}
