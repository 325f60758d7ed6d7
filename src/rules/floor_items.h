// Floor, alcove and falling items: putting items down and picking them up in the four quarters of
// a cell floor, alcoves, thrown items at the edge of their cell, and items falling to other levels.
#pragma once

#include <cstdint>

// A click on hand zone Spot of the view: 0 throws the hand's item ahead, 1 and 2 the near-left and
// near-right quarters of the cell ahead, 3 and 4 the far-left and far-right quarters of the
// party's own cell (drop the hand's item, or pick up with an empty hand).
void ClickViewSpot(int16_t Spot);
// Member throws Item ahead from the party's cell: the spell thrower as a death missile whose power
// grows with the member's thievery, anything else as its class flies.
void ThrowAhead(int16_t Member, int16_t Item);
// -1 when the item was placed (or sent down a pit), 0 when the cell refused it.
int16_t DropItemOnFloor(int16_t Cell, int16_t Spot, int16_t Item, int16_t AllowKind4);
// The last place for an item the story gives when the hand and every backpack are full: the first
// floor quarter of the party's cell, as a drop that may use a door mark. Where the cell refuses
// floor items (a chasm, no floor under the party) the item lies there all the same, so that it is
// never lost; only a list already as long as a level can save stays refused.
void PutDownOnPartyCell(int16_t Item);
// Takes the item on top of quarter Spot of Cell: into the hand, or as gold for coins.
void PickUpFloorItem(int16_t Cell, int16_t Spot);
// Puts Item into the alcove of side Side of Cell.
void PutItemInAlcove(int16_t Cell, int16_t Side, int16_t Item);
// Takes the last item of the alcove on side Side of the party's cell into the empty hand.
void TakeItemFromAlcove(int16_t Side);
// An empty hand takes the last item of the alcove on Side of the party's cell; a full hand puts
// its item there.
void SwapItemWithAlcove(int16_t Side);
// -1 when the pit of Cell names another level and Item was queued to land there, else 0.
int16_t QueueFallingItem(int16_t Cell, int16_t Spot, int16_t Item);
// Removes every -1 entry: ListKind 0 the alcove of side Side of cell Index, 1 the floor of cell
// Index, 2 the carried items of monster Index.
void PurgeRemovedItems(int16_t ListKind, int16_t Index, int16_t Side);
// Lands every thrown item still flying and empties the projectile list.
void LandFlyingItems();
// What a flying object does at the edge of its cell: 0 it crossed into the next cell, -1 it came
// to rest (a thrown item then lies on a floor).
int16_t LandFlyingObject(int16_t Object);
// The floor quarter where the item of flying object Object comes down: in the half it flew towards
// with FarHalf -1, in the half it came from otherwise.
int16_t ChooseLandingSpot(int16_t Object, int16_t FarHalf);
