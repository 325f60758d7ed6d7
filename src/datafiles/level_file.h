// The level file: the level-wide header, the 1600 cells with their sides, wall objects, scenery
// and items, and the monsters placed on the level. Made outside the game and only ever read.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "world/level_model.h"

struct LevelOverlay {
  int16_t Present = 0;  // -1: the fields below were in the file
  std::string Picture;
  int16_t X = 0;
  int16_t Y = 0;
};

struct LevelScenery {
  int16_t X = 0;
  int16_t Y = 0;
  uint8_t FrameCount = 0;
  int16_t Width = 0;
  int16_t Height = 0;
  uint8_t Frame = 0;
  int16_t NearOffsetY = 0;
  int16_t Animated = 0;
  int16_t Opaque = 0;
  int16_t Visible = 0;
  int16_t Mirrors = 0;
  std::string Picture;
};

// How a wall object's pictures are loaded; the level keeps one per wall object, in file order.
struct LevelObjectPictures {
  int16_t Animated = 0;
  int16_t HasSidePicture = 0;
  int16_t SameSidePicture = 0;
  std::string Picture;
};

struct LevelSide {
  int16_t Wall = 0;
  uint8_t Kind = 0;
  std::string WallPicture;
  std::vector<WallObject> Objects;      // without their picture handles
  std::vector<AlcoveItem> AlcoveItems;  // the item numbers of the file
};

struct LevelCell {
  int16_t Exists = 0;  // any value but -1 ends the record
  uint8_t Kind = 0;
  uint8_t MonsterNumber = 0;  // monster index + 1; 0 none
  uint8_t MarkerRed = 0, MarkerGreen = 0, MarkerBlue = 0;
  std::string Label;
  std::string SoundName;  // empty: no cell sound
  uint8_t SoundMode = 0;
  int16_t HasScenery = 0;
  LevelScenery Scenery;
  std::vector<FloorItem> FloorItems;  // the item numbers and spots of the file
  std::array<LevelSide, 4> Sides;
};

struct LevelMonster {
  uint8_t Type = 0;
  uint8_t Facing = 0;
  int16_t Cell = 0;
  int16_t RangedShots = 0;
  std::vector<int16_t> CarriedItems;
};

struct LevelFile {
  std::string Title;
  std::string Music;  // first character "0": the level has no music
  std::vector<LevelSound> AmbientSounds;
  std::string Backdrop;
  uint8_t ColourRed = 0, ColourGreen = 0, ColourBlue = 0;
  int16_t WakeAllMonsters = 0;
  int16_t SpecialFlag = 0;
  uint8_t MonsterLimit = 0;
  uint8_t MonsterInterval = 0;
  LevelOverlay Overlay1;
  LevelOverlay Overlay2;
  std::vector<LevelCell> Cells;  // always 1600
  std::vector<LevelObjectPictures> ObjectPictures;
  std::vector<LevelMonster> Monsters;
};

// The counts of the tables that numbers in the level file index.
struct LevelTableSizes {
  size_t Items = 0;
  size_t MonsterTypes = 0;
};

// Parses the level file of the level called name. Throws ReadError on a wrong stored name, header
// or check value, a short file, a name with a folder in it, an index or cell out of range, a
// wall object without frames, or a monster that its cell does not name.
LevelFile ParseLevelFile(BinaryReader& in, const std::string& name, const LevelTableSizes& sizes);

// The level's cells as far as a level state file is read against them: each side's wall objects,
// whose number and frames the state file does not store, and which cells exist with the monster
// number each gives, which a cell the state leaves out keeps.
std::vector<MapCell> WallObjectCells(const LevelFile& level);

// "\data\maps\" + name + ".qxe", where the level called name is stored.
std::string LevelGamePath(const std::string& name);

// The level called name, parsed from its file in the data folder. Throws ReadError when the file is
// missing or damaged, or the name has a folder in it.
LevelFile ParseLevelInDataFolder(const std::string& name, const LevelTableSizes& sizes);

// Those cells of the level called name, from its file in the data folder. Throws ReadError when the
// file is missing or damaged.
std::vector<MapCell> ReadWallObjectCells(const std::string& name, const LevelTableSizes& sizes);
