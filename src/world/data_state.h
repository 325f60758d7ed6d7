// The game data files' shared state: the databases and the string table, the level loaded with
// its header values, its spawn points, items falling to other levels and the open shop.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/arrival_records.h"
#include "world/item_type.h"
#include "world/monster_type.h"
#include "world/shop_stock.h"
#include "world/spell_record.h"

// The databases and the texts that start-up loads once and every game keeps.
struct DataResources {
  std::vector<ItemType> Items;
  std::vector<MonsterType> MonsterTypes;
  int16_t MonsterTypesUpper = -1;
  // Text n of the game; entry 0 is the damaged-file message.
  std::vector<std::string> StringTable;
};

// The data files' game state, beside their resources. The spell database is read anew for each
// new game.
struct DataState : DataResources {
  std::array<SpellRecord, kSpellCount> Spells{};

  // The level in play and the values of its file header.
  std::string CurrentMapName;
  std::string MapTitle;
  uint8_t MapColourRed = 0;
  uint8_t MapColourGreen = 0;
  uint8_t MapColourBlue = 0;
  int16_t MapWakeAllMonsters = 0;
  int16_t MapSpecialFlag = 0;
  int16_t MapMonsterParam = 0;
  int32_t MapMonsterInterval = 0;
  int32_t LevelEntryTick = 0;

  std::vector<SpawnPoint> SpawnPoints;
  int16_t SpawnPointsUpper = -1;
  // Game-wide: items waiting for their level to be loaded.
  std::vector<FallenItem> FallenItems;
  int16_t FallenItemsUpper = -1;

  // The picture of the scene on show: a dialogue's, a script's or the maker's logo (-1 none).
  int16_t SceneImage = -1;

  // The open shop (one at a time).
  std::string ShopName;
  int16_t ShopImage = -1;
  int16_t ShopAlertness = 0;
  int16_t ShopMarkup = 0;
  std::vector<ShopStockEntry> ShopStock;
  int16_t ShopStockUpper = -1;
  int16_t ShopScroll = 0;
  // -1 nothing; 0 to 14 the active member's backpack slot; from FirstStockSelection on the stock
  // entry ShopSelection - FirstStockSelection.
  int16_t ShopSelection = -1;

  // Back to the values a new game starts from; the level change empties the level's lists; the
  // world clock, resumed, moves the running ticks on by the frozen span.
  void ResetForNewGame();
  void ClearLevel();
  void ShiftTicks(int32_t span);
};
