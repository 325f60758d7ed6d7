// The frame's controls: the active member's outline, movement and side buttons, and the compass's
// cross-fade, by the device calls they make.
#include "screens/frame_buttons.h"

#include <set>
#include <string>
#include <vector>

#include "screens_fixture.h"
#include "world/missing_files.h"

namespace {

using Lines = std::vector<std::string>;

// Puts the party, the action times or the hover number into the shared state, draws one control of
// the frame and compares the recorded device calls. Time comes from the fake clock, which the
// tests move by hand, while the compass advances by frames instead. Drawing can also change state:
// used action times are cleared, tooltips are posted as notices, and the compass counter runs on.
// The order of calls inside a test is therefore part of what it checks.
class FrameButtonsTest : public ScreensTest {};

// The outline is four strips of the stretched dot image, 1.5 pixels thick. The bottom and right
// strips have negative lengths and run back from the lower right corner: 777 - 71 = 706 and 321 -
// 96 = 225.
TEST_F(FrameButtonsTest, OutlineAroundTheActivePortrait) {
  g.rules.ActiveMember = 2;
  DrawActiveMemberFrame();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(gui-dot.plx, 707, 225, 70, 1.5, #55FFFFFF)",
                            "DrawImage(gui-dot.plx, 707, 225, 1.5, 95, #55FFFFFF)",
                            "DrawImage(gui-dot.plx, 777, 320, -71, 1.5, #55FFFFFF)",
                            "DrawImage(gui-dot.plx, 777, 321, 1.5, -96, #55FFFFFF)"}));
}

// A time of 0 means the button is not in use. After 100 ms both buttons are within their 150 ms,
// yet turn left alone is drawn, although back was used earlier. At 201 ms turn left is 151 ms old,
// just over the limit. Each expired button still gets one frame before its time is cleared, so
// back appears after turn left has gone, and the last call draws nothing.
TEST_F(FrameButtonsTest, UsedMoveButtonsShowOneAtATimeForTheirHundredFiftyMilliseconds) {
  std::array<int32_t, 6>& times = g.engine.ActionTimes;
  const int32_t start = fake.clock.GetTickCount();
  times[3] = start;       // back
  times[1] = start + 50;  // turn left, asked for 50 ms later
  fake.clock.Advance(100);
  DrawMoveButtonsActive();
  EXPECT_EQ(Draws(), Lines{"DrawImage(gui-sturnleft.plx, 575, 443, 1, 1, #FFFFFFFF)"});
  fake.clock.Advance(101);  // turn left's time is up: drawn once more, then cleared
  DrawMoveButtonsActive();
  EXPECT_EQ(times[1], 0);
  DrawMoveButtonsActive();  // back's time was up long ago: one frame, then cleared
  EXPECT_EQ(times[3], 0);
  DrawMoveButtonsActive();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(gui-sturnleft.plx, 575, 443, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sgoback.plx, 647, 511, 1, 1, #FFFFFFFF)"}));
}

// The idle set ignores the action times, and it must not clear them either, since the active
// drawing is what uses them up.
TEST_F(FrameButtonsTest, IdleMoveButtonsAllSixWhateverWasUsed) {
  g.engine.ActionTimes[0] = fake.clock.GetTickCount();
  DrawMoveButtonsIdle();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(gui-sgo.plx, 651, 454, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sturnleft.plx, 575, 443, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sturnright.plx, 715, 457, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sgoback.plx, 647, 511, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sgoleft.plx, 574, 511, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sgoright.plx, 714, 513, 1, 1, #FFFFFFFF)"}));
  EXPECT_NE(g.engine.ActionTimes[0], 0);
}

// One row of the table below: the hover number, the call it should cause, and the tooltip without
// the blank that is added when it becomes a notice.
struct SideCase {
  int16_t hover;
  std::string drawn;  // empty: nothing
  std::string tooltip;
};

class SideButtonTest : public FrameButtonsTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideButtonTest, HoveredButtonLightsWithItsTooltip) {
  const SideCase& c = GetParam();
  g.data.StringTable = std::vector<std::string>(30);
  // Every text carries its own index, so a wrong lookup shows in the result. Hover number n takes
  // text 19 + n: button 1 gives "tip20", button 4 "tip23".
  for (size_t i = 0; i < 30; ++i) g.data.StringTable[i] = "tip" + std::to_string(i);
  g.screens.SideButtonHover = c.hover;
  DrawSideButtons();
  EXPECT_EQ(Draws(), c.drawn.empty() ? Lines{} : Lines{c.drawn});
  EXPECT_EQ(g.covers.NoticeText, c.tooltip.empty() ? "" : c.tooltip + " ");
  if (!c.tooltip.empty()) {
    EXPECT_EQ(g.covers.NoticeDuration, 0);
  }
}

// The numbers 0 and 7 lie on either side of the four buttons and must neither draw nor post a
// notice.
INSTANTIATE_TEST_SUITE_P(
    Side, SideButtonTest,
    ::testing::Values(SideCase{0, "", ""},
                      SideCase{1, "DrawImage(gui-borderdiary.plx, 4, 38, 1, 1, #B4FFFF96)", "tip20"},
                      SideCase{2, "DrawImage(gui-bordermap.plx, 28, 134, 1, 1, #B4FFFF96)", "tip21"},
                      SideCase{3, "DrawImage(gui-bordersleep.plx, 22, 210, 1, 1, #B4FFFF96)", "tip22"},
                      SideCase{4, "DrawImage(gui-bordermenu.plx, 3, 306, 1, 1, #B4FFFF96)", "tip23"},
                      SideCase{7, "", ""}));

// The tooltip comes through the one string-table lookup, which notes a text the data lacks.
TEST_F(FrameButtonsTest, ATabWhoseTooltipIsMissingIsNotedAsMissing) {
  // The list of missing things outlasts a single test, so it is emptied first; the comparison
  // below expects exactly one note.
  ForgetMissing();
  g.data.StringTable.resize(21);  // the diary's text 20 is there, the map's 21 is not
  g.screens.SideButtonHover = 2;
  DrawSideButtons();
  EXPECT_EQ(MissingSoFar(), std::set<std::string>{"text 21"});
}

TEST_F(FrameButtonsTest, NewDiaryEntryPulsesOnTopOfTheHoveredDiaryButton) {
  g.story.DiaryNewEntry = -1;
  g.screens.SideButtonHover = 1;
  fake.clock.SetSecondsSinceMidnight(0.5f);  // |sin 0.5| * 180 = 86.3
  DrawSideButtons();
  // The hover picture comes first at alpha B4, which is 180, and the pulse is drawn over it at 86,
  // which is 56 in hexadecimal.
  EXPECT_EQ(Draws(), (Lines{"DrawImage(gui-borderdiary.plx, 4, 38, 1, 1, #B4FFFF96)",
                            "DrawImage(gui-borderdiary.plx, 4, 38, 1, 1, #56FFFF96)"}));
}

// The alpha falls by 10 a frame on the old facing, from 245 to 5 in frames 0 to 24, then climbs on
// the new one from 5 to 245 in frames 25 to 49. Cells are 33 pixels wide, so facing 2 is the cell
// at 66. Once the fade ends, the old facing becomes -1 and the compass stays at full alpha.
TEST_F(FrameButtonsTest, CompassCrossFadesFromTheOldFacingOverFiftyFrames) {
  EngineState& e = g.engine;
  DrawCompass();
  EXPECT_EQ(Draws(), Lines{"DrawImageCell(gui-compas.plx, 28, 426, 1, 1, 0, 0, 33, 25, #FFFFFFFF)"});

  e.PartyFacing = 2;  // a turn from north to east
  e.CompassOldFacing = 0;
  e.CompassFade = 255;
  std::vector<std::pair<int64_t, int64_t>> frames;  // cell x and alpha
  for (int frame = 0; frame < 52; ++frame) {
    DrawCompass();
    // The record is not cleared inside the loop, so the newest call is the one at the back.
    const RecordedCall c = fake.graphics.Calls("DrawImageCell").back();
    // The alpha is the top byte of the colour. The mask drops whatever sign bits the shift brings
    // down when the colour is read as a negative number.
    frames.emplace_back(c.Int(5), (c.Int(9) >> 24) & 0xFF);
  }
  EXPECT_EQ(frames[0], std::make_pair(int64_t{0}, int64_t{245}));
  EXPECT_EQ(frames[24], std::make_pair(int64_t{0}, int64_t{5}));
  EXPECT_EQ(frames[25], std::make_pair(int64_t{66}, int64_t{5}));
  EXPECT_EQ(frames[49], std::make_pair(int64_t{66}, int64_t{245}));
  EXPECT_EQ(frames[50], std::make_pair(int64_t{66}, int64_t{255}));  // the counter wrapped
  EXPECT_EQ(e.CompassOldFacing, -1);
  EXPECT_EQ(frames[51], std::make_pair(int64_t{66}, int64_t{255}));
}

}  // namespace
