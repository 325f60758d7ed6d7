// The records of the level in play: cells, their sides, wall objects, floor and alcove items, level
// sounds and the picture caches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/level_kinds.h"

constexpr int kMapColumns = 40;
constexpr int kMapCellCount = 1600;
// Whether Cell names one of the level's cells.
constexpr bool OnGrid(int32_t Cell) { return Cell >= 0 && Cell < kMapCellCount; }
// Position units per cell, for cell positions and the party's position alike.
constexpr int kUnitsPerCell = 15;

// An item lying on a cell floor, in one of the cell's four quarters.
struct FloorItem {
  int16_t Item = 0;
  int16_t Spot = 0;  // 0 north-west, 1 north-east, 2 south-west, 3 south-east
  int16_t OffsetX = 0;
  int16_t OffsetY = 0;
};

// An item in a wall alcove; the second field is never set but files carry it.
struct AlcoveItem {
  int16_t Item = 0;
  int16_t Unused = 0;
  int16_t OffsetX = 0;
  int16_t OffsetY = 0;
};

// A decoration, switch, lever, lock or door leaf on a wall face. Its frame is also its state.
struct WallObject {
  int16_t FrontX = 0;
  int16_t FrontY = 0;
  int16_t SideX = 0;
  int16_t SideY = 0;
  int16_t FrontHeight = 0;
  int16_t SideHeight = 0;
  int16_t Image = 0;
  int16_t SideImage = 0;
  int16_t Visible = 0;
  int16_t FrameCount = 0;
  int16_t FrontWidth = 0;
  int16_t SideWidth = 0;
  int16_t Mirrored = 0;
  int16_t Frame = 0;
  int16_t Kind = 0;
  // One sound name per frame, played when the object is set to that frame (empty: none).
  std::vector<std::string> FrameTexts;
};

// One side of a cell (0 north, 1 south, 2 east, 3 west). Lists are read up to their ...Last
// field only, which may lag behind the storage.
struct CellSide {
  int16_t Wall = 0;
  int16_t Kind = 0;
  std::vector<WallObject> WallObjects;
  int16_t WallObjectLast = 0;
  int16_t WallImage = 0;
  int16_t WallImageSide = 0;
  std::vector<AlcoveItem> AlcoveItems;
  int16_t AlcoveItemLast = 0;
};

struct MapCell {
  int16_t X = 0;
  int16_t Y = 0;
  CellSide Sides[4];
  int16_t Kind = 0;
  uint8_t MarkerRed = 0;
  uint8_t MarkerGreen = 0;
  uint8_t MarkerBlue = 0;
  std::string Label;
  int16_t Exists = 0;
  int16_t HasScenery = 0;
  int16_t SceneryImage = 0;
  int16_t SceneryX = 0;
  int16_t SceneryY = 0;
  int16_t SceneryVisible = 0;
  int16_t SceneryMirrors = 0;
  int16_t SceneryFrameCount = 0;
  int16_t SceneryWidth = 0;
  int16_t SceneryFrame = 0;
  int16_t SceneryHeight = 0;
  int16_t SceneryNearOffsetY = 0;
  int16_t Explored = 0;
  std::vector<FloorItem> FloorItems;
  int16_t FloorItemLast = 0;
  int16_t MonsterIndex = 0;
};

// A sound source of the level: level-wide, or bound to a cell.
struct LevelSound {
  std::string Name;            // file name under the sound folder, extension included
  int16_t Mode = kSoundLoops;  // kSoundLoops, kSoundRare or kSoundFrequent (world/level_kinds.h)
  int16_t Cell = 0;
  int16_t Handle = 0;  // -1 while not loaded
};

// One loaded level picture. Caches are searched by exact, case-sensitive name, and each ends with
// one spare entry (empty name, handle 0).
struct ImageCacheEntry {
  std::string Name;
  int16_t Handle = 0;
};

// Wall object Object of side Side of Cell in the level in play; null when the cell, the side or the
// object is out of range, the object lying past the side's WallObjectLast too.
WallObject* WallObjectAt(int16_t Cell, int16_t Side, int16_t Object);

// Gives every cell its grid position and the "none" marks; run once at start-up.
void InitMapCells();
// Empties one cell before a level is read into it. The position, the label and the scenery fields
// the level reader always rewrites keep their values.
void ResetMapCell(int16_t cell);
