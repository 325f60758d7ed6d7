// The two logos before the main menu with the intro between them, the menu's fade-in, and their frames.
#include "screens/logo_screens.h"

#include <algorithm>
#include <string>

#include "core/numeric.h"
#include "datafiles/settings_file.h"
#include "platform/platform.h"
#include "platform/profile_file.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "story/dialogues.h"
#include "world/game_modes.h"
#include "world/music.h"
#include "world/world.h"

namespace {

constexpr uint32_t kLogoShownMs = 3000;
constexpr int16_t kLogoX = 102;
constexpr int16_t kLogoY = 32;

bool LogoFading() {
  const ScreenState& s = g.screens;
  return TickDiff(Now(), s.IntroStart) > kLogoShownMs || s.IntroSkip == -1;
}

void StepFade() { g.screens.IntroFade = static_cast<uint8_t>(std::min(255, g.screens.IntroFade + 5)); }

void DrawLogoPicture() {
  const ScreenState& s = g.screens;
  if (g.data.SceneImage < 0) return;
  Gfx().DrawImage(g.data.SceneImage, kLogoX, kLogoY, 1, 1, Gfx().MakeColourFromAlpha(255 - s.IntroFade));
}

void FreeSceneImage() {
  DataState& s = g.data;
  if (s.SceneImage >= 0) Gfx().FreeImage(s.SceneImage);
  s.SceneImage = -1;
}

// A malformed value counts as the default, as for every other setting.
bool IntroWanted() {
  const std::string text = GetPrivateProfileString("General", "Intro", "True", SettingsFilePath());
  return ProfileBoolean(text).value_or(true);
}

void EndFirstLogo() {
  ScreenState& s = g.screens;
  s.IntroFade = 0;
  RestartIntroTimer();
  FreeSceneImage();
  g.data.SceneImage = Gfx().LoadImage(g.shell.AppPath + "\\data\\obr\\scenes\\logo2.plx", 0);
  g.shell.GameMode = kModeSecondLogo;
  if (IntroWanted() || s.IntroReplayRequested == -1) {
    g.shell.GameMode = kModeIntroDialogue;
    StartDialogue("introdata", -1);
  }
}

void EndSecondLogo() {
  g.screens.IntroFade = 0;
  RestartIntroTimer();
  FreeSceneImage();
  g.shell.GameMode = kModeMainMenuFadeIn;
}

// Esc only marks the skip: the next frame starts the fade, so nothing is drawn or loaded inside the
// key handler. The logo ends once its fade reaches EndFade.
void ShowLogoPicture(int16_t Skip, int EndFade, void (*End)()) {
  if (Skip == -1) {
    g.screens.IntroSkip = -1;
    return;
  }
  if (LogoFading()) {
    StepFade();
    if (g.screens.IntroFade >= EndFade) {
      End();
      return;
    }
  }
  DrawLogoPicture();
}

}  // namespace

namespace screens {

void RestartIntroTimer() {
  g.screens.IntroStart = Now();
  g.screens.IntroSkip = 0;
}

}  // namespace screens

void ShowLogo(int16_t Skip) { ShowLogoPicture(Skip, 250, EndFirstLogo); }

// Ends one frame later than the first logo (once past 250, not at it): the two screens were tuned
// apart.
void ShowSecondLogo(int16_t Skip) { ShowLogoPicture(Skip, 251, EndSecondLogo); }

void FadeInMainMenu() {
  ScreenState& s = g.screens;
  const uint8_t fade = s.IntroFade;
  const auto half = RoundHalfEven<uint8_t>(fade / 2.0);
  Gfx().DrawImage(g.shell.GuiImages[kGuiFrame], 0, 0, 1, 1, Gfx().MakeColourRgb(half, half, fade));
  Gfx().DrawImage(g.shell.GuiImages[kGuiMainMenu], kLogoX, kLogoY, 1, 1, Gfx().MakeColourFromAlpha(fade));
  if (fade >= 250) {
    s.IntroFade = 0;
    g.shell.GameMode = kModeMainMenu;
    PlayMusic(g.shell.AppPath + "\\data\\music\\mainmenu.mp3", -1);
    return;
  }
  // Kept as it always was: the fade steps on even ticks only, about every other frame.
  if (Now() % 2 == 0) StepFade();
}

void SecondLogoFrame() {
  DrawBlackScreen();
  ShowSecondLogo(0);
}

void LogoFrame() {
  DrawBlackScreen();
  ShowLogo(0);
}

void MainMenuFadeInFrame() {
  DrawBlackScreen();
  FadeInMainMenu();
}

namespace {

void SecondLogoKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == kEsc) ShowSecondLogo(-1);
}

void LogoKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == kEsc) ShowLogo(-1);
}

}  // namespace

const Screen kSecondLogoScreen = {
    .frame = SecondLogoFrame,
    .key = SecondLogoKey,
    .pressMarksButtons = false,
};

const Screen kLogoScreen = {
    .frame = LogoFrame,
    .key = LogoKey,
};

const Screen kMainMenuFadeInScreen = {
    .frame = MainMenuFadeInFrame,
    .pressMarksButtons = false,
};
