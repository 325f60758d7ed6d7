// The main menu with its shimmering captions, its buttons' commands, and its frame.
#include "screens/main_menu_screens.h"

#include <array>
#include <cmath>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "saves/new_game_reset.h"
#include "saves/save_list.h"
#include "screens/button_widgets.h"
#include "screens/credits_text.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/logo_screens.h"
#include "screens/screen_buttons.h"
#include "story/dialogues.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/music.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

bool GameRunning() { return g.shell.GameRunning != 0; }

// The width cut from the caption sheet for every big caption; the heights differ and stand in
// kShimmers.
constexpr int16_t kCaptionWidth = 140;

// The save and back-to-game buttons only with a game to save or go back to.
bool GameToUse() { return GameRunning(); }

// The big buttons' captions are rows of the menu's own caption sheet (captionRow its source y).
constexpr std::array<ScreenButton, 7> kMainMenuButtons = {{
    {.id = kButtonNewGame,
     .hit = {194, 61, 520, 111},
     .face = ButtonFace::Large,
     .at = {195, 63},
     .glow = 0,
     .captionRow = 0,
     .caption = {287, 75},
     .tooltip = 6},
    {.id = kButtonLoadList,
     .hit = {194, 119, 520, 169},
     .face = ButtonFace::Large,
     .at = {195, 122},
     .glow = 1,
     .captionRow = 23,
     .caption = {287, 135},
     .tooltip = 7},
    {.id = kButtonSaveList,
     .hit = {194, 181, 520, 231},
     .face = ButtonFace::Large,
     .at = {195, 184},
     .glow = 2,
     .captionRow = 45,
     .caption = {287, 197},
     .tooltip = 8,
     .usable = GameToUse},
    {.id = kButtonIntroAgain,
     .hit = {194, 238, 520, 288},
     .face = ButtonFace::Large,
     .at = {195, 243},
     .glow = 3,
     .captionRow = 67,
     .caption = {287, 255},
     .tooltip = 9},
    {.id = kButtonQuit,
     .hit = {194, 296, 520, 346},
     .face = ButtonFace::Large,
     .at = {195, 302},
     .glow = 4,
     .captionRow = 89,
     .caption = {287, 315},
     .tooltip = 10},
    {.id = kButtonCredits,
     .hit = {235, 361, 334, 391},
     .face = ButtonFace::Small,
     .at = {235, 361},
     .glow = 5,
     .captionRow = 0,
     .caption = {235, 369},
     .tooltip = 11},
    {.id = kButtonBackToGame,
     .hit = {389, 361, 488, 391},
     .face = ButtonFace::Small,
     .at = {388, 361},
     .glow = 6,
     .captionRow = 20,
     .caption = {389, 369},
     .tooltip = 12,
     .keys = {kEsc},
     .usable = GameToUse},
}};

// The big captions' heights, and the phases that keep them from shimmering in step.
struct CaptionShimmer {
  // The height in pixels of the caption's row on the sheet. Each stops one pixel short of the next
  // captionRow: the first covers 0 to 21, and the second starts at 23.
  int16_t height;
  // Offsets in radians, added to the time in seconds. The first serves the caption under the
  // pointer, the other two the idle one.
  double hoverPhase, alphaPhase, colourPhase;
};
// Indexed by a button's glow, so the five large buttons must keep glows 0 to 4 in this order. The
// small buttons' glows, 5 and 6, lie past the end and must not be looked up here.
constexpr std::array<CaptionShimmer, 5> kShimmers = {{
    {22, 0, 0, 0},
    {21, 2, 3.5, 1.5},
    {21, 2.5, 2, 2.6},
    {21, 3.5, 0.5, 2.6},
    {21, 1.7, 1, 4.6},
}};

// The value has to lie within 0 to 255 already, as nothing here clamps it.
uint8_t Channel(double v) { return RoundHalfEven<uint8_t>(v); }

// A caption has two looks. Under the pointer it swings between red and yellow and reacts to the
// press; otherwise it pulses in opacity and between light blue and white. The pulses use the
// absolute value of a sine or cosine, so each repeats about every 3.14 seconds.
void DrawBigCaption(const ScreenButton& b, double t) {
  const CaptionShimmer& c = kShimmers[static_cast<size_t>(b.glow)];
  const int press = g.screens.ButtonPressGlow[b.glow];
  const int hover = g.screens.ButtonHoverGlow[b.glow];
  const int16_t picture = g.shell.GuiImages[kGuiMainMenuText];
  if (g.screens.ButtonHover[b.id] == -1) {
    ShowTooltipOf(b);
    // The press glow darkens the caption: at 50, red is 255 - 150 = 105. Green is a share of red,
    // so it never exceeds it, and blue fades out as the hover glow rises.
    const double red = 255 - 3 * press;
    const int32_t colour = Gfx().MakeColourArgb(
        255, Channel(red), Channel(std::fabs(std::sin(t + c.hoverPhase)) * red), Channel(255 - hover));
    // A pressed caption moves right and shrinks a little. At a press glow of 50 it shifts by 5
    // pixels and is drawn at 0.95 of its size, 133 pixels wide instead of 140.
    const auto x = RoundHalfEven<int16_t>(b.caption.x + press / 10.0);
    const auto scale = static_cast<float>(1 - press / 1000.0);
    Gfx().DrawImageCell(picture, x, b.caption.y, scale, scale, 0, b.captionRow, kCaptionWidth, c.height,
                        colour);
    return;
  }
  // Opacity runs from 100 to 255, so an idle caption never vanishes. Red and green run together
  // from 150 to 255 under a full blue.
  const uint8_t alpha = Channel(std::fabs(std::sin(t + c.alphaPhase)) * 155 + 100);
  const uint8_t redGreen = Channel(std::fabs(std::cos(t + c.colourPhase)) * 105 + 150);
  Gfx().DrawImageCell(picture, b.caption.x, b.caption.y, 1, 1, 0, b.captionRow, kCaptionWidth, c.height,
                      Gfx().MakeColourArgb(alpha, redGreen, redGreen, 255));
}

// The big save caption, grey, without a game to save.
void DrawUnusableBigCaption(const ScreenButton& b) {
  const CaptionShimmer& c = kShimmers[static_cast<size_t>(b.glow)];
  Gfx().DrawImageCell(g.shell.GuiImages[kGuiMainMenuText], b.caption.x, b.caption.y, 1, 1, 0, b.captionRow,
                      kCaptionWidth, c.height, Gfx().MakeColourArgb(200, 50, 50, 50));
}

const ScreenButton& Row(int16_t id) { return ButtonRow(kMainMenuButtons, id); }

}  // namespace

void DrawMainMenuBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiMainMenu], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
  // The resting buttons are one picture, placed at the corner of the first button's hit rectangle.
  // Moving a row in the table moves its glow, caption and hit area but not this picture.
  Gfx().DrawImage(g.shell.GuiImages[kGuiMainMenuButtons], 194, 61, 1, 1, g.shell.NeutralTint);
}

// Without a game the save and back-to-game places are covered by blank buttons; the blank small one
// sits under its caption, one pixel right of the glow.
void DrawMainMenuButtons() {
  AnimateScreenButtons(kMainMenuButtons);
  if (!GameRunning()) {
    const ScreenButton& save = Row(kButtonSaveList);
    const ScreenButton& back = Row(kButtonBackToGame);
    Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMask], save.at.x, save.at.y, 1, 1, g.shell.NeutralTint);
    Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMaskSmall], back.caption.x, back.at.y, 1, 1,
                    g.shell.NeutralTint);
  }
  for (const ScreenButton& b : kMainMenuButtons) {
    // An unusable button gets no face, which would otherwise be drawn over the blank one.
    if (ButtonUsable(b)) DrawButtonFace(b);
  }
}

void DrawMainMenuCaptions() {
  if (!GameRunning()) {
    DrawUnusableBigCaption(Row(kButtonSaveList));
    DrawUnusableCaptionOf(Row(kButtonBackToGame));
  }
  // Read once for the whole frame, so only the phases set the captions apart.
  const double t = platform().Time->SecondsSinceMidnight();
  for (const ScreenButton& b : kMainMenuButtons) {
    // These already have their grey captions from above.
    if (!ButtonUsable(b)) continue;
    if (b.face == ButtonFace::Large) {
      DrawBigCaption(b, t);
    } else {
      ShowTooltipOf(b);
      DrawCaptionOf(b);
    }
  }
}

void MainMenuFrame() {
  DrawFramePictureRgb(100, 100, 255);
  DrawMainMenuBackground();
  DrawMainMenuButtons();
  DrawMainMenuCaptions();
  DrawVersionText();
}

namespace {

// Returns a reference, because the commands below also switch the mode through it.
int16_t& Mode() { return g.shell.GameMode; }

CommandEnding NewGame() {
  // A command counts only while the menu is still the current mode, so one that arrives after
  // another has switched screens does nothing. The other commands keep the same rule, here or in
  // MainMenuCommand.
  if (Mode() != kModeMainMenu) return CommandEnding::Common;
  // The state is reset before the opening dialogue starts, so that nothing the dialogue sets up is
  // wiped.
  ResetGameState();
  Click();
  StartDialogue("start1", -1);
  return CommandEnding::Common;
}

// Opens either list, by the mode it is given. It does not check the current mode or whether a game
// is running; MainMenuCommand does that before the call.
CommandEnding OpenSaveList(int16_t listMode) {
  Click();
  Mode() = listMode;
  ListSaveGames();
  return CommandEnding::Common;
}

CommandEnding ReplayIntro() {
  if (Mode() != kModeMainMenu) return CommandEnding::Common;
  ScreenState& s = g.screens;
  Click();
  // The old picture is freed first, because its handle is overwritten on the next line and would
  // be lost. A negative handle means that no picture is held.
  if (g.data.SceneImage >= 0) Gfx().FreeImage(g.data.SceneImage);
  g.data.SceneImage = Gfx().LoadImage(g.shell.AppPath + "\\data\\obr\\scenes\\logo.plx", 0);
  // Without a fresh start time and a cleared skip, the logo would take its 3 seconds as long past
  // and begin to fade at once.
  RestartIntroTimer();
  PlayMusic(MusicPath("intro.mp3"), -1);
  Mode() = kModeLogo;
  // Makes EndFirstLogo go on to the intro dialogue even when the settings turn the intro off.
  s.IntroReplayRequested = -1;
  g.covers.NoticeShown = 0;
  return CommandEnding::Common;
}

CommandEnding Quit() {
  if (Mode() != kModeMainMenu) return CommandEnding::Common;
  Click();
  // No return follows, so the code counts on this call never coming back.
  Form1_Unload();
}

CommandEnding OpenCredits() {
  if (Mode() != kModeMainMenu) return CommandEnding::Common;
  // The credits are set up before the mode changes, so their first frame finds them ready.
  InitCredits();
  Click();
  PlayMusic(MusicPath("outro.mp3"), -1);
  Mode() = kModeCredits;
  return CommandEnding::Common;
}

CommandEnding BackToGame() {
  // Esc reaches this command as well as the button, and the running game is checked again here.
  if (Mode() != kModeMainMenu || g.shell.GameRunning == 0) return CommandEnding::Common;
  RestartAmbientSounds();
  Click();
  ResumeLevelMusic();
  // Play mode, ambient sounds, level music and clock are all restored together, as they are after
  // a save from the save list.
  Mode() = kModePlay;
  ResumeGameClock();
  return CommandEnding::Common;
}

CommandEnding MainMenuCommand(int16_t Command) {
  switch (Command) {
    case kButtonNewGame:
      return NewGame();
    case kButtonLoadList:
      return Mode() == kModeMainMenu ? OpenSaveList(kModeLoadList) : CommandEnding::Common;
    case kButtonSaveList:
      return Mode() == kModeMainMenu && g.shell.GameRunning != 0 ? OpenSaveList(kModeSaveList)
                                                                 : CommandEnding::Common;
    case kButtonIntroAgain:
      return ReplayIntro();
    case kButtonQuit:
      return Quit();
    case kButtonCredits:
      return OpenCredits();
    // The default stands for the back-to-game button. Any other unlisted command would land here
    // too and return to a running game.
    default:
      return BackToGame();
  }
}

}  // namespace

// There is no key handler: Esc is named in the back-to-game row of the button table.
const Screen kMainMenuScreen = {
    .frame = MainMenuFrame,
    .buttons = kMainMenuButtons,
    .command = MainMenuCommand,
};
