// The slots of the inventory screen, as HoveredSlot, the equipment rectangles and the hand's moves
// number them: the belt (the four window positions onto the backpack), then the eight body slots.
#pragma once

#include <cstdint>

constexpr int16_t kBeltSlots = 4;  // slots 0 to 3
constexpr int16_t kSlotHelm = 4;
constexpr int16_t kSlotNecklace = 5;
constexpr int16_t kSlotArmour = 6;
constexpr int16_t kSlotWeapon = 7;
constexpr int16_t kSlotShield = 8;
constexpr int16_t kSlotRing1 = 9;
constexpr int16_t kSlotRing2 = 10;
constexpr int16_t kSlotBoots = 11;

constexpr int16_t kFirstBodySlot = kSlotHelm;
constexpr int16_t kInventorySlots = kSlotBoots + 1;
constexpr int16_t kBodySlots = kInventorySlots - kFirstBodySlot;
