// The inventory screen.
#pragma once

void DrawInventoryBackground();
void DrawInventoryButtons();
void DrawInventoryCharacterSheet();
void DrawInventorySlotShading();
void DrawAttributePlusButtons();
void DrawEquippedItems();
void DrawInventoryHoverFrame();
void InventoryFrame();
