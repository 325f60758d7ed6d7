// One entry of the item table: an item type as the item database gives it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ItemType {
  int16_t Class = 0;  // 33 a random item group, 31 coins, 18 a key, ...
  int16_t Price = 0;  // -1: cannot be sold
  std::string Name;
  int16_t Width = 0;
  int16_t Height = 0;
  std::array<int16_t, 10> Param{};
  int16_t ViewSpriteX = 0;
  int16_t ViewSpriteY = 0;
  int16_t Sheet = 0;  // 1 to 8: the item picture sheet
  int16_t SheetX = 0;
  int16_t SheetY = 0;
};
