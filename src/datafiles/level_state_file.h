// The level state file: the changeable part of one level, written to the temp folder when the
// party leaves the level (and when the game is saved) and laid over the level file at the next
// visit.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "world/animation.h"
#include "world/level_model.h"
#include "world/monster_instance.h"
#include "world/story_records.h"

struct LevelStateObject {
  int16_t Visible = 0;
  uint8_t Frame = 0;
  int16_t Kind = 0;
};

struct LevelStateSide {
  int16_t Wall = 0;
  uint8_t Kind = 0;
  std::vector<LevelStateObject> Objects;  // as many as the level file gives the side
  std::vector<AlcoveItem> AlcoveItems;
};

struct LevelStateCell {
  int16_t Present = 0;  // any value but -1: nothing else of the cell is stored
  int16_t Explored = 0;
  uint8_t Kind = 0;
  int16_t SceneryVisible = 0;
  uint8_t SceneryFrame = 0;
  uint8_t MonsterNumber = 0;  // monster index + 1
  std::vector<FloorItem> FloorItems;
  std::array<LevelStateSide, 4> Sides;
};

struct LevelStateMonster {
  int16_t PictureHandle = 0;  // replaced by the type's handle on reading
  uint8_t Type = 0;
  uint8_t Facing = 0;
  int16_t Cell = 0;
  int16_t Ammo = 0;
  int16_t HasStolen = 0;
  int32_t RegenTick = 0;
  int32_t SinceLastAction = 0;
  float Health = 0;
  float MaxHealth = 0;
  int16_t Mirrored = 0;
  int16_t Active = 0;
  int16_t Spellbound = 0;
  std::vector<int16_t> Loot;
};

struct LevelStateFile {
  std::vector<LevelStateCell> Cells;  // always 1600
  std::vector<Animation> Animations;
  std::vector<PendingDoorClose> PendingDoorCloses;
  int16_t MarkerBound = 0;
  std::vector<int16_t> MarkerCells;  // MarkerBound + 1 entries when MarkerBound > 0
  std::vector<LevelStateMonster> Monsters;
};

struct LevelStateTables {
  size_t Items = 0;
  size_t MonsterTypes = 0;
};

// Parses the state file of the level called name against the level in memory (its cells give the
// number of wall objects of each side, which the file does not store, and the monster number of each
// cell that exists, which a cell the file leaves out keeps). Throws ReadError on a wrong stored name
// or header, a short file, or a cell, index or item number out of range, a monster number of a cell
// the file leaves out included.
LevelStateFile ParseLevelStateFile(BinaryReader& in, const std::string& name,
                                   const std::vector<MapCell>& cells, const LevelStateTables& tables);

// The checks the reader makes on a running animation (one of the three modes) and a pending door
// close against the level's cells (a wall object's index within its side); both throw ReadError. A saved
// game's copies of these lists are held to the same checks.
void CheckAnimation(const Animation& a, const std::vector<MapCell>& cells);
void CheckPendingDoorClose(const PendingDoorClose& p, const std::vector<MapCell>& cells);

// The level whose state file is called fileName ("_mapa6.qxm" gives "mapa6"); "" when the name is
// not the state file name of any level.
std::string LevelOfStateFile(const std::string& fileName);

// The bytes SaveMapState writes for the level in play; throws OverflowError when a value does not
// fit the width it is stored in.
std::vector<uint8_t> BuildLevelStateFile();

// Writes the state of the level in play into data/temp; throws WriteError when the file cannot be
// written, OverflowError when a value does not fit, so a caller that can go on decides what follows.
void WriteMapState();
// The same under the damaged-file rule: a failure ends the game with its message.
void SaveMapState();
void LoadMapState();
