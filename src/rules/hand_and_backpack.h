// The hand, the body slots and the backpack, and the random choice of items.
#pragma once

#include <cstdint>

// One of the ten candidates of a random item group (may be -1 or another group).
int16_t PickFromItemGroup(int16_t Item);
// One of the four variants of an item.
int16_t PickItemVariant(int16_t Item);
