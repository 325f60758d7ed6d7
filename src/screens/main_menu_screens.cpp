// The main menu with its shimmering captions, its buttons' commands, and its frame.
#include "screens/main_menu_screens.h"

#include <cmath>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "saves/new_game_reset.h"
#include "saves/save_list.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/credits_text.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/logo_screens.h"
#include "story/dialogues.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/music.h"
#include "world/requests.h"
#include "world/world.h"
#include "world/world_clock.h"

namespace {

bool GameRunning() { return g.shell.GameRunning != 0; }

constexpr int16_t kCaptionX = 287;
constexpr int16_t kCaptionWidth = 140;

// The five big buttons: where each sits, its caption row and its tooltip; and the phases that keep
// the captions from shimmering in step.
struct BigButton {
  int16_t y;
  int16_t captionSrcY, captionHeight, captionY;
  double hoverPhase, alphaPhase, colourPhase;
};
constexpr BigButton kBigButtons[5] = {
    {63, 0, 22, 75, 0, 0, 0},           // new game
    {122, 23, 21, 135, 2, 3.5, 1.5},    // load
    {184, 45, 21, 197, 2.5, 2, 2.6},    // save, only with a game
    {243, 67, 21, 255, 3.5, 0.5, 2.6},  // intro
    {302, 89, 21, 315, 1.7, 1, 4.6},    // quit
};
constexpr int16_t kSaveButton = kButtonSaveList;
constexpr int16_t kFirstBigTooltip = 6;

// The two small buttons of the menu: credits and back to the game (only with a game).
struct SmallButton {
  int16_t id, x, captionX, captionSrcY, tooltip;
};
constexpr SmallButton kSmallButtons[2] = {{kButtonCredits, 235, 235, 0, 11},
                                          {kButtonBackToGame, 388, 389, 20, 12}};
constexpr int16_t kCaptionY = 369;

uint8_t Channel(double v) { return RoundHalfEven<uint8_t>(v); }

void DrawBigCaption(int16_t k, double t) {
  const BigButton& b = kBigButtons[k];
  const int press = g.screens.ButtonPressGlow[k];
  const int hover = g.screens.ButtonHoverGlow[k];
  const int16_t picture = g.shell.GuiImages[kGuiMainMenuText];
  if (g.screens.ButtonHover[k] == -1) {
    ShowButtonTooltip(k, static_cast<int16_t>(kFirstBigTooltip + k));
    const double red = 255 - 3 * press;
    const int32_t colour = Gfx().MakeColourArgb(
        255, Channel(red), Channel(std::fabs(std::sin(t + b.hoverPhase)) * red), Channel(255 - hover));
    const auto x = RoundHalfEven<int16_t>(kCaptionX + press / 10.0);
    const auto scale = static_cast<float>(1 - press / 1000.0);
    Gfx().DrawImageCell(picture, x, b.captionY, scale, scale, 0, b.captionSrcY, kCaptionWidth,
                        b.captionHeight, colour);
    return;
  }
  const uint8_t alpha = Channel(std::fabs(std::sin(t + b.alphaPhase)) * 155 + 100);
  const uint8_t redGreen = Channel(std::fabs(std::cos(t + b.colourPhase)) * 105 + 150);
  Gfx().DrawImageCell(picture, kCaptionX, b.captionY, 1, 1, 0, b.captionSrcY, kCaptionWidth, b.captionHeight,
                      Gfx().MakeColourArgb(alpha, redGreen, redGreen, 255));
}

}  // namespace

void DrawMainMenuBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiMainMenu], 102, 32, 1, 1, g.shell.NeutralTint);
  Gfx().DrawImage(g.shell.GuiImages[kGuiMainMenuButtons], 194, 61, 1, 1, g.shell.NeutralTint);
}

void DrawMainMenuButtons() {
  AnimateButtonClicks(kButtonNewGame, kButtonBackToGame);
  // Without a game the save and back-to-game slots are covered by blank buttons.
  if (!GameRunning()) {
    Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMask], 195, kBigButtons[kSaveButton].y, 1, 1,
                    g.shell.NeutralTint);
    Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMaskSmall], 389, 361, 1, 1, g.shell.NeutralTint);
  }
  for (int16_t k = 0; k < 5; ++k) DrawMenuButton(kBigButtons[k].y, k);
  for (const SmallButton& b : kSmallButtons) DrawSmallButton(b.x, 361, b.id, b.id);
}

void DrawMainMenuCaptions() {
  if (!GameRunning()) {
    const BigButton& save = kBigButtons[kSaveButton];
    Gfx().DrawImageCell(g.shell.GuiImages[kGuiMainMenuText], kCaptionX, save.captionY, 1, 1, 0,
                        save.captionSrcY, kCaptionWidth, save.captionHeight,
                        Gfx().MakeColourArgb(200, 50, 50, 50));
    DrawUnusableButtonCaption(kSmallButtons[1].captionX, kCaptionY, kSmallButtons[1].captionSrcY);
  }
  const double t = platform().Time->SecondsSinceMidnight();
  for (int16_t k = 0; k < 5; ++k) {
    if (k != kSaveButton || GameRunning()) DrawBigCaption(k, t);
  }
  for (const SmallButton& b : kSmallButtons) {
    if (b.id == kButtonBackToGame && !GameRunning()) continue;
    ShowButtonTooltip(b.id, b.tooltip);
    DrawButtonCaption(b.captionX, kCaptionY, b.captionSrcY, b.id);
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

int16_t& Mode() { return g.shell.GameMode; }

void Click() { PlaySound("gui_butt", 0); }

void MainMenuKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == kEsc) PressButton(kButtonBackToGame);
}

CommandEnding NewGame() {
  if (Mode() != kModeMainMenu) return CommandEnding::Common;
  ResetGameState();
  Click();
  StartDialogue("start1", -1);
  return CommandEnding::Common;
}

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
  if (s.SceneImage >= 0) Gfx().FreeImage(s.SceneImage);
  s.SceneImage = Gfx().LoadImage(g.shell.AppPath + "\\data\\obr\\scenes\\logo.plx", 0);
  RestartIntroTimer();
  PlayMusic(MusicPath("intro.mp3"), -1);
  Mode() = kModeLogo;
  s.IntroReplayRequested = -1;
  s.NoticeShown = 0;
  return CommandEnding::Common;
}

CommandEnding Quit() {
  if (Mode() != kModeMainMenu) return CommandEnding::Common;
  Click();
  Form1_Unload();
}

CommandEnding OpenCredits() {
  if (Mode() != kModeMainMenu) return CommandEnding::Common;
  InitCredits();
  Click();
  PlayMusic(MusicPath("outro.mp3"), -1);
  Mode() = kModeCredits;
  return CommandEnding::Common;
}

CommandEnding BackToGame() {
  if (Mode() != kModeMainMenu || g.shell.GameRunning == 0) return CommandEnding::Common;
  RestartAmbientSounds();
  Click();
  ResumeLevelMusic();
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
    default:
      return BackToGame();
  }
}

}  // namespace

const Screen kMainMenuScreen = {
    .frame = MainMenuFrame,
    .key = MainMenuKey,
    .firstButton = kButtonNewGame,
    .lastButton = kButtonBackToGame,
    .command = MainMenuCommand,
};
