// The inventory screen.
#pragma once

#include <array>
#include <cstdint>

#include "rules/inventory_slots.h"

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

// The skills' plus buttons, one below the other in skill order, each a square of kPlusButtonSize.
constexpr int16_t kPlusButtonX = 573;
constexpr int16_t kPlusButtonTop = 231;
constexpr int16_t kPlusButtonStep = 27;
constexpr int16_t kPlusButtonSize = 25;

void DrawInventoryBackground();
void DrawInventoryButtons();
void DrawInventoryCharacterSheet();
void DrawInventorySlotShading();
void DrawAttributePlusButtons();
void DrawEquippedItems();
void DrawInventoryHoverFrame();

// -1 when Member may open the magic book: it has magic skill and is not the character who never
// casts; else 0.
int16_t MemberUsesMagic(int16_t Member);
// The inventory's back button: play again with the world clock running, unless a belt item is being
// used.
void CloseInventoryScreen();
// Turns the active member's belt window one backpack slot back (Step -1) or forward (1), wrapping
// round the 15 slots; the arrow buttons of the inventory and the shop and the keys all turn it by
// this, and only the buttons sound.
void TurnBackpackWindow(int16_t Step);
// One frame of the screen, drawn in its order.
void InventoryFrame();
