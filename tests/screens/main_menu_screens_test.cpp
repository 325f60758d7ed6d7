// The main menu's buttons and shimmering captions with and without a game, and the credits screen's.
#include <algorithm>
#include <string>
#include <vector>

#include "screens/credits_screen.h"
#include "screens/main_menu_screens.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"

namespace {

using Lines = std::vector<std::string>;

// Draws the main menu and the credits screen once or for some frames and compares the recorded
// calls as text. Whether a game is running decides if Save and Back work or are masked and grey.
// The hover flags and click states are set by hand in place of a mouse, and the glow values link
// the buttons to their captions, which shift, shrink and change colour with them. A finished press
// changes GameMode from inside the button drawing.
class MainMenuScreensTest : public ScreensTest {
 protected:
  // Every entry holds its own number, so a tooltip such as "text7 " shows which entry was taken.
  // The space at its end is added by the screen.
  MainMenuScreensTest() {
    g.shell.GameMode = kModeMainMenu;
    g.data.StringTable = std::vector<std::string>(20);
    for (size_t n = 0; n < g.data.StringTable.size(); ++n) g.data.StringTable[n] = "text" + std::to_string(n);
  }

  // Keeps the order in which the layers lie on each other: the captions must come last, or the
  // buttons would cover them.
  void DrawMenu() {
    DrawMainMenuBackground();
    DrawMainMenuButtons();
    DrawMainMenuCaptions();
  }

  static bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Matches just the start of a line, so leaving out the scale and colour counts all layers drawn
  // at one place, whatever their tint.
  static int CountStarting(const Lines& lines, const std::string& start) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
  }
};

TEST_F(MainMenuScreensTest, WithoutAGameSaveAndBackAreBlankGreyAndSilent) {
  // Both buttons are under the pointer on purpose: without a game even that must bring no glow and
  // no tooltip.
  g.screens.ButtonHover[kButtonSaveList] = -1;
  g.screens.ButtonHover[kButtonBackToGame] = -1;
  DrawMenu();
  const Lines draws = Draws();
  EXPECT_TRUE(Has(draws, "DrawImage(gui-menubuttonmask.plx, 195, 184, 1, 1, #FFFFFFFF)"));
  EXPECT_TRUE(Has(draws, "DrawImage(gui-menubuttonmasksmall.plx, 389, 361, 1, 1, #FFFFFFFF)"));
  EXPECT_TRUE(Has(draws, "DrawImageCell(gui-mainmenutext.plx, 287, 197, 1, 1, 0, 45, 140, 21, #C8323232)"));
  EXPECT_TRUE(Has(draws, "DrawImageCell(gui-buttontext.plx, 389, 369, 1, 1, 0, 20, 99, 20, #FF323232)"));
  // Only the greyed captions of the two: nothing at their places otherwise.
  EXPECT_EQ(CountStarting(draws, "DrawImageCell(gui-mainmenutext.plx, 287, 197,"), 1);
  EXPECT_EQ(CountStarting(draws, "DrawImageCell(gui-buttontext.plx, 389, 369,"), 1);
  EXPECT_EQ(CountStarting(draws, "DrawImage(gui-menubuttonmask.plx, 195, 184,"), 1)
      << "no glow over the mask";
  // The glow lists have their own short numbering and are not indexed by the button constants.
  EXPECT_EQ(g.screens.ButtonHoverGlow[2], 0);
  EXPECT_EQ(g.covers.NoticeShown, 0) << "their tooltips are never shown";
}

TEST_F(MainMenuScreensTest, WithAGameAllSevenButtonsAndCaptionsAreThere) {
  g.shell.GameRunning = -1;
  DrawMenu();
  const Lines draws = Draws();
  // Five large buttons stand in one column at 195 and two small ones below. At rest each is drawn
  // as a single mask, so the number of draws equals the number of buttons.
  EXPECT_EQ(CountStarting(draws, "DrawImage(gui-menubuttonmask.plx, 195,"), 5);
  EXPECT_EQ(CountStarting(draws, "DrawImage(gui-menubuttonmasksmall.plx,"), 2);
  EXPECT_EQ(CountStarting(draws, "DrawImageCell(gui-mainmenutext.plx, 287,"), 5);
  EXPECT_TRUE(Has(draws, "DrawImageCell(gui-buttontext.plx, 235, 369, 1, 1, 0, 0, 99, 20, #FFFFFF00)"));
  EXPECT_TRUE(Has(draws, "DrawImageCell(gui-buttontext.plx, 389, 369, 1, 1, 0, 20, 99, 20, #FFFFFF00)"));
}

TEST_F(MainMenuScreensTest, PressedHoveredCaptionShiftsShrinksAndDarkens) {
  g.screens.ButtonHover[kButtonLoadList] = -1;
  // Both glows are given by hand and only the captions are drawn, so the button drawing cannot
  // change them first. The press glow of 50 moves the caption 5 pixels, from 287 to 292, and
  // shrinks it to 0.95.
  g.screens.ButtonPressGlow[1] = 50;
  g.screens.ButtonHoverGlow[1] = 100;
  // The green shimmers with the clock, so the time must be fixed for an exact colour: sin 2 is
  // 0.909, and 95.48 is cut to 95, or 5F.
  fake.clock.SetSecondsSinceMidnight(0);
  fake.graphics.Clear();
  DrawMainMenuCaptions();
  // Red 255 - 150; green |sin(0 + 2)| x 105 = 95.48; blue 255 - 100.
  EXPECT_TRUE(
      Has(Draws(), "DrawImageCell(gui-mainmenutext.plx, 292, 135, 0.95, 0.95, 0, 23, 140, 21, #FF695F9B)"));
  EXPECT_EQ(g.covers.NoticeText, "text7 ");
}

TEST_F(MainMenuScreensTest, RestingCaptionsStayBrightAndBlue) {
  for (int step = 0; step < 40; ++step) {
    // Steps of 0.37 seconds do not fit evenly into the sine's period, so the 40 samples, over
    // about 14 seconds, fall on many different points of the shimmer and come near its darkest.
    fake.clock.SetSecondsSinceMidnight(static_cast<float>(step * 0.37));
    fake.graphics.Clear();
    DrawMainMenuCaptions();
    for (const RecordedCall& call : fake.graphics.Calls("MakeColourArgb")) {
      if (call.Int(3) != 255) continue;  // the small captions' colours
      EXPECT_GE(call.Int(0), 100);
      EXPECT_GE(call.Int(1), 150);
      EXPECT_EQ(call.Int(1), call.Int(2));
    }
  }
}

TEST_F(MainMenuScreensTest, FinishedPressRunsTheButtonsCommand) {
  g.screens.ButtonClickState[kButtonCredits] = 1;
  // A press takes several frames to play, and the command runs when it is over. Twelve frames are
  // enough for that.
  for (int frame = 0; frame < 12; ++frame) DrawMainMenuButtons();
  EXPECT_EQ(g.shell.GameMode, kModeCredits);
}

TEST_F(MainMenuScreensTest, CreditsBackButtonWithItsTooltipAndPressedCaption) {
  g.shell.GameMode = kModeCredits;
  g.screens.ButtonHover[kButtonCreditsBack] = -1;
  // Starts the caption partly pressed, at a value that gives whole pixels: 24 / 12 = 2.
  g.screens.ButtonPressGlow[0] = 24;
  DrawCreditsBackground();
  DrawCreditsButtons();
  DrawCreditsCaptions();
  const Lines draws = Draws();
  EXPECT_EQ(draws.front(), "DrawImage(gui-credits.plx, 102, 32, 1, 1, #FFFFFFFF)");
  EXPECT_EQ(CountStarting(draws, "DrawImage(gui-menubuttonmasksmall.plx, 302, 381,"), 2)
      << "hovered: two layers";
  // 305 + 24 / 12 and 1 - 24 / 800; the hover glow has risen to 10.
  EXPECT_EQ(draws.back(),
            "DrawImageCell(gui-buttontext.plx, 307, 389, 0.97, 0.97, 0, 20, 99, 20, #FFF5FF0A)");
  EXPECT_EQ(g.covers.NoticeText, "text16 ");
}

}  // namespace
