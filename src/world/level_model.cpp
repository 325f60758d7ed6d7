// Building and emptying the cells of the level model.
#include "world/level_model.h"

#include "world/level_kinds.h"
#include "world/world.h"

// Finds wall objects in g.shell.MapCells and puts cells into their empty state. InitMapCells gives
// the cells their positions, which ResetMapCell leaves alone when it empties one. Both write -1
// for an empty list or an absent picture, since 0 is a valid first index.
WallObject* WallObjectAt(int16_t Cell, int16_t Side, int16_t Object) {
  if (!OnGrid(Cell) || Side < 0 || Side > 3) return nullptr;
  CellSide& s = g.shell.MapCells[Cell].Sides[Side];
  // A default side has WallObjectLast 0 with no objects stored, so the vector's size is tested
  // too.
  if (Object < 0 || Object > s.WallObjectLast || Object >= static_cast<int>(s.WallObjects.size()))
    return nullptr;
  return &s.WallObjects[Object];
}

void InitMapCells() {
  int16_t x = 0, y = 0;
  for (MapCell& cell : g.shell.MapCells) {
    cell.X = x;
    cell.Y = y;
    cell.SceneryImage = -1;
    cell.FloorItemLast = -1;
    cell.MonsterIndex = -1;
    for (CellSide& side : cell.Sides) {
      side.WallObjectLast = -1;
      side.WallImage = -1;
      side.WallImageSide = -1;
      side.AlcoveItemLast = -1;
    }
    // Cells run row by row, x wrapping at 600: cell 41 gets (15, 15).
    x += kUnitsPerCell;
    if (x == kMapColumns * kUnitsPerCell) {
      x = 0;
      y += kUnitsPerCell;
    }
  }
}

void ResetMapCell(int16_t cell) {
  MapCell& c = g.shell.MapCells[cell];
  c.MarkerGreen = 0;
  c.MarkerRed = 0;
  c.MarkerBlue = 0;
  c.Exists = 0;
  c.Explored = 0;
  c.Kind = kCellFloor;
  c.MonsterIndex = -1;
  c.FloorItemLast = -1;
  c.FloorItems.clear();
  for (CellSide& side : c.Sides) {
    side.WallObjects.clear();
    side.Wall = 0;
    side.WallObjectLast = -1;
    side.WallImage = -1;
    side.WallImageSide = -1;
    side.Kind = kSidePlain;
    side.AlcoveItemLast = -1;
    side.AlcoveItems.clear();
  }
  // Scenery is cleared only where HasScenery is -1; other values leave its fields untouched.
  if (c.HasScenery == -1) {
    c.HasScenery = 0;
    c.SceneryImage = -1;
    c.SceneryFrameCount = 0;
    c.SceneryWidth = 0;
    c.SceneryFrame = 0;
    c.SceneryX = 0;
    c.SceneryY = 0;
  }
}
