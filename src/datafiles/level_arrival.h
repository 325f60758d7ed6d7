// Level arrival: items that fell from another level, and the spawn points of the level in play.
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

// Puts the fallen items addressed to the level just loaded on their cells and drops them from the
// list.
void DeliverFallenItems();
// Registers a spawn point for a cell of kind 9 whose label (already read) names the monster type.
// Throws ReadError when the label names no monster type.
void AddSpawnPoint(int16_t cell);
