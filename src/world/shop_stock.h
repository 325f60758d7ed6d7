// One ware of the open shop.
#pragma once

#include <cstdint>

// ShopSelection numbers the member's backpack places from 0 and the shop's stock rows from here on.
constexpr int16_t FirstStockSelection = 15;

struct ShopStockEntry {
  int16_t Item = 0;
  int16_t Count = 0;  // an entry whose count falls below 1 is removed
};
