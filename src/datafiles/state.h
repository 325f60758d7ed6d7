// The game data files' shared state: the level loaded, its spawn points, items falling to other
// levels and the open shop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datafiles/level_arrival.h"

struct DataState {
  std::string CurrentMapName;
  int32_t LevelEntryTick = 0;

  std::vector<SpawnPoint> SpawnPoints;
  int16_t SpawnPointsUpper = -1;
  std::vector<FallenItem> FallenItems;
  int16_t FallenItemsUpper = -1;

  int16_t ShopStockUpper = -1;
  int16_t ShopImage = -1;
  int16_t ShopSelection = -1;
};
