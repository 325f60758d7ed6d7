// The hand, the body slots and the backpack: moving items with the mouse hand, the slot rules,
// items given by the story, coins, random item groups and variants, and the shop's trade slots.
#pragma once

#include <cstdint>

#include "world/party_member.h"

// A click on inventory slot 0 to 11 (rules/inventory_slots.h) of the active member: the belt shows
// its backpack window, the others are its body slots.
void ClickCharacterSlot(int16_t Slot);
// Puts the hand's item into SlotRef and its former content into the hand. Slot is the inventory
// slot (above 3 a body slot, whose bonuses follow); Mode 1 for the shield slot, else 0.
void SwapHandWithSlot(int16_t& SlotRef, int16_t Slot, int16_t Mode);
// Takes the item of SlotRef into the empty hand; nothing for an empty slot.
void TakeSlotIntoHand(int16_t& SlotRef);
// The hand holds no item and shows the cursor picture again.
void EmptyHand();
// A story event gives the party Item: groups and variants are resolved and coins become gold.
void GiveItemToHand(int16_t Item);

// The backpack slot that window position 0 to 3 of the belt shows: BackpackScroll + position,
// wrapping past 14.
int16_t BackpackSlotOfWindow(int16_t member, int16_t position);
// The member's field of body slot `slot` (any number that is not a body slot gives the boots).
int16_t& BodySlot(PartyMember& m, int16_t slot);
// Whether body slot `slot` takes items of class c.
bool SlotTakesClass(int16_t slot, int16_t c);
// Whether the character of that face refuses items of class c in body slot `slot` whatever its
// skills (the inventory shades no body slot for them).
bool FaceRefusesClass(int16_t slot, int16_t c, int16_t face);

// Packs the backpack towards slot 0 in order and shows it from slot 0.
void CompactBackpack(int16_t Member);
// -1 when none of the member's 15 backpack slots is free, else 0.
int16_t IsBackpackFull(int16_t Member);
// Puts Item into the first free backpack slot of Member, else of the other members in slot order;
// -1 when it found a place, 0 when every backpack is full.
int16_t StowInPartyBackpacks(int16_t Member, int16_t Item);

// A click on trade slot 0 to 7 of the shop screen: 0 to 3 the backpack window, 4 to 7 the stock
// rows shown. Selects the item, or clears the selection when it was selected already.
void SelectTradeSlot(int16_t Slot);

// The party finds Min to Max - 1 coins; the find is told in Colour.
void FindCoins(int16_t Min, int16_t Max, int32_t Colour);
// One of the ten candidates of a random item group (may be -1 or another group).
int16_t PickFromItemGroup(int16_t Item);
// One of the four variants of an item: Item x 4 - 102 plus 0 to 3.
int16_t PickItemVariant(int16_t Item);
