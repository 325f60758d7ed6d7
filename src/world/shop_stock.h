// One ware of the open shop.
#pragma once

#include <cstdint>

struct ShopStockEntry {
  int16_t Item = 0;
  int16_t Count = 0;  // an entry whose count falls below 1 is removed
};
