// The bonuses of worn items, written into the member record while the item is worn.
#pragma once

#include <cstdint>

// Apply -1 adds the bonus of Item to party slot Member; any other value takes it away again. An
// item without a bonus changes nothing.
void ApplyItemBonus(int16_t Item, int16_t Apply, int16_t Member);
