// The view's backdrop, order of passes and walls: faces, wall objects, alcove items and overlays.
#include "view_fixture.h"
#include "world/level_kinds.h"

namespace {

using Lines = std::vector<std::string>;

// The backdrop lands at its anchor plus the view offset. When that offset is not zero sideways, a
// second copy goes 506 pixels to the other side, to fill the strip the first one leaves open.
TEST_F(ViewTest, TheBackdropIsDrawnOnceOrTwiceWhileTheViewSlides) {
  DrawView();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(back.plx, 102, 32, 1, 1, #FFFFFFFF)"}));

  fake.graphics.Clear();
  g.engine.ViewOffsetX = 198;
  g.engine.ViewOffsetY = -5;
  DrawView();
  // 102 + 198 = 300 and 32 - 5 = 27. The first copy has moved right, so the second lies to its
  // left at 300 - 506 = -206.
  EXPECT_EQ(Draws(), (Lines{"DrawImage(back.plx, 300, 27, 1, 1, #FFFFFFFF)",
                            "DrawImage(back.plx, -206, 27, 1, 1, #FFFFFFFF)"}));

  fake.graphics.Clear();
  g.engine.ViewOffsetX = -198;
  g.engine.ViewOffsetY = 0;
  // With a scale of -1 the picture extends leftwards from its anchor, so the anchor is the right
  // edge, 102 + 506 = 608. Sliding by -198 gives 410, and the second copy goes right to 916.
  g.level.BackdropAnchorX = 608;
  g.level.BackdropScaleX = -1.0f;
  DrawView();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(back.plx, 410, 32, -1, 1, #FFFFFFFF)",
                            "DrawImage(back.plx, 916, 32, -1, 1, #FFFFFFFF)"}));

  // A level without a backdrop picture leaves it out.
  fake.graphics.Clear();
  g.level.BackdropImage = -1;
  DrawView();
  EXPECT_TRUE(Draws().empty());
}

TEST_F(ViewTest, ACorridorIsDrawnFromTheFarWallToTheNearSideFaces) {
  // The casts are needed because kParty - 40 is an int, and a braced list in a range-for must have
  // a single type.
  for (int16_t c : {kParty, static_cast<int16_t>(kParty - 40), static_cast<int16_t>(kParty - 80)}) {
    StandingWall(c, kWest);
    StandingWall(c, kEast);
  }
  StandingWall(kParty - 80, kNorth);
  // The fixture placed the party on open floor. Placing it again rebuilds the visible-cell lists,
  // so that the new walls hide what lies beyond the corridor.
  PlaceParty(kParty, kNorth);
  // Only slots 4 (cell 330) and 7 (cell 370) are left beside the party's own cell. The order is
  // back to front, left before right, because nearer pictures must paint over farther ones.
  // Right-hand faces use the same picture with a negative x scale.
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImage(wall.plx, 258, 80, 0.36, 0.36, #FF323232)",
                             "DrawImage(walls.plx, 233, 62, 0.4, 0.4, #FF5A5A5A)",
                             "DrawImage(walls.plx, 477, 62, -0.4, 0.4, #FF5A5A5A)",
                             "DrawImage(walls.plx, 148, -12, 0.7, 0.65, #FFB4B4B4)",
                             "DrawImage(walls.plx, 555, -12, -0.66, 0.65, #FFB4B4B4)",
                             "DrawImage(walls.plx, 47, -118, 1, 1, #FFFFFFFF)",
                             "DrawImage(walls.plx, 661, -118, -1, 1, #FFFFFFFF)",
                         }));
}

TEST_F(ViewTest, EveryFrontFaceSitsInItsSlotsFrameAndLight) {
  // Turned east so that the walls are the east sides of the cells.
  PlaceParty(kParty, kEast);
  // The lists still come from the open floor and the party is far from the grid's edges, so no
  // entry is -1 and each one can be passed to SideOf.
  for (int16_t cell : g.engine.ViewCells) StandingWall(cell, kEast);
  // The party's own cell is not among ViewCells, so its wall is set separately.
  StandingWall(kParty, kEast);
  PlaceParty(kParty, kEast);
  // The wall right before the party hides everything behind it; only the beside slots stay.
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImage(wall.plx, -233, -99, 0.98, 1, #FFFFFFFF)",
                                "DrawImage(wall.plx, 440, -99, 0.98, 1, #FFFFFFFF)",
                                "DrawImage(wall.plx, 100, -99, 1, 1, #FFFFFFFF)"}));

  // The front walls of nearer cells hide the farther ones; set the lists by hand to see every slot.
  SideOf(kParty, kEast) = EmptySide();
  // These are the ten cells an open floor gives when facing east from 410. PlaceParty must not
  // follow, as it would cut the list again; DrawView takes the list as it stands.
  g.engine.ViewCells = {332, 492, 372, 452, 412, 371, 451, 411, 370, 450};
  fake.graphics.Clear();
  // Slots are drawn in index order: 0 to 4 two cells ahead, 5 to 7 one cell ahead, 8 and 9 beside
  // the party. In the two farther rows the middle slot comes last.
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImage(wall.plx, 13, 80, 0.36, 0.36, #FF323232)",
                             "DrawImage(wall.plx, 506, 80, 0.36, 0.36, #FF323232)",
                             "DrawImage(wall.plx, 137, 80, 0.36, 0.36, #FF323232)",
                             "DrawImage(wall.plx, 382, 80, 0.36, 0.36, #FF323232)",
                             "DrawImage(wall.plx, 258, 80, 0.36, 0.36, #FF323232)",
                             "DrawImage(wall.plx, -8, 7, 0.61, 0.62, #FF787878)",
                             "DrawImage(wall.plx, 407, 7, 0.61, 0.62, #FF787878)",
                             "DrawImage(wall.plx, 199, 7, 0.61, 0.62, #FF787878)",
                             "DrawImage(wall.plx, -233, -99, 0.98, 1, #FFFFFFFF)",
                             "DrawImage(wall.plx, 440, -99, 0.98, 1, #FFFFFFFF)",
                         }));
}

TEST_F(ViewTest, AnOpaquePassableSideIsDrawnLikeAWallAndADoorSideIsNot) {
  CellSide& ahead = SideOf(kParty, kNorth);
  // Wall stays unset, so the kind alone must get this face drawn.
  ahead.Kind = kSideOpaque;
  ahead.WallImage = wall;
  CellSide& left = SideOf(kParty, kWest);
  left.Kind = kSideClosedDoor;
  // The door side has a picture too, so its absence from the draws comes from its kind and not
  // from a missing image.
  left.WallImageSide = sideWall;
  PlaceParty(kParty, kNorth);
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImage(wall.plx, 100, -99, 1, 1, #FFFFFFFF)"}));
}

// Fills in the front view only; tests set the side picture, frame and mirroring themselves.
// Visible is a flag where -1 means shown and 0 hidden.
WallObject Object(int16_t image, int16_t x, int16_t y, int16_t width, int16_t height) {
  WallObject o;
  o.Image = image;
  o.FrontX = x;
  o.FrontY = y;
  o.FrontWidth = width;
  o.FrontHeight = height;
  o.Visible = -1;
  return o;
}

TEST_F(ViewTest, WallObjectsArePlacedScaledInTheirSlotAndMirroredInPlace) {
  const int16_t lever = Picture("lever.plx");
  WallObject mirrored = Object(lever, 0, 50, 100, 40);
  mirrored.Mirrored = -1;
  // Frames lie side by side in the picture, so frame 1 of a 100-wide object is read from x = 100.
  mirrored.Frame = 1;
  CellSide& far = SideOf(328, kNorth);  // slot 0
  StandingWall(328, kNorth);
  far.WallObjects = {mirrored};
  // This is the index of the last object, not a count: 0 for one object, 2 for three.
  far.WallObjectLast = 0;
  // Slot 8 places its objects unscaled; a doorway side without a wall shows only its objects.
  CellSide& beside = SideOf(409, kNorth);
  beside.WallObjects = {Object(lever, 30, 150, 60, 80)};
  beside.WallObjectLast = 0;
  PlaceParty(kParty, kNorth);
  // The mirrored lever is 100 * 0.36 = 36 pixels wide and is drawn leftwards from 46, so it covers
  // the same place, 10 to 46, as it would unmirrored.
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImage(wall.plx, 13, 80, 0.36, 0.36, #FF323232)",
                             "DrawImageCell(lever.plx, 46, 98, -0.36, 0.36, 100, 0, 100, 40, #FF323232)",
                             "DrawImageCell(lever.plx, -203, 51, 0.98, 1, 0, 0, 60, 80, #FFFFFFFF)",
                         }));
}

TEST_F(ViewTest, AlcoveItemsFollowEveryVisibleObjectOfTheirSide) {
  const int16_t niche = Picture("niche.plx");
  CellSide& ahead = SideOf(370, kNorth);  // slot 7
  StandingWall(370, kNorth);
  ahead.Kind = kSideAlcove;
  WallObject hidden = Object(niche, 0, 0, 10, 10);
  hidden.Visible = 0;
  // The hidden object stands between two visible ones, which shows that it is skipped along with
  // its items and does not end the loop.
  ahead.WallObjects = {Object(niche, 100, 200, 120, 90), hidden, Object(niche, 20, 30, 40, 50)};
  ahead.WallObjectLast = 2;
  ahead.AlcoveItems = {{7, 0, -3, 0}, {8, 0, 5, 0}};
  ahead.AlcoveItemLast = 1;
  PlaceParty(kParty, kNorth);
  // The offsets -3 and 5 put the items 8 pixels apart, at 311 and 319, so they are not multiplied
  // by the slot's 0.61. The source corner, 140, 60, is item 7's ViewSprite position from the
  // fixture.
  const std::string itemA = "DrawImageCell(items.plx, 311, 187, 0.61, 0.62, 140, 60, 140, 60, #FF787878)";
  const std::string itemB = "DrawImageCell(items.plx, 319, 187, 0.61, 0.62, 280, 0, 140, 60, #FF787878)";
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImage(wall.plx, 199, 7, 0.61, 0.62, #FF787878)",
                             "DrawImageCell(niche.plx, 260, 134, 0.61, 0.62, 0, 0, 120, 90, #FF787878)",
                             itemA,
                             itemB,
                             "DrawImageCell(niche.plx, 211, 29, 0.61, 0.62, 0, 0, 40, 50, #FF787878)",
                             itemA,
                             itemB,
                         }));
}

TEST_F(ViewTest, SideObjectsHangOneLightStepDarkerInSlot7AndMirrorOnTheRight) {
  const int16_t torch = Picture("torch.plx");
  const int16_t torchSide = Picture("torchs.plx");
  WallObject o = Object(torch, 0, 0, 10, 10);
  o.SideImage = torchSide;
  o.SideX = 40;
  o.SideY = 100;
  o.SideWidth = 30;
  o.SideHeight = 60;
  o.Frame = 2;
  WallObject noSidePicture = o;
  // A side image of 0 means there is none. The object is then left out of the side view, even
  // though its front picture is set.
  noSidePicture.SideImage = 0;
  for (int16_t cell : {static_cast<int16_t>(370), kParty}) {
    StandingWall(cell, cell == kParty ? kEast : kWest);
    CellSide& s = SideOf(cell, cell == kParty ? kEast : kWest);
    s.WallObjects = {o, noSidePicture};
    s.WallObjectLast = 1;
  }
  PlaceParty(kParty, kNorth);
  // On the left the object's x is added, 148 + 40 * 0.7 = 176; on the right it is subtracted, 661
  // - 40 = 621. Frame 2 of width 30 is read from x = 60. Beside the party the torch keeps the
  // wall's full light.
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImage(walls.plx, 148, -12, 0.7, 0.65, #FFB4B4B4)",
                             "DrawImageCell(torchs.plx, 176, 53, 0.7, 0.65, 60, 0, 30, 60, #FF787878)",
                             "DrawImage(walls.plx, 661, -118, -1, 1, #FFFFFFFF)",
                             "DrawImageCell(torchs.plx, 621, -18, -1, 1, 60, 0, 30, 60, #FFFFFFFF)",
                         }));
}

// Adds two overlay pictures to the fixture's level. They are set only here, so the other wall
// tests list no overlay draws.
class OverlayTest : public ViewTest {
 protected:
  OverlayTest() {
    g.level.SceneryOverlay2Image = Picture("over2.plx");
    g.level.SceneryOverlay2X = 10;
    g.level.SceneryOverlay2Y = 20;
    g.level.SceneryOverlay1Image = Picture("over1.plx");
    g.level.SceneryOverlay1X = 5;
    g.level.SceneryOverlay1Y = 7;
    // The base constructor cleared the record before these pictures were loaded, so it is cleared
    // again.
    fake.graphics.Clear();
  }
};

TEST_F(OverlayTest, TheSecondOverlayDressesAFrontWallsEndBesideAnOpenNeighbour) {
  StandingWall(328, kNorth);  // slot 0's front; slot 2's front stays open
  PlaceParty(kParty, kNorth);
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImage(wall.plx, 13, 80, 0.36, 0.36, #FF323232)",
                                "DrawImage(over2.plx, 191, 88, -0.36, 0.36, #FF323232)"}));

  // No neighbour to see, or a neighbour with its own wall: no overlay.
  fake.graphics.Clear();
  // Changed by hand after PlaceParty, which would put cell 329 back in the list.
  g.engine.ViewCells[2] = -1;
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImage(wall.plx, 13, 80, 0.36, 0.36, #FF323232)"}));
  fake.graphics.Clear();
  PlaceParty(kParty, kNorth);
  // Slot 2's own wall takes the overlay away from slot 0, but now has open slot 4 beside it and
  // gets the overlay at its own end, at x = 318.
  StandingWall(329, kNorth);
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImage(wall.plx, 13, 80, 0.36, 0.36, #FF323232)",
                                "DrawImage(wall.plx, 137, 80, 0.36, 0.36, #FF323232)",
                                "DrawImage(over2.plx, 318, 88, -0.36, 0.36, #FF323232)"}));
}

TEST_F(OverlayTest, TheFirstOverlayLiesOnASideFaceBeforeItsObjects) {
  StandingWall(370, kNorth);  // slot 7's front, with its left side standing
  StandingWall(370, kWest);
  PlaceParty(kParty, kNorth);
  // The first overlay is placed inside the side face at its scale: 148 + 5 * 0.7 = 151.5, drawn at
  // 152. The second dresses just the right end of the front wall, because the west wall hides slot
  // 5 on the left.
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImage(wall.plx, 199, 7, 0.61, 0.62, #FF787878)",
                             "DrawImage(walls.plx, 148, -12, 0.7, 0.65, #FFB4B4B4)",
                             "DrawImage(over1.plx, 152, -7, 0.7, 0.65, #FFB4B4B4)",
                             "DrawImage(over2.plx, 506, 19, -0.61, 0.62, #FF787878)",
                         }));

  // Without a wall ahead of that cell there is no corner to dress.
  SideOf(370, kNorth) = EmptySide();
  fake.graphics.Clear();
  // The second overlay goes as well, since it belongs to the front wall that was removed.
  EXPECT_EQ(ViewDraws(), (Lines{"DrawImage(walls.plx, 148, -12, 0.7, 0.65, #FFB4B4B4)"}));
}

}  // namespace
