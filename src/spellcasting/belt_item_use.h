// Using items from a member's belt.
#pragma once

#include <cstdint>

void DrawItemUseAnimation();
// Uses the item in the active member's backpack window slot Slot (0 to 3).
void UseQuickSlotItem(int16_t Slot);
