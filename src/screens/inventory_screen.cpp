// The inventory screen's frame.
#include "screens/inventory_screen.h"

#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"
#include "shell/world.h"
#include "spellcasting/belt_item_use.h"

void InventoryFrame() {
  DrawFramePicture();
  DrawMoveButtonsIdle();
  DrawSideButtons();
  DrawInventoryBackground();
  DrawInventoryButtons();
  DrawInventoryCharacterSheet();
  DrawInventorySlotShading();
  DrawAttributePlusButtons();
  DrawEquippedItems();
  DrawInventoryHoverFrame();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  if (g.spells.ItemUsePending != 0) DrawItemUseAnimation();
}
