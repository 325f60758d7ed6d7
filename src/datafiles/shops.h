// Shops: the read-only shop file with the starting stock, and the shop state file that keeps a
// shop's markup, alertness and stock in the temp folder for the rest of the game.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "world/shop_stock.h"

struct ShopValues {
  std::string Picture;  // only in the shop file
  int16_t Markup = 0;
  int16_t Alertness = 0;
  std::vector<ShopStockEntry> Stock;
};

// Parsers of the two files for the shop called name; they throw ReadError on a wrong stored name
// or header, a short file, a negative count or an item number outside the item table.
ShopValues ReadShopFile(BinaryReader& in, const std::string& name, size_t itemCount);
ShopValues ReadShopStateFile(BinaryReader& in, const std::string& name, size_t itemCount);

void LoadShop(const std::string& Name);
void LoadShopState(const std::string& Name);
void SaveShopState(const std::string& Name);
// As SaveShopState, but throws WriteError (or OverflowError) to its caller instead of ending.
void WriteShopState(const std::string& Name);
