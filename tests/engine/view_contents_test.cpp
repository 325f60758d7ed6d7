// What stands, lies and moves in the view's cells: scenery, floor items by quarter, monsters with
// their poses, tints, flashes and splats, and projectiles spinning or crossing.
#include <cmath>

#include "engine/projectiles.h"
#include "view_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks how scenery and floor items are placed, scaled, shaded and ordered in the party's view.
// The tests write objects straight into map cells around the party's cell, 410, and compare the
// whole list of drawing calls, so the order of the lines matters as much as their numbers. A row
// of the map has 40 cells: facing north, 370 is one cell ahead and 330 two. FloorItemsTest builds
// on the scenery fixture, so that both kinds can be put in one cell.
class SceneryTest : public ViewTest {
 protected:
  SceneryTest() { statue = Picture("statue.plx"); }

  void PutScenery(int16_t cell, int16_t x, int16_t y) {
    MapCell& c = At(cell);
    c.HasScenery = -1;
    c.SceneryVisible = -1;
    c.SceneryImage = statue;
    c.SceneryX = x;
    c.SceneryY = y;
    c.SceneryWidth = 50;
    c.SceneryHeight = 80;
    // Frame 1 of a picture 50 wide starts at source column 50, the first of the source numbers in
    // the expected lines.
    c.SceneryFrame = 1;
    // This offset applies in the party's own cell only: a y of 200 is drawn at 204 there.
    c.SceneryNearOffsetY = 4;
  }

  int16_t statue = -1;
};

TEST_F(SceneryTest, ScenerySitsOnItsRowAtTheRowsScaleAndLight) {
  // Slots 4, 5, 6, 7 and the own cell, facing north from 410.
  for (int16_t cell : {330, 369, 371, 370, 410}) PutScenery(cell, 300, 200);
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(statue.plx, 335, 176, 0.36, 0.35, 50, 0, 50, 80, #FF4B4B4B)",
                             "DrawImageCell(statue.plx, 106, 181, 0.65, 0.65, 50, 0, 50, 80, #FFA0A0A0)",
                             "DrawImageCell(statue.plx, 616, 181, 0.65, 0.65, 50, 0, 50, 80, #FFA0A0A0)",
                             "DrawImageCell(statue.plx, 318, 181, 0.65, 0.65, 50, 0, 50, 80, #FFB4B4B4)",
                             "DrawImageCell(statue.plx, 300, 204, 1, 1, 50, 0, 50, 80, #FFFFFFFF)",
                         }));
}

TEST_F(SceneryTest, ObjectsAboveAndBelowTheMiddleLineMapDifferently) {
  // The rows 149 and 150 lie on either side of the dividing line. Two cells ahead they land at 159
  // and 154, before the view offset of -2 makes them 157 and 152.
  PutScenery(330, 355, 149);
  PutScenery(332, 355, 150);  // slot 1
  PutScenery(370, 355, 150);
  // The offset is added without scaling: x 355, the middle of the view, becomes 358 both one and
  // two cells ahead.
  g.engine.ViewOffsetX = 3;
  g.engine.ViewOffsetY = -2;
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(statue.plx, 628, 152, 0.35, 0.35, 50, 0, 50, 80, #FF4B4B4B)",
                             "DrawImageCell(statue.plx, 358, 157, 0.36, 0.35, 50, 0, 50, 80, #FF4B4B4B)",
                             "DrawImageCell(statue.plx, 358, 148, 0.65, 0.65, 50, 0, 50, 80, #FFB4B4B4)",
                         }));
}

TEST_F(SceneryTest, AMirroringObjectTurnsWithTheBackdropInTheOwnCellOnly) {
  PutScenery(kParty, 300, 100);
  At(kParty).SceneryMirrors = -1;
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImageCell(statue.plx, 300, 104, 1, 1, 50, 0, 50, 80, #FFFFFFFF)"}));
  fake.graphics.Clear();
  // The object is mirrored about the middle column 355: its left edge at 300 becomes a right edge
  // at 2 * 355 - 300 = 410, drawn leftwards with scale -1. The flip stays on for the rest of the
  // test, so the next check shows that SceneryMirrors decides.
  FlipViewBackground();
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImageCell(statue.plx, 410, 104, -1, 1, 50, 0, 50, 80, #FFFFFFFF)"}));
  fake.graphics.Clear();
  At(kParty).SceneryMirrors = 0;
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImageCell(statue.plx, 300, 104, 1, 1, 50, 0, 50, 80, #FFFFFFFF)"}));
  // An object the story keeps hidden draws nothing.
  fake.graphics.Clear();
  At(kParty).SceneryVisible = 0;
  EXPECT_TRUE(ViewDraws().empty());
}

class FloorItemsTest : public SceneryTest {
 protected:
  void Drop(int16_t cell, int16_t item, int16_t spot, int16_t ox, int16_t oy) {
    MapCell& c = At(cell);
    c.FloorItems.push_back({item, spot, ox, oy});
    // FloorItemLast is the index of the last item, with -1 for an empty cell, and has to follow
    // the list.
    c.FloorItemLast = static_cast<int16_t>(c.FloorItems.size() - 1);
  }
};

TEST_F(FloorItemsTest, AQuarterIsSeenAtAnotherPlaceForEveryFacing) {
  struct Case {
    int16_t facing, ahead;
    std::string line;
  };
  // The north-east quarter is far right facing north, far left facing east, near left facing south
  // and near right facing west. Far quarters are drawn at 0.7 and near ones at 0.9 in the cell
  // ahead.
  const Case cases[] = {
      {kNorth, 370, "DrawImageCell(items.plx, 366, 277, 0.7, 0.7, 140, 60, 140, 60, #FFB4B4B4)"},
      {kEast, 411, "DrawImageCell(items.plx, 246, 277, 0.7, 0.7, 140, 60, 140, 60, #FFB4B4B4)"},
      {kSouth, 450, "DrawImageCell(items.plx, 221, 308, 0.9, 0.9, 140, 60, 140, 60, #FFC8C8C8)"},
      {kWest, 409, "DrawImageCell(items.plx, 366, 308, 0.9, 0.9, 140, 60, 140, 60, #FFC8C8C8)"},
  };
  for (const Case& c : cases) {
    At(c.ahead).FloorItems.clear();
    At(c.ahead).FloorItemLast = -1;
    Drop(c.ahead, 7, 1, 0, 0);  // north-east
    PlaceParty(kParty, c.facing);
    fake.graphics.Clear();
    EXPECT_EQ(ViewDraws(), Lines{c.line}) << "facing " << c.facing;
  }
}

TEST_F(FloorItemsTest, OffsetsScaleWithTheRowAndRoundHalvesToEven) {
  Drop(330, 7, 0, 10, -5);  // slot 4, far left
  // 246 - 3.5 and 277 + 3.5: halves that go down to the even neighbour.
  Drop(370, 8, 0, -5, 5);
  // In the own cell the scale is 1, so the offset of -2 counts in full and takes row 355 to 353.
  Drop(kParty, 7, 1, 3, -2);
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(items.plx, 291, 238, 0.36, 0.36, 140, 60, 140, 60, #FF4B4B4B)",
                             "DrawImageCell(items.plx, 242, 280, 0.7, 0.7, 280, 0, 140, 60, #FFB4B4B4)",
                             "DrawImageCell(items.plx, 376, 353, 1, 1, 140, 60, 140, 60, #FFFFFFFF)",
                         }));
}

TEST_F(FloorItemsTest, SomeQuartersOfSomeCellsAreNeverShown) {
  Drop(328, 7, 0, 0, 0);     // slot 0, far left
  Drop(332, 7, 1, 0, 0);     // slot 1, far right
  Drop(369, 7, 2, 0, 0);     // slot 5, near left
  Drop(371, 7, 3, 0, 0);     // slot 6, near right
  Drop(kParty, 7, 2, 0, 0);  // own cell, near left
  Drop(kParty, 7, 3, 0, 0);
  Drop(409, 7, 0, 0, 0);  // slot 8: never any item
  EXPECT_TRUE(ViewDraws().empty());
  // The quarters that are shown in those slots.
  Drop(328, 8, 1, 0, 0);
  // Item 8 has its picture at source 280, 0, which tells it from the hidden item 7 dropped in the
  // same cell before.
  Drop(369, 8, 3, 0, 0);
  fake.graphics.Clear();
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(items.plx, 84, 240, 0.36, 0.36, 280, 0, 140, 60, #FF5A5A5A)",
                             "DrawImageCell(items.plx, 57, 308, 0.9, 0.9, 280, 0, 140, 60, #FFC8C8C8)",
                         }));
}

TEST_F(FloorItemsTest, FarQuartersComeBeforeNearOnesAndLaterItemsOverEarlierOnes) {
  // This item is dropped first but drawn last, because the quarter counts before the order of the
  // list. The two far left items share a place, and there the list order decides.
  Drop(370, 7, 2, 0, 0);  // near left, first in the list
  Drop(370, 8, 0, 0, 0);  // far left
  Drop(370, 7, 0, 0, 0);
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(items.plx, 246, 277, 0.7, 0.7, 280, 0, 140, 60, #FFB4B4B4)",
                             "DrawImageCell(items.plx, 246, 277, 0.7, 0.7, 140, 60, 140, 60, #FFB4B4B4)",
                             "DrawImageCell(items.plx, 221, 308, 0.9, 0.9, 140, 60, 140, 60, #FFC8C8C8)",
                         }));
}

// Items on the floor lie over the cell's scenery, in a slot ahead as in the party's own cell.
TEST_F(FloorItemsTest, ItemsLieOverTheSceneryOfTheirCell) {
  // The numbers are written as int16_t because a braced list in a loop needs one common type, that
  // of kParty. The cells are drawn from far to near, and a cell's items follow its scenery before
  // the next cell begins.
  for (int16_t cell : {int16_t{330}, int16_t{370}, kParty}) PutScenery(cell, 300, 200);
  Drop(330, 7, 0, 10, -5);  // slot 4
  Drop(370, 8, 0, -5, 5);   // slot 7
  Drop(kParty, 7, 1, 3, -2);
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(statue.plx, 335, 176, 0.36, 0.35, 50, 0, 50, 80, #FF4B4B4B)",
                             "DrawImageCell(items.plx, 291, 238, 0.36, 0.36, 140, 60, 140, 60, #FF4B4B4B)",
                             "DrawImageCell(statue.plx, 318, 181, 0.65, 0.65, 50, 0, 50, 80, #FFB4B4B4)",
                             "DrawImageCell(items.plx, 242, 280, 0.7, 0.7, 280, 0, 140, 60, #FFB4B4B4)",
                             "DrawImageCell(statue.plx, 300, 204, 1, 1, 50, 0, 50, 80, #FFFFFFFF)",
                             "DrawImageCell(items.plx, 376, 353, 1, 1, 140, 60, 140, 60, #FFFFFFFF)",
                         }));
}

}  // namespace
