// The credits screen: the scrolling credit lines over their picture, and the button back to the menu.
#include "screens/credits_screen.h"

#include <array>

#include "engine/view.h"
#include "platform/platform.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/credits_text.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/screen_buttons.h"
#include "world/game_modes.h"
#include "world/music.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Shows the credits and leads back to the main menu. CreditsFrame paints from back to front, with
// the scrolling lines last so that they lie over the picture. The one button, also reached by its
// key, ends in CreditsCommand, which changes the game mode and the music.
constexpr std::array<ScreenButton, 1> kCreditsButtons = {{
    {.id = kButtonCreditsBack,
     .hit = {304, 383, 403, 413},
     .face = ButtonFace::Small,
     .at = {302, 381},
     .glow = 0,
     .captionRow = 20,
     .caption = {305, 389},
     .tooltip = 16,
     .keys = {kEsc}},
}};

}  // namespace

void DrawCreditsBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiCredits], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
}

void DrawCreditsButtons() {
  AnimateScreenButtons(kCreditsButtons);
  DrawButtonFaces(kCreditsButtons);
}

void DrawCreditsCaptions() { DrawButtonCaptions(kCreditsButtons); }

void CreditsFrame() {
  DrawFramePictureRgb(180, 100, 100);
  DrawCreditsBackground();
  DrawCreditsButtons();
  DrawCreditsCaptions();
  // Each call also moves the lines up half a pixel, so a second call in a frame would double their
  // speed.
  DrawCredits();
}

namespace {

void ShowInfoBox() { ShowMessage(Gfx().GetInfoText("velmorath")); }

void CreditsKey(int16_t KeyCode, int16_t Shift) {
  if (KeyCode == kP && Shift == kCtrlAltAlone) ShowInfoBox();
}

CommandEnding CreditsCommand(int16_t /*Command*/) {
  g.shell.GameMode = kModeMainMenu;
  // The blanked lines stand at Y 0, above the restart mark of 35, so the next DrawCredits lays the
  // list out from its start.
  ClearCredits();
  Click();
  PlayMusic(MusicPath("mainmenu.mp3"), -1);
  return CommandEnding::Common;
}

}  // namespace

const Screen kCreditsScreen = {
    .frame = CreditsFrame,
    .key = CreditsKey,
    .buttons = kCreditsButtons,
    .command = CreditsCommand,
};
