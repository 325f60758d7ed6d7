// The records of level arrival: an item that fell to another level, and a spawn point of the level
// in play.
#pragma once

#include <cstdint>
#include <string>

struct FallenItem {
  int16_t Item = 0;
  int16_t TargetCell = 0;
  int16_t Spot = 0;
  std::string TargetMap;
};

struct SpawnPoint {
  int16_t MonsterType = 0;
  int16_t Cell = 0;
};
