// Party movement: the blocking table, the refusal, steps and turns by facing, the backdrop's
// mirroring, and the zoom and slides of fluent crossing.
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "core/upper_list.h"
#include "engine/directions.h"
#include "engine/engine_fixture.h"
#include "engine/fluent_crossing.h"
#include "engine/projectiles.h"
#include "engine/wall_hotspots.h"
#include "story/party_movement.h"
#include "world/level_kinds.h"
#include "world/requests.h"

namespace {

class MovePartyTest : public EngineTest {
 protected:
  // The whole 40 by 40 grid is opened, so a test adds just the obstacles it needs. The graphics
  // log is cleared last, which keeps the setup out of the calls that the tests count.
  MovePartyTest() {
    OpenArea(0, 0, 39, 39);
    PlaceParty(kStart, kNorth);
    g.level.BackdropImage = Picture("back.plx");
    fake.graphics.Clear();
  }

  // A cell's index is row * 40 + column, here 10 * 40 + 10. North is therefore -40, south +40,
  // west -1 and east +1.
  static constexpr int16_t kStart = 410;  // column 10, row 10
};

enum class SideSetup { Plain, Wall, Closed, Opaque, ForwardOnly, OpenDoor };

// Sets a single field and leaves the others alone, so the side must be reset with EmptySide()
// before another setup is applied. Plain relies on that reset entirely.
void Arrange(CellSide& side, SideSetup setup) {
  switch (setup) {
    case SideSetup::Wall:
      side.Wall = -1;
      break;
    case SideSetup::Closed:
      side.Kind = kSideClosedDoor;
      break;
    case SideSetup::Opaque:
      side.Kind = kSideOpaque;
      break;
    case SideSetup::ForwardOnly:
      side.Kind = kSideForwardOnly;
      break;
    case SideSetup::OpenDoor:
      side.Kind = kSideOpenDoor;
      break;
    case SideSetup::Plain:
      break;
  }
}

TEST_F(MovePartyTest, StepsAreRefusedByTheSidesOfThePartysCellAsTheTableSays) {
  struct Step {
    int16_t action;
    int16_t side;  // facing north
    int16_t to;
  };
  const Step steps[] = {{kMoveForward, kNorth, 370},
                        {kMoveBack, kSouth, 450},
                        {kSidestepLeft, kWest, 409},
                        {kSidestepRight, kEast, 411}};
  // ForwardOnly is the one setup where the two columns differ: the party may walk forward through
  // such a side but may not back or sidestep through it.
  const std::tuple<SideSetup, bool, bool> setups[] = {
      // setup, blocks forward, blocks the other steps
      {SideSetup::Plain, false, false},      {SideSetup::Wall, true, true},
      {SideSetup::Closed, true, true},       {SideSetup::Opaque, false, false},
      {SideSetup::ForwardOnly, false, true}, {SideSetup::OpenDoor, false, false},
  };
  for (const Step& step : steps) {
    for (const auto& [setup, blocksForward, blocksOthers] : setups) {
      g.shell.MapCells[kStart].Sides[step.side] = EmptySide();
      Arrange(g.shell.MapCells[kStart].Sides[step.side], setup);
      PlaceParty(kStart, kNorth);
      g.screens = ScreenState{};
      g.covers = ViewCovers{};
      // The clock moves on for every case, so a button time left by an earlier case cannot pass
      // for the one this move has to write.
      fake.clock.Advance(1000);

      MoveParty(step.action);

      // Which column applies depends on the action and not on the compass direction; the party
      // faces north throughout, so each action tests its own side of the cell.
      const bool blocked = step.action == kMoveForward ? blocksForward : blocksOthers;
      const std::string what =
          "action " + std::to_string(step.action) + ", setup " + std::to_string(static_cast<int>(setup));
      EXPECT_EQ(g.engine.PartyCell, blocked ? kStart : step.to) << what;
      EXPECT_EQ(g.covers.NoticeShown, blocked ? -1 : 0) << what;
      // A refused step still shows its button as just used.
      EXPECT_EQ(g.engine.ActionTimes[step.action], fake.clock.GetTickCount()) << what;
    }
  }
}

// The refusal stamps CrossingFrameTick with the current time even though no crossing runs. The
// position stays at row 10 * 15 units = 150, and the unchanged scale shows that the backdrop was
// not mirrored.
TEST_F(MovePartyTest, ARefusalShowsText62InRedForHalfASecondAndChangesNothingElse) {
  Wall(kStart, kNorth);
  const float scale = g.level.BackdropScaleX;
  MoveParty(kMoveForward);
  EXPECT_EQ(g.covers.NoticeText, "Blocked ");
  EXPECT_EQ(g.covers.NoticeColour, static_cast<int32_t>(0xFFFF0000));
  EXPECT_EQ(g.covers.NoticeDuration, 500);
  EXPECT_EQ(g.engine.CrossingFrameTick, fake.clock.GetTickCount());
  EXPECT_EQ(g.engine.PartyPosY, 150);
  EXPECT_EQ(g.level.BackdropScaleX, scale);
}

TEST_F(MovePartyTest, OnlyTheSideOfThePartysOwnCellIsLookedAt) {
  // The far face of the wall, on the neighbour's side, and a missing neighbour do not stop a step.
  Wall(kStart - 40, kSouth);
  At(kStart - 40).Exists = 0;
  MoveParty(kMoveForward);
  EXPECT_EQ(g.engine.PartyCell, kStart - 40);
}

// Index arithmetic alone would wrap here: Cell(0, 5) is 200, and one less is 199, the east end of
// row 4. Likewise Cell(39, 5) is 239, and one more is 240, the west end of row 6.
TEST_F(MovePartyTest, AStepOffTheGridIsRefusedLikeAWall) {
  PlaceParty(Cell(0, 5), kWest);
  MoveParty(kMoveForward);
  EXPECT_EQ(g.engine.PartyCell, Cell(0, 5));
  EXPECT_EQ(g.covers.NoticeText, "Blocked ");
  PlaceParty(Cell(39, 5), kNorth);
  MoveParty(kSidestepRight);
  EXPECT_EQ(g.engine.PartyCell, Cell(39, 5));
}

// The step's direction is worked out from facing and action together. Facing east, for example, a
// sidestep to the left goes north, from 410 to 370, and the party's position must then match that
// of the new cell.
TEST_F(MovePartyTest, StepsMoveFifteenUnitsInTheDirectionOfTheStepForEveryFacing) {
  // Rows: facing north, south, east, west; columns: forward, back, sidestep left, sidestep right.
  const int16_t expected[4][4] = {
      {370, 450, 409, 411}, {450, 370, 411, 409}, {411, 409, 370, 450}, {409, 411, 450, 370}};
  const int16_t actions[4] = {kMoveForward, kMoveBack, kSidestepLeft, kSidestepRight};
  for (int16_t facing = 0; facing < 4; ++facing) {
    for (int a = 0; a < 4; ++a) {
      PlaceParty(kStart, facing);
      MoveParty(actions[a]);
      const int16_t to = expected[facing][a];
      EXPECT_EQ(g.engine.PartyCell, to) << "facing " << facing << " action " << actions[a];
      EXPECT_EQ(g.engine.PartyPosX, At(to).X);
      EXPECT_EQ(g.engine.PartyPosY, At(to).Y);
      EXPECT_EQ(g.engine.PreviousPartyCell, kStart);
      EXPECT_EQ(g.engine.PartyFacing, facing);
    }
  }
}

// All four sides are walled, so a turn that consulted the walls would be refused and show a
// notice.
TEST_F(MovePartyTest, TurnsFollowTheTurnTablesAndAreNeverRefused) {
  for (int16_t side = 0; side < 4; ++side) Wall(kStart, side);
  struct Turn {
    int16_t from, action, to, left, right;
    std::array<int16_t, 4> quarters;
  };
  // The left and right directions and the quarters depend on the new facing alone: the two rows
  // that end in west expect the same values, and so do the pairs for north, south and east.
  const Turn turns[] = {
      {kNorth, kTurnLeft, kWest, kSouth, kNorth, {2, 0, 3, 1}},
      {kNorth, kTurnRight, kEast, kNorth, kSouth, {1, 3, 0, 2}},
      {kSouth, kTurnLeft, kEast, kNorth, kSouth, {1, 3, 0, 2}},
      {kSouth, kTurnRight, kWest, kSouth, kNorth, {2, 0, 3, 1}},
      {kEast, kTurnLeft, kNorth, kWest, kEast, {0, 1, 2, 3}},
      {kEast, kTurnRight, kSouth, kEast, kWest, {3, 2, 1, 0}},
      {kWest, kTurnLeft, kSouth, kEast, kWest, {3, 2, 1, 0}},
      {kWest, kTurnRight, kNorth, kWest, kEast, {0, 1, 2, 3}},
  };
  for (const Turn& t : turns) {
    PlaceParty(kStart, t.from);
    g.engine.Projectiles.assign(2, Projectile{});
    ResizeUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, 2);
    g.engine.Projectiles[0].RelativeDirection = 3;
    g.engine.Projectiles[1].RelativeDirection = 0;

    MoveParty(t.action);

    const EngineState& e = g.engine;
    EXPECT_EQ(e.PartyFacing, t.to);
    EXPECT_EQ(e.PartyLeftDirection, t.left);
    EXPECT_EQ(e.PartyRightDirection, t.right);
    EXPECT_EQ(e.QuadrantMap, t.quarters);
    EXPECT_EQ(e.PartyCell, kStart);
    EXPECT_EQ(e.CompassOldFacing, t.from);
    EXPECT_EQ(e.CompassFade, 255);
    // Projectile directions are relative to the party, so they shift against the turn, modulo 4. A
    // left turn adds 1, taking 3 to 0 and 0 to 1; a right turn subtracts 1, taking 3 to 2 and 0 to
    // 3.
    const bool left = t.action == kTurnLeft;
    EXPECT_EQ(e.Projectiles[0].RelativeDirection, left ? 0 : 2);
    EXPECT_EQ(e.Projectiles[1].RelativeDirection, left ? 1 : 3);
    EXPECT_EQ(g.covers.NoticeShown, 0);
  }
}

TEST_F(MovePartyTest, EveryAcceptedMoveBringsTheListsHotSpotsAndBackdropUpToDate) {
  WallObject lever;
  lever.FrontX = 10;
  lever.FrontY = 20;
  lever.FrontWidth = 30;
  lever.FrontHeight = 40;
  // The lever hangs on the east side of the cell ahead. It comes into view only after both moves:
  // the step into that cell and the turn to the right.
  CellSide& ahead = SideOf(kStart - 40, kEast);
  ahead.WallObjects = {lever};
  ahead.WallObjectLast = 0;

  MoveParty(kMoveForward);
  // The party now stands at 370, so entry 7 of the view list is the cell directly ahead, 330.
  // Exploration is marked one cell further, at 290.
  EXPECT_EQ(g.engine.ViewCells[7], kStart - 80);
  EXPECT_EQ(At(kStart - 120).Explored, -1);
  // Each accepted move flips the backdrop. Mirrored, it is drawn leftwards from the view's right
  // edge, 102 + 506 = 608; the next move brings it back to 102 and scale 1.
  EXPECT_EQ(g.level.BackdropAnchorX, 608);
  EXPECT_EQ(g.level.BackdropScaleX, -1.0f);

  MoveParty(kTurnRight);
  ASSERT_EQ(g.engine.WallHotspots.size(), 1u);
  // The object's front rectangle is shifted by 100 across and -99 down, then its size is added:
  // left 10 + 100 = 110, right 110 + 30 = 140, top 20 - 99 = -79, bottom -79 + 40 = -39.
  EXPECT_EQ(g.engine.WallHotspots[0].left, 110);
  EXPECT_EQ(g.engine.WallHotspots[0].top, -79);
  EXPECT_EQ(g.engine.WallHotspots[0].right, 140);
  EXPECT_EQ(g.engine.WallHotspots[0].bottom, -39);
  EXPECT_EQ(g.level.BackdropAnchorX, 102);
  EXPECT_EQ(g.level.BackdropScaleX, 1.0f);
  // Without fluent crossing the move draws no frame of its own.
  EXPECT_TRUE(fake.graphics.Calls("BeginFrame").empty());
  EXPECT_TRUE(fake.graphics.Calls("PresentRegion").empty());
}

// The three stale rectangles must go, but the list ends up with one zeroed entry and not with
// none.
TEST_F(MovePartyTest, AWallWithoutObjectsLeavesOneEmptyHotSpot) {
  g.engine.WallHotspots.assign(3, RECT{1, 2, 3, 4});
  BuildWallHotspots();
  ASSERT_EQ(g.engine.WallHotspots.size(), 1u);
  EXPECT_EQ(g.engine.WallHotspots[0].right, 0);
}

// Each coordinate is divided by 15: 270 gives column 18 and 390 gives row 26, so 26 * 40 + 18 =
// 1058. The largest position, 585 both ways, gives column and row 39, the last cell.
TEST(CellIndexTest, APositionInUnitsGivesItsCell) {
  EXPECT_EQ(CellIndexFromPosition(270, 390), 1058);
  EXPECT_EQ(CellIndexFromPosition(0, 0), 0);
  EXPECT_EQ(CellIndexFromPosition(585, 585), 1599);
}

class FluentCrossingTest : public MovePartyTest {
 protected:
  // Fluent crossing is on at -1. The base constructor has already placed the party and cleared the
  // graphics log.
  FluentCrossingTest() { g.shell.FluentCrossing = -1; }

  // The frames' view offsets, read from where each frame drew its backdrop.
  std::vector<int> SlideOffsets() const {
    std::vector<int> offsets;
    bool frameStarted = false;
    // Relies on the backdrop being the first image drawn in a frame; later images are skipped
    // until the next BeginFrame. The sign of the horizontal scale picks the anchor, so a mirrored
    // backdrop drawn at 410 gives 410 - 608 = -198.
    for (const RecordedCall& c : fake.graphics.Calls()) {
      if (c.op == "BeginFrame") frameStarted = true;
      if (c.op == "DrawImage" && frameStarted) {
        const int anchor = c.Real(3) > 0 ? 102 : 608;
        offsets.push_back(static_cast<int>(c.Int(1)) - anchor);
        frameStarted = false;
      }
    }
    return offsets;
  }

  using Rect = std::array<int64_t, 4>;
  // The target is checked to be the full view each time, 506 by 387 at (102, 32). What is returned
  // is the source rectangle as left, top, width and height; a smaller source therefore appears
  // magnified.
  std::vector<Rect> Presented() const {
    std::vector<Rect> rects;
    for (const RecordedCall& c : fake.graphics.Calls("PresentRegion")) {
      EXPECT_EQ(c.Int(4), 102);
      EXPECT_EQ(c.Int(5), 32);
      EXPECT_EQ(c.Int(6), 506);
      EXPECT_EQ(c.Int(7), 387);
      rects.push_back({c.Int(0), c.Int(1), c.Int(2), c.Int(3)});
    }
    return rects;
  }
};

// Many of the values are exact halves, which go to the even neighbour (381.5 to 382, 36.5 to 36).
const std::vector<std::array<int64_t, 4>> kZoomIn = {
    {106, 34, 499, 382}, {109, 36, 492, 376}, {113, 39, 484, 370}, {116, 41, 477, 365}, {120, 43, 470, 360},
    {124, 46, 463, 354}, {127, 48, 456, 348}, {131, 50, 448, 343}, {134, 52, 441, 338}, {138, 54, 434, 332},
    {142, 57, 427, 326}, {145, 59, 420, 321}, {149, 61, 412, 316}, {152, 64, 405, 310}, {156, 66, 398, 304},
    {160, 68, 391, 299}, {163, 70, 384, 294}, {167, 72, 376, 288}, {170, 75, 369, 282}, {174, 77, 362, 277},
    {178, 79, 355, 272}, {181, 82, 348, 266}, {185, 84, 340, 260}, {188, 86, 333, 255}};
// The source grows from 340 by 260 to 506 by 386 about a nearly fixed centre, so the picture
// shrinks back to normal size. The last entry is still one row short of the full height of 387.
const std::vector<std::array<int64_t, 4>> kZoomOut = {
    {185, 84, 340, 260}, {181, 82, 348, 265}, {178, 80, 355, 271}, {174, 77, 362, 276}, {170, 75, 369, 282},
    {167, 73, 376, 287}, {163, 71, 384, 293}, {160, 68, 391, 298}, {156, 66, 398, 304}, {152, 64, 405, 309},
    {149, 62, 412, 315}, {145, 59, 420, 320}, {142, 57, 427, 326}, {138, 55, 434, 331}, {134, 53, 441, 337},
    {131, 50, 448, 342}, {127, 48, 456, 348}, {124, 46, 463, 353}, {120, 44, 470, 359}, {116, 41, 477, 364},
    {113, 39, 484, 370}, {109, 37, 492, 375}, {106, 35, 499, 381}, {102, 32, 506, 386}};

TEST_F(FluentCrossingTest, AStepForwardZoomsIntoTheOldViewInTwentyFourPresentations) {
  const int32_t start = fake.clock.GetTickCount();
  MoveParty(kMoveForward);
  EXPECT_EQ(Presented(), kZoomIn);
  // One frame drawn, before the step: the backdrop still at its first anchor.
  EXPECT_EQ(fake.graphics.Calls("BeginFrame").size(), 1u);
  EXPECT_EQ(SlideOffsets(), std::vector<int>{0});
  EXPECT_EQ(g.engine.PartyCell, kStart - 40);
  EXPECT_EQ(g.level.BackdropAnchorX, 608);
  // Eight of the frames wait for more than 10 ms since the one before.
  EXPECT_EQ(fake.clock.GetTickCount() - start, 8 * 11);
}

// Unlike a step forward, the move is made first and the frame drawn afterwards, so the picture
// being shrunk already shows the new cell.
TEST_F(FluentCrossingTest, AStepBackDrawsTheNewViewAndZoomsOutOfIt) {
  MoveParty(kMoveBack);
  EXPECT_EQ(Presented(), kZoomOut);
  ASSERT_EQ(fake.graphics.Calls("BeginFrame").size(), 1u);
  // The frame is of the new place, with the backdrop already mirrored.
  EXPECT_EQ(g.engine.PartyCell, kStart + 40);
  const RecordedCall backdrop = fake.graphics.Calls("DrawImage")[0];
  EXPECT_EQ(backdrop.Int(1), 608);
  EXPECT_EQ(backdrop.Real(3), -1.0f);
}

// Builds count values starting with from itself: Steps(33, 33, 6) is 33, 66, 99, 132, 165, 198.
std::vector<int> Steps(int from, int step, int count) {
  std::vector<int> v;
  for (int k = 0; k < count; ++k) v.push_back(from + step * k);
  return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(FluentCrossingTest, TurnsAndSidestepsSlideTheViewOutAndInAtTheirSpeed) {
  struct Slide {
    int16_t action;
    int16_t speed;
    std::vector<int> offsets;
    std::vector<int32_t> sleeps;
  };
  const std::vector<int32_t> twelveFives(12, 5);
  const std::vector<int32_t> thirtyTwoThrees(32, 3);
  // Left moves slide towards positive offsets and right moves towards negative ones. At speed 1
  // the incoming half runs from -128 in steps of 26 and ends at 2, not 0; at speed 2 it runs from
  // -143 in steps of 11 and ends exactly at 0. Speed 7 behaves like 2, and the sidestep at speed 2
  // does not sleep at all.
  const Slide slides[] = {
      {kTurnLeft, 0, {0, -198, -154, 0}, {50, 50}},
      {kTurnRight, 0, {0, -198, 154, 0}, {50, 50}},
      {kSidestepLeft, 0, {0, -198, -154, 0}, {50, 50}},
      {kTurnLeft, 1, Join(Steps(33, 33, 6), Steps(-128, 26, 6)), twelveFives},
      {kTurnRight, 1, Join(Steps(-33, -33, 6), Steps(128, -26, 6)), twelveFives},
      {kSidestepRight, 1, Join(Steps(-33, -33, 6), Steps(128, -26, 6)), twelveFives},
      {kTurnLeft, 2, Join(Steps(0, 11, 18), Steps(-143, 11, 14)), thirtyTwoThrees},
      {kTurnRight, 7, Join(Steps(0, -11, 18), Steps(143, -11, 14)), thirtyTwoThrees},
      {kSidestepLeft, 2, Join(Steps(0, 11, 18), Steps(-143, 11, 14)), {}},
  };
  for (const Slide& s : slides) {
    g.shell.CrossingSpeed = s.speed;
    PlaceParty(kStart, kNorth);
    // Each move flips the backdrop, so it is put back to its unmirrored state; otherwise every
    // second row would end at 102 and fail the check for 608.
    g.level.BackdropAnchorX = 102;
    g.level.BackdropScaleX = 1.0f;
    fake.graphics.Clear();
    // The sleep log is not cleared between rows, so its length is noted here and only the part
    // added by this move is compared.
    const size_t sleptBefore = fake.clock.Sleeps().size();

    MoveParty(s.action);

    const std::string what = "action " + std::to_string(s.action) + " speed " + std::to_string(s.speed);
    EXPECT_EQ(fake.graphics.Calls("BeginFrame").size(), s.offsets.size()) << what;
    EXPECT_EQ(SlideOffsets(), s.offsets) << what;
    const std::vector<int32_t> slept(fake.clock.Sleeps().begin() + static_cast<std::ptrdiff_t>(sleptBefore),
                                     fake.clock.Sleeps().end());
    EXPECT_EQ(slept, s.sleeps) << what;
    // The offset must be reset after the slide, since the last frame may have been drawn away from
    // 0, as at speed 1.
    EXPECT_EQ(g.engine.ViewOffsetX, 0) << what;
    EXPECT_EQ(g.level.BackdropAnchorX, 608) << what;
  }
}

// A refusal must come before any crossing work: nothing is drawn or presented, and the backdrop
// keeps its first anchor.
TEST_F(FluentCrossingTest, ARefusedStepDrawsNothing) {
  Wall(kStart, kNorth);
  MoveParty(kMoveForward);
  EXPECT_TRUE(fake.graphics.Calls("BeginFrame").empty());
  EXPECT_TRUE(fake.graphics.Calls("PresentRegion").empty());
  EXPECT_EQ(g.level.BackdropAnchorX, 102);
}

TEST_F(FluentCrossingTest, APlayFrameDrawsTheViewThenTheFramePictureAndEnds) {
  g.shell.GuiImages[kGuiFrame] = Picture("maingui.plx");
  g.shell.GuiImages[kGuiCompass] = Picture("gui-compas.plx");
  fake.graphics.Clear();
  RenderGameFrame(0);
  const std::vector<std::string> lines = fake.graphics.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "BeginFrame()");
  EXPECT_EQ(lines.back(), "EndFrame()");
  // The frame picture over the view, and the panel's controls over the frame, the compass last.
  const auto frame = std::find(lines.begin(), lines.end(), "DrawImage(maingui.plx, 0, 0, 1, 1, #FFFFFFFF)");
  ASSERT_NE(frame, lines.end());
  EXPECT_EQ(
      std::count_if(frame, lines.end(), [](const std::string& l) { return l.find("gui-compas") != l.npos; }),
      1);
  // The entry before EndFrame is the last drawing call. Searching backwards from position 0 and
  // comparing with 0 makes this a test of the line's beginning, so the arguments after the
  // position stay free.
  EXPECT_EQ(lines[lines.size() - 2].rfind("DrawImageCell(gui-compas.plx, 28, 426", 0), 0u);
}

}  // namespace

// A crossing's own frame draws the side tabs before the move arrows, where a play frame draws the
// arrows first: with a tab hovered and an arrow pressed, the tab's face comes before the arrow's.
TEST_F(FluentCrossingTest, ACrossingFrameDrawsTheSideTabsBeforeTheMoveArrows) {
  g.shell.GuiImages[kGuiFrame] = Picture("maingui.plx");
  g.screens.SideButtonHover = 1;
  g.engine.ActionTimes[0] = 1;
  fake.graphics.Clear();
  RenderGameFrame(0);
  const std::vector<std::string> lines = fake.graphics.Lines();
  // Gives the first logged call that contains the text. The log is in drawing order, so comparing
  // two of these iterators compares when things were drawn.
  const auto drawn = [&](const std::string& part) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.find(part) != l.npos; });
  };
  const auto tab = drawn("#B4FFFF96");
  const auto arrow = drawn(", 651, 454,");
  // Both must be found before they are compared: a missing arrow would give end(), and any tab
  // that was found would pass as earlier.
  ASSERT_NE(tab, lines.end());
  ASSERT_NE(arrow, lines.end());
  EXPECT_LT(tab, arrow);
}
