// The automap's painters: the symbols of special cells and sides, and the marker blocks with the
// rectangles the pointer is tested against.
#include "screens/automap.h"

#include <vector>

#include "core/numeric.h"
#include "engine/directions.h"
#include "platform/platform.h"
#include "screens/notice_line.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace {

// Paints the automap's symbols and keeps the rectangles of its marked cells. The cell and side
// painters pick a source x on the mark sheet from a cell's or side's kind, add the automap's
// offset and end in DrawAutomapSymbolOnSide, save for door bars and marker blocks, which are a
// stretched dot. Markers go through three steps: BuildAutomapMarkers lists rectangles in map
// pixels, UpdateAutomapMarkerRects shifts copies of them to the screen, and ShowAutomapLabel works
// back from a map rectangle to its cell. The update has to follow each rebuild and each change of
// the offset.
constexpr int16_t kSymbolSize = 20;
// Symbols reach 3 pixels left of and above the 15-pixel cell they mark.
constexpr int16_t kSymbolMargin = 3;
// Radians, just short of half of pi.
constexpr float kQuarterTurn = 1.57f;

int16_t SymbolSheet() { return g.shell.GuiImages[kGuiMapMarks]; }
int16_t Dot() { return g.shell.GuiImages[kGuiDot]; }

int16_t ScreenX(const MapCell& c) { return static_cast<int16_t>(c.X + g.screens.AutomapOffsetX); }
int16_t ScreenY(const MapCell& c) { return static_cast<int16_t>(c.Y + g.screens.AutomapOffsetY); }

void DrawSymbol(int16_t srcX, int16_t x, int16_t y) {
  DrawAutomapSymbolOnSide(srcX, x, y, kNorth, g.shell.NeutralTint);
}

// A bar across the passage of a door cell: vertical between walls north and south, else
// horizontal between walls east and west, else none.
void DrawDoorBar(const MapCell& c, int16_t x, int16_t y) {
  const int32_t colour = Gfx().MakeColourRgb(65, 46, 5);
  // A wall that stands is stored as -1, so any other value counts as open here. North and south
  // are tested first, so a cell walled on all four sides gets the vertical bar.
  const auto walled = [&](int16_t side) { return c.Sides[side].Wall == -1; };
  if (walled(kNorth) && walled(kSouth)) {
    Gfx().DrawImage(Dot(), static_cast<int16_t>(x + 6), y, 2, 15, colour);
  } else if (walled(kEast) && walled(kWest)) {
    Gfx().DrawImage(Dot(), x, static_cast<int16_t>(y + 6), 15, 2, colour);
  }
}

void DrawMarkerBlock(const MapCell& c, int16_t x, int16_t y) {
  const int32_t colour = Gfx().MakeColourRgb(c.MarkerRed, c.MarkerGreen, c.MarkerBlue);
  // Starting one pixel in with a size of 14 leaves the cell's top row and left column bare, which
  // keeps neighbouring blocks apart.
  Gfx().DrawImage(Dot(), static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1), 14, 14, colour);
}

// The symbol of a side kind; -1 for the kinds that have none.
int16_t SideSymbol(int16_t kind) {
  switch (kind) {
    case kSideAlcove:
      return 20;
    case kSideMapSymbolThird:
      return 40;
    case kSideMapSymbolFirst:
    case kSideMissileTrigger:
      return 60;
    case kSideMapSymbolSecond:
      return 80;
    default:
      // 0 is a real source x on the sheet, so "none" has to be negative; DrawAutomapCellWalls
      // tests for that.
      return -1;
  }
}

}  // namespace

void DrawAutomapSymbolOnSide(int16_t SrcX, int16_t X, int16_t Y, int16_t Side, int32_t Colour) {
  const auto left = static_cast<int16_t>(X - kSymbolMargin);
  const auto top = static_cast<int16_t>(Y - kSymbolMargin);
  switch (Side) {
    case kNorth:
      Gfx().DrawImageCell(SymbolSheet(), left, top, 1, 1, SrcX, 0, kSymbolSize, kSymbolSize, Colour);
      return;
    case kSouth:
      // The vertical scale of -1 flips the picture, so it is anchored below the cell: for a cell
      // at y 100, at 119 instead of 97.
      Gfx().DrawImageCell(SymbolSheet(), left, static_cast<int16_t>(Y + 19), 1, -1, SrcX, 0, kSymbolSize,
                          kSymbolSize, Colour);
      return;
    case kEast:
      // The turn is about (10, 10), the middle of the 20-pixel symbol, so it stays on its own
      // square. East and west turn opposite ways and each has its own small shift.
      Gfx().DrawImageCellRotated(SymbolSheet(), static_cast<int16_t>(X - 1), top, 1, 1, SrcX, 0, kSymbolSize,
                                 kSymbolSize, 10, 10, -kQuarterTurn, Colour);
      return;
    case kWest:
      Gfx().DrawImageCellRotated(SymbolSheet(), left, static_cast<int16_t>(Y - 2), 1, 1, SrcX, 0, kSymbolSize,
                                 kSymbolSize, 10, 10, kQuarterTurn, Colour);
      return;
    default:
      return;
  }
}

void DrawAutomapCellMarks(int16_t Cell) {
  if (!OnGrid(Cell)) return;
  const MapCell& c = g.shell.MapCells[Cell];
  const int16_t x = ScreenX(c);
  const int16_t y = ScreenY(c);
  switch (c.Kind) {
    case kCellAutomapSymbol:
      return DrawSymbol(200, x, y);
    case kCellPit:
      return DrawSymbol(100, x, y);
    case kCellPressurePlate:
      return DrawSymbol(120, x, y);
    case kCellDoorMark:
      return DrawDoorBar(c, x, y);
    case kCellChasm:
      return DrawSymbol(140, x, y);
    case kCellNoFloor:
      return DrawSymbol(160, x, y);
    case kCellNoFloorOther:
      // The kind-6 symbol upside down.
      return DrawAutomapSymbolOnSide(160, x, y, kSouth, g.shell.NeutralTint);
    case kCellMarker:
      return DrawMarkerBlock(c, x, y);
    default:
      return;
  }
}

void DrawAutomapCellWalls(int16_t Cell, int16_t Side) {
  // Both tests must come before the lookups below, since Cell and Side are used directly as
  // indexes.
  if (!OnGrid(Cell) || Side < kNorth || Side > kWest) return;
  const MapCell& c = g.shell.MapCells[Cell];
  const int16_t symbol = SideSymbol(c.Sides[Side].Kind);
  if (symbol >= 0) DrawAutomapSymbolOnSide(symbol, ScreenX(c), ScreenY(c), Side, g.shell.NeutralTint);
}

void BuildAutomapMarkers() {
  const std::vector<int16_t>& cells = g.shell.MarkerCells;
  std::vector<RECT>& rects = g.shell.MarkerRects;
  rects.assign(1, RECT{});
  // The last entry of the cell list is the spare one kept for the next marker.
  for (size_t i = 0; i + 1 < cells.size(); ++i) {
    if (!OnGrid(cells[i])) continue;
    const MapCell& c = g.shell.MapCells[cells[i]];
    // Fills the spare entry, then a new spare is added behind it. Cells off the grid are skipped,
    // so four list entries with one of the first three off the grid give two rectangles and the
    // spare, and a rectangle's index need not match its place in MarkerCells.
    rects.back() = RECT{c.X, c.Y, c.X + kUnitsPerCell, c.Y + kUnitsPerCell};
    rects.emplace_back();
  }
}

void UpdateAutomapMarkerRects() {
  ScreenState& s = g.screens;
  const std::vector<RECT>& rects = g.shell.MarkerRects;
  s.MarkerScreenRects.resize(rects.size());
  for (size_t i = 0; i < rects.size(); ++i) {
    const RECT& r = rects[i];
    // Worked out from the map rectangle each time, not from the last screen rectangle, so repeated
    // calls do not add the offset twice.
    s.MarkerScreenRects[i] = RECT{r.left + s.AutomapOffsetX, r.top + s.AutomapOffsetY,
                                  r.right + s.AutomapOffsetX, r.bottom + s.AutomapOffsetY};
  }
}

void ShowAutomapLabel(int16_t Marker) {
  const std::vector<RECT>& rects = g.shell.MarkerRects;
  if (Marker < 0 || static_cast<size_t>(Marker) >= rects.size()) return;
  const RECT& r = rects[static_cast<size_t>(Marker)];
  // The cell comes from the rectangle's corner because the index may differ from that in
  // MarkerCells. A corner at (45, 30) is column 3, row 2, so cell 3 + 2 * kMapColumns.
  const int32_t cell =
      RoundHalfEven<int32_t>(r.left / 15.0) + kMapColumns * RoundHalfEven<int32_t>(r.top / 15.0);
  if (!OnGrid(cell)) return;
  const MapCell& c = g.shell.MapCells[static_cast<size_t>(cell)];
  if (c.Explored != 0) ShowNotice(c.Label + " ", g.shell.TooltipColour, 0);
}
