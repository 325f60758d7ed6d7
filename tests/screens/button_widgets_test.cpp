// The buttons' hover glow, press flash and press animation, by state and by the device calls.
#include <algorithm>
#include <vector>

#include "screens/button_widgets.h"
#include "screens/game_over_screen.h"
#include "screens/load_save_screens.h"
#include "screens/main_menu_screens.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"

namespace {

using Lines = std::vector<std::string>;

// Steps the button animations frame by frame and checks both the shared state and the calls drawn.
// Click and hover states are indexed by button id, while the two glow arrays are indexed by a
// slot, which the draw calls pair with the id. Each draw call advances the glow by one step, so a
// button that is not drawn stands still. Clearing resets the four arrays together.
class ButtonWidgetsTest : public ScreensTest {};

TEST_F(ButtonWidgetsTest, PressFlashesUpAndDownAndEndsOnTheTwelfthFrame) {
  ScreenState& s = g.screens;
  g.shell.GameMode = kModeGameOver;
  s.ButtonClickState[kButtonGameOverLoad] = 1;  // the click
  // State 1 raises the glow by 10 a frame up to 50. The sixth frame finds it at the top and just
  // switches to state 2, which is why 50 appears twice. State 2 lowers it to 0 by frame 11, and
  // frame 12 ends the press by setting the state back to 0.
  const std::vector<int> flash = {10, 20, 30, 40, 50, 50, 40, 30, 20, 10, 0, 0};
  const std::vector<int> state = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0};
  for (size_t frame = 0; frame < flash.size(); ++frame) {
    DrawGameOverButtons();
    EXPECT_EQ(s.ButtonPressGlow[1], flash[frame]) << "frame " << frame + 1;
    EXPECT_EQ(s.ButtonClickState[kButtonGameOverLoad], state[frame]) << "frame " << frame + 1;
    EXPECT_EQ(s.ButtonPressGlow[0], 0) << "the other button's slot";
  }
}

TEST_F(ButtonWidgetsTest, PressOfAnotherScreenWaitsUntilItsScreenAnimatesIt) {
  ScreenState& s = g.screens;
  s.ButtonClickState[kButtonCredits] = 1;
  // Twenty frames would be enough to finish a press of twelve, yet the other screen's click is
  // still pending, because the game over screen steps its own buttons alone.
  for (int frame = 0; frame < 20; ++frame) DrawGameOverButtons();
  EXPECT_EQ(s.ButtonClickState[kButtonCredits], 1);
  EXPECT_EQ(s.ButtonPressGlow[5], 0);
  // Clearing is what drops such a pending press; otherwise it would play when its own screen is
  // next drawn.
  ClearButtonStates();
  EXPECT_EQ(s.ButtonClickState[kButtonCredits], 0);
}

TEST_F(ButtonWidgetsTest, ClearingCancelsEveryPressAndGlow) {
  ScreenState& s = g.screens;
  s.ButtonClickState[kButtonDiaryPageOn] = 2;
  s.ButtonHover[kButtonIntroAgain] = -1;
  s.ButtonHoverGlow[10] = 120;
  s.ButtonPressGlow[4] = 30;
  ClearButtonStates();
  // Comparing with a value-initialised array checks every entry, so a leftover in a slot not set
  // above would fail as well.
  EXPECT_EQ(s.ButtonClickState, decltype(s.ButtonClickState){});
  EXPECT_EQ(s.ButtonHover, decltype(s.ButtonHover){});
  EXPECT_EQ(s.ButtonHoverGlow, decltype(s.ButtonHoverGlow){});
  EXPECT_EQ(s.ButtonPressGlow, decltype(s.ButtonPressGlow){});
}

TEST_F(ButtonWidgetsTest, HoverGlowRisesToTwoHundredFiftyAndFadesInTwentyFiveFrames) {
  ScreenState& s = g.screens;
  g.shell.GameRunning = -1;
  s.ButtonHover[kButtonBackToGame] = -1;
  // The glow gains 10 a frame and is full after 25; the five further frames show that it stops at
  // 250.
  for (int frame = 0; frame < 30; ++frame) DrawSmallButton(388, 361, kButtonBackToGame, 6);
  EXPECT_EQ(s.ButtonHoverGlow[6], 250);
  s.ButtonHover[kButtonBackToGame] = 0;
  for (int frame = 1; frame <= 25; ++frame) {
    DrawSmallButton(388, 361, kButtonBackToGame, 6);
    EXPECT_EQ(s.ButtonHoverGlow[6], 250 - 10 * frame);
  }
  // One more frame at zero shows that the fade stops there and does not go negative.
  DrawSmallButton(388, 361, kButtonBackToGame, 6);
  EXPECT_EQ(s.ButtonHoverGlow[6], 0);
}

// One row per widget shape. The draw member is a plain function pointer, so the lambdas in the
// table cannot capture and must spell out their own position, id and slot.
struct WidgetCase {
  const char* name;
  void (*draw)();
  int16_t id;
  int16_t slot;
  Lines hovered;  // pressed 20 deep, glow after the step 110
  Lines idle;     // glow after the step 100
};

class WidgetColourTest : public ButtonWidgetsTest, public ::testing::WithParamInterface<WidgetCase> {};

TEST_P(WidgetColourTest, HoverColourThenGlowColourShadedByThePress) {
  const WidgetCase& c = GetParam();
  ScreenState& s = g.screens;
  // The running game, the load list and the entered name together match the state in which the
  // load button is usable in the table further down.
  g.shell.GameRunning = -1;
  g.shell.GameMode = kModeLoadList;
  s.SaveNameEntered = -1;
  // The same press depth holds for both draws, as the glow colour after the alpha is equal in the
  // hovered and idle lists.
  s.ButtonPressGlow[c.slot] = 20;
  s.ButtonHoverGlow[c.slot] = 100;
  s.ButtonHover[c.id] = -1;
  c.draw();
  EXPECT_EQ(Draws(), c.hovered) << c.name;
  // The glow carries over from the first draw: hovering took it from 100 to 110, alpha 6E, and
  // this draw takes it back to 100, alpha 64. Hovering also puts an opaque face beneath the glow;
  // without the pointer just the fading glow is drawn.
  s.ButtonHover[c.id] = 0;
  c.draw();
  EXPECT_EQ(Draws(), c.idle) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, WidgetColourTest,
    ::testing::Values(WidgetCase{"large",
                                 [] { DrawMenuButton(195, 184, kButtonSaveList); },
                                 kButtonSaveList,
                                 2,
                                 {"DrawImage(gui-menubuttonmask.plx, 195, 184, 1, 1, #FF0000FF)",
                                  "DrawImage(gui-menubuttonmask.plx, 195, 184, 1, 1, #6E1EC31E)"},
                                 {"DrawImage(gui-menubuttonmask.plx, 195, 184, 1, 1, #641EC31E)"}},
                      WidgetCase{"small",
                                 [] { DrawSmallButton(187, 347, kButtonLoad, 0); },
                                 kButtonLoad,
                                 0,
                                 {"DrawImage(gui-menubuttonmasksmall.plx, 187, 347, 1, 1, #FFFFFF00)",
                                  "DrawImage(gui-menubuttonmasksmall.plx, 187, 347, 1, 1, #6EC31E1E)"},
                                 {"DrawImage(gui-menubuttonmasksmall.plx, 187, 347, 1, 1, #64C31E1E)"}},
                      WidgetCase{"scroll arrow mirrored",
                                 [] { DrawScrollArrow(552, 318, kButtonSaveListDown, 4, -1, -1); },
                                 kButtonSaveListDown,
                                 4,
                                 {"DrawImage(gui-scrollcur.plx, 552, 318, -0.9, -0.9, #FF0096FF)",
                                  "DrawImage(gui-scrollcur.plx, 552, 318, -0.9, -0.9, #6E1EC31E)"},
                                 {"DrawImage(gui-scrollcur.plx, 552, 318, -0.9, -0.9, #641EC31E)"}}),
    [](const auto& info) { return std::string(info.param.name).substr(0, 5); });

// A button that cannot be used now: its screen draws no glow for it and leaves its glow as it was,
// though the pointer is on it. A usable one glows.
struct HiddenCase {
  const char* name;
  int16_t running;
  int16_t mode;
  int16_t nameEntered;
  int16_t id;
  int16_t slot;
  void (*draw)();
  const char* hoverDraw;  // the face drawn in its hover colour, were it drawn
  // Defaults to false, so a row describes a hidden button unless it ends in true.
  bool usable = false;
};

class HiddenButtonTest : public ButtonWidgetsTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenButtonTest, GlowsOnlyWhileUsable) {
  const HiddenCase& c = GetParam();
  ScreenState& s = g.screens;
  g.shell.GameRunning = c.running;
  g.shell.GameMode = c.mode;
  s.SaveNameEntered = c.nameEntered;
  s.ButtonHover[c.id] = -1;
  // A starting value between the limits tells the outcomes apart: a drawn button under the pointer
  // moves to 50, a skipped one keeps 40.
  s.ButtonHoverGlow[c.slot] = 40;
  c.draw();
  // Kept in a variable because reading the calls empties the record.
  const Lines draws = Draws();
  // The screen may draw its other buttons too, so the test counts this one face instead of
  // comparing the whole list.
  EXPECT_EQ(std::count(draws.begin(), draws.end(), c.hoverDraw), c.usable ? 1 : 0) << c.name;
  EXPECT_EQ(s.ButtonHoverGlow[c.slot], c.usable ? 50 : 40) << c.name;
}

// These must match the device call text exactly. In a hidden row a misspelt one would still count
// 0 and pass; the usable rows, which expect 1, guard against that.
constexpr const char* kLoadHover = "DrawImage(gui-menubuttonmasksmall.plx, 187, 347, 1, 1, #FFFFFF00)";
constexpr const char* kSaveHover = "DrawImage(gui-menubuttonmasksmall.plx, 305, 347, 1, 1, #FFFFFF00)";

// The three usable rows at the end each differ from a hidden row in one value: the running game
// for the save list button, the entered name for load and for save. The load and save buttons also
// depend on the mode, since each is hidden in the other's list even with a name entered.
INSTANTIATE_TEST_SUITE_P(
    Hidden, HiddenButtonTest,
    ::testing::Values(
        HiddenCase{"save without a game", 0, kModeMainMenu, -1, kButtonSaveList, 2, DrawMainMenuButtons,
                   "DrawImage(gui-menubuttonmask.plx, 195, 184, 1, 1, #FF0000FF)"},
        HiddenCase{"back to a game that does not run", 0, kModeMainMenu, -1, kButtonBackToGame, 6,
                   DrawMainMenuButtons, "DrawImage(gui-menubuttonmasksmall.plx, 388, 361, 1, 1, #FFFFFF00)"},
        HiddenCase{"load in the save list", -1, kModeSaveList, -1, kButtonLoad, 0, DrawLoadSaveButtons,
                   kLoadHover},
        HiddenCase{"save in the load list", -1, kModeLoadList, -1, kButtonSave, 1, DrawLoadSaveButtons,
                   kSaveHover},
        HiddenCase{"load before a name is chosen", -1, kModeLoadList, 0, kButtonLoad, 0, DrawLoadSaveButtons,
                   kLoadHover},
        HiddenCase{"save before a name is typed", -1, kModeSaveList, 0, kButtonSave, 1, DrawLoadSaveButtons,
                   kSaveHover},
        HiddenCase{"save with a game", -1, kModeMainMenu, -1, kButtonSaveList, 2, DrawMainMenuButtons,
                   "DrawImage(gui-menubuttonmask.plx, 195, 184, 1, 1, #FF0000FF)", true},
        HiddenCase{"load with a name chosen", -1, kModeLoadList, -1, kButtonLoad, 0, DrawLoadSaveButtons,
                   kLoadHover, true},
        HiddenCase{"save with a name typed", -1, kModeSaveList, -1, kButtonSave, 1, DrawLoadSaveButtons,
                   kSaveHover, true}));

}  // namespace
