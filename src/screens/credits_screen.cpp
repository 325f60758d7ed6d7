// The credits screen: the scrolling credit lines over their picture, and the button back to the menu.
#include "screens/credits_screen.h"

#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/credits_text.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "world/game_modes.h"
#include "world/music.h"
#include "world/requests.h"
#include "world/world.h"

void DrawCreditsBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiCredits], 102, 32, 1, 1, g.shell.NeutralTint);
}

void DrawCreditsButtons() {
  AnimateButtonClicks(kButtonCreditsBack, kButtonCreditsBack);
  DrawSmallButton(302, 381, kButtonCreditsBack, 0);
}

void DrawCreditsCaptions() {
  ShowButtonTooltip(kButtonCreditsBack, 16);
  DrawButtonCaption(305, 389, 20, 0);
}

void CreditsFrame() {
  DrawFramePictureRgb(180, 100, 100);
  DrawCreditsBackground();
  DrawCreditsButtons();
  DrawCreditsCaptions();
  DrawCredits();
}

namespace {

void ShowInfoBox() { ShowMessage(Gfx().GetInfoText("velmorath")); }

void CreditsKey(int16_t KeyCode, int16_t Shift) {
  if (KeyCode == kEsc) PressButton(kButtonCreditsBack);
  if (KeyCode == kP && Shift == kCtrlAltAlone) ShowInfoBox();
}

CommandEnding CreditsCommand(int16_t /*Command*/) {
  g.shell.GameMode = kModeMainMenu;
  ClearCredits();
  PlaySound("gui_butt", 0);
  PlayMusic(MusicPath("mainmenu.mp3"), -1);
  return CommandEnding::Common;
}

}  // namespace

const Screen kCreditsScreen = {
    .frame = CreditsFrame,
    .key = CreditsKey,
    .firstButton = kButtonCreditsBack,
    .lastButton = kButtonCreditsBack,
    .command = CreditsCommand,
};
