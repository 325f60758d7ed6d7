// The automap's cell and side symbols, its marker rectangles and their labels.
#include <string>
#include <vector>

#include "screens/automap.h"
#include "screens_fixture.h"
#include "world/level_kinds.h"
#include "world/level_model.h"

namespace {

using Lines = std::vector<std::string>;

// Draws automap symbols into a fake graphics device and compares the recorded calls as text. The
// constructor sets up the map cells and a known scroll offset; each test then edits one cell or
// the marker list and calls the automap code. Draws() hands back just the calls made since it was
// last read, so looped tests can compare one case at a time. Marker tests go through
// BuildAutomapMarkers first, since the screen rectangles and labels work from the list it builds.
class AutomapTest : public ScreensTest {
 protected:
  // Cells are numbered row by row, 40 to a row, and are 15 map pixels square: 43 = 1 * 40 + 3, so
  // the corner is (3 * 15, 1 * 15).
  static constexpr int16_t kCell = 43;  // column 3, row 1: map corner (45, 15)

  AutomapTest() {
    InitMapCells();
    g.screens.AutomapOffsetX = 100;
    g.screens.AutomapOffsetY = 200;
    // Drops whatever was recorded during setup, so the first Draws() of a test holds its own calls
    // alone.
    fake.graphics.Clear();
  }
  static MapCell& At(int16_t cell) { return g.shell.MapCells[cell]; }
  // Flags are -1 for true. Walls are only added here; those set earlier stay until the cell is
  // reset.
  static void Walls(int16_t cell, const std::vector<int16_t>& sides) {
    for (int16_t s : sides) At(cell).Sides[s].Wall = -1;
  }
};

// The cell's corner is on screen at (145, 215); symbols start 3 pixels up and left of it.
TEST_F(AutomapTest, EachCellKindDrawsItsSymbol) {
  struct Case {
    int16_t kind;
    Lines draws;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {1, {"DrawImageCell(marksg.plx, 142, 212, 1, 1, 200, 0, 20, 20, #FFFFFFFF)"}},
      {2, {"DrawImageCell(marksg.plx, 142, 212, 1, 1, 100, 0, 20, 20, #FFFFFFFF)"}},
      {3, {"DrawImageCell(marksg.plx, 142, 212, 1, 1, 120, 0, 20, 20, #FFFFFFFF)"}},
      {4, {}},  // a door with no walls beside it shows no bar
      {5, {"DrawImageCell(marksg.plx, 142, 212, 1, 1, 140, 0, 20, 20, #FFFFFFFF)"}},
      {6, {"DrawImageCell(marksg.plx, 142, 212, 1, 1, 160, 0, 20, 20, #FFFFFFFF)"}},
      // The kind-6 symbol upside down, anchored at its bottom edge.
      {7, {"DrawImageCell(marksg.plx, 142, 234, 1, -1, 160, 0, 20, 20, #FFFFFFFF)"}},
      {8, {"DrawImage(gui-dot.plx, 146, 216, 14, 14, #FF0A141E)"}},
      {9, {}},
  };
  // These show up in kind 8 as the hex digits 0A141E behind an opaque FF; the other symbols are
  // expected in plain white whatever the marker colour is.
  At(kCell).MarkerRed = 10;
  At(kCell).MarkerGreen = 20;
  At(kCell).MarkerBlue = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    At(kCell).Kind = c.kind;
    DrawAutomapCellMarks(kCell);
    EXPECT_EQ(Draws(), c.draws);
  }
}

TEST_F(AutomapTest, DoorBarRunsAcrossThePassageBetweenItsWalls) {
  struct Case {
    const char* name;
    std::vector<int16_t> walls;
    Lines draws;
  };
  // Sides 0 to 3 are north, south, east and west. A bar needs a facing pair of walls: north and
  // south give an upright one, 2 wide and 15 tall, 6 pixels in from the corner (145 + 6 = 151).
  // With four walls the north and south pair wins, and two walls that meet at a corner give no
  // bar.
  const std::vector<Case> cases = {
      {"walled north and south", {0, 1}, {"DrawImage(gui-dot.plx, 151, 215, 2, 15, #FF412E05)"}},
      {"walled east and west", {2, 3}, {"DrawImage(gui-dot.plx, 145, 221, 15, 2, #FF412E05)"}},
      {"walled all round", {0, 1, 2, 3}, {"DrawImage(gui-dot.plx, 151, 215, 2, 15, #FF412E05)"}},
      {"walled north and east", {0, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, the four walls of the third case would remain for the fourth, which would
    // then find a facing pair and draw a bar.
    ResetMapCell(kCell);
    At(kCell).Kind = kCellDoorMark;
    Walls(kCell, c.walls);
    DrawAutomapCellMarks(kCell);
    EXPECT_EQ(Draws(), c.draws);
  }
}

TEST_F(AutomapTest, SideMarksByKindAndSide) {
  struct Case {
    int16_t kind;
    int16_t srcX;  // -1: no mark
  };
  // Kind 8 shares its picture with kind 2, so the source column does not tell the kinds apart.
  const std::vector<Case> kinds = {{1, 20}, {2, 60}, {3, 80}, {4, 40}, {5, -1},
                                   {6, -1}, {7, -1}, {8, 60}, {9, -1}, {10, -1}};
  for (const Case& c : kinds) {
    SCOPED_TRACE(c.kind);
    for (int16_t side = 0; side < 4; ++side) At(kCell).Sides[side].Kind = c.kind;
    // The sides are drawn in the order 0 to 3 because the expected list is compared in that order.
    for (int16_t side = 0; side < 4; ++side) DrawAutomapCellWalls(kCell, side);
    if (c.srcX < 0) {
      EXPECT_EQ(Draws(), Lines{});
      continue;
    }
    const std::string src = std::to_string(c.srcX) + ", 0, 20, 20";
    // One picture serves four sides: as it is for north, flipped for south, and turned a quarter
    // circle (1.57 radians) about its centre (10, 10) for east and west. The rotated pair is
    // shifted by a pixel or two from the north position.
    EXPECT_EQ(Draws(),
              (Lines{
                  "DrawImageCell(marksg.plx, 142, 212, 1, 1, " + src + ", #FFFFFFFF)",
                  "DrawImageCell(marksg.plx, 142, 234, 1, -1, " + src + ", #FFFFFFFF)",
                  "DrawImageCellRotated(marksg.plx, 144, 212, 1, 1, " + src + ", 10, 10, -1.57, #FFFFFFFF)",
                  "DrawImageCellRotated(marksg.plx, 142, 213, 1, 1, " + src + ", 10, 10, 1.57, #FFFFFFFF)",
              }));
  }
}

TEST_F(AutomapTest, MarkerListKeepsItsSpareEntry) {
  g.shell.MarkerCells = {0};  // a level without markers: only the spare entry
  BuildAutomapMarkers();
  ASSERT_EQ(g.shell.MarkerRects.size(), 1u);
  EXPECT_EQ(g.shell.MarkerRects[0].right, 0);

  // 1599 is the last cell of the 40 by 40 map, column 39 and row 39, so its corner is 39 * 15 =
  // 585. The second build must replace the earlier list, or the size would not be 3.
  g.shell.MarkerCells = {kCell, 1599, 0};
  BuildAutomapMarkers();
  const std::vector<RECT>& r = g.shell.MarkerRects;
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ((std::vector<int32_t>{r[0].left, r[0].top, r[0].right, r[0].bottom}),
            (std::vector<int32_t>{45, 15, 60, 30}));
  EXPECT_EQ((std::vector<int32_t>{r[1].left, r[1].top, r[1].right, r[1].bottom}),
            (std::vector<int32_t>{585, 585, 600, 600}));
  // The closing 0 is not treated as cell 0, whose rectangle would be 0, 0, 15, 15; its rectangle
  // stays empty.
  EXPECT_EQ((std::vector<int32_t>{r[2].left, r[2].top, r[2].right, r[2].bottom}),
            (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(AutomapTest, ScreenRectanglesFollowTheScroll) {
  g.shell.MarkerCells = {kCell, 0};
  BuildAutomapMarkers();
  UpdateAutomapMarkerRects();
  ASSERT_EQ(g.screens.MarkerScreenRects.size(), 2u);
  EXPECT_EQ(g.screens.MarkerScreenRects[0].left, 145);
  EXPECT_EQ(g.screens.MarkerScreenRects[0].top, 215);
  // The offset alone moves nothing until the rectangles are updated again. They are worked out
  // afresh from the map rectangles, 45 + 85 = 130, not shifted from their previous place.
  g.screens.AutomapOffsetX -= 15;  // one key step
  UpdateAutomapMarkerRects();
  EXPECT_EQ(g.screens.MarkerScreenRects[0].left, 130);
  EXPECT_EQ(g.screens.MarkerScreenRects[0].right, 145);
  EXPECT_EQ(g.screens.MarkerScreenRects[1].left, 85);  // the spare entry moves too
}

TEST_F(AutomapTest, LabelShowsOnlyOnceTheMarkerIsExplored) {
  g.shell.MarkerCells = {kCell, 0};
  At(kCell).Label = "Old well";
  BuildAutomapMarkers();
  g.party.MapRevealTime = 5000;  // a revealed marker stays nameless
  // The argument is an index into the marker list, here the entry for kCell, not a cell number.
  ShowAutomapLabel(0);
  EXPECT_EQ(g.covers.NoticeShown, 0);
  At(kCell).Explored = -1;
  ShowAutomapLabel(0);
  EXPECT_EQ(g.covers.NoticeShown, -1);
  // The notice text is the label followed by two spaces.
  EXPECT_EQ(g.covers.NoticeText, "Old well  ");
  EXPECT_EQ(g.covers.NoticeColour, g.shell.TooltipColour);
  EXPECT_EQ(g.covers.NoticeDuration, 0);
}

}  // namespace
