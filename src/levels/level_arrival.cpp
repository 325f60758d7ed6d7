// Delivering fallen items to their level.
#include "levels/level_arrival.h"

#include "core/upper_list.h"
#include "rules/floor_items.h"
#include "world/world.h"

// Removal copies the last entry into the freed place, so the entry moved there is looked at
// next. Only as many items are delivered as the list held at the start: an item that lands on a
// pit leading back into this very level waits for the next visit instead of falling for ever.
void DeliverFallenItems() {
  DataState& d = g.data;
  if (d.FallenItemsUpper == -1) return;
  const int last = d.FallenItemsUpper;
  int deliveries = 0;
  for (int i = 0; i <= last; ++i) {
    if (d.FallenItems[static_cast<size_t>(i)].TargetMap == d.CurrentMapName && deliveries <= last) {
      FallenItem fallen = d.FallenItems[static_cast<size_t>(i)];
      ++deliveries;
      DropItemOnFloor(fallen.TargetCell, fallen.Spot, fallen.Item, 0);
      RemoveFromUpperList(d.FallenItems, d.FallenItemsUpper, static_cast<int16_t>(i));
      --i;
    }
    if (i >= d.FallenItemsUpper) break;
  }
}
