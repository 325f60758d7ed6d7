// The slots of the inventory screen, as HoveredSlot, the equipment rectangles and the hand's moves
// number them: the belt (the four window positions onto the backpack), then the eight body slots.
#pragma once

#include <array>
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

// Where an inventory slot lies: the top-left of its frame, shading and hot spot, its size (square),
// and the centre of its item's picture.
struct InventorySlotPlace {
  int16_t x, y;
  int16_t size;
  int16_t centreX, centreY;
};

// Belt 0 to 3, helm, necklace, armour, weapon, shield, ring 1, ring 2, boots.
inline constexpr std::array<InventorySlotPlace, kInventorySlots> kInventorySlotPlaces = {{
    {323, 319, 56, 350, 346},
    {381, 319, 56, 408, 346},
    {439, 319, 56, 466, 346},
    {497, 319, 56, 524, 346},
    {204, 46, 56, 231, 73},
    {124, 66, 56, 151, 93},
    {204, 140, 56, 231, 167},
    {124, 201, 56, 151, 228},
    {290, 201, 56, 317, 228},
    {155, 264, 25, 167, 276},
    {290, 264, 25, 302, 276},
    {205, 355, 56, 231, 382},
}};
