// The inventory screen.
#pragma once

#include <array>
#include <cstdint>

#include "screens/screen.h"
#include "screens/screen_buttons.h"
#include "world/inventory_slots.h"
#include "world/skills.h"

// The skills' plus buttons, by skill (a row's id is its skill), one below the other: where the
// pointer finds each and where its plus is drawn. Their hit rectangles go to SmallButtonRects, under
// their ids.
extern const std::array<ScreenButton, kSkills> kSkillPlusButtons;
void SetSkillPlusRects();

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
// The belt arrows' command, in the inventory and the shop: the window turned, with the page sound.
CommandEnding TurnBeltByButton(int16_t Step);
// One frame of the screen, drawn in its order.
void InventoryFrame();

// The inventory as the table of screen modes collects it.
extern const Screen kInventoryScreen;
