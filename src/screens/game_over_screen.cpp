// The game over screen: the frame under a veil, the view blacked out, the picture and its two
// buttons, back to the main menu and to the load list.
#include "screens/game_over_screen.h"

#include <string>

#include "core/numeric.h"
#include "engine/view.h"
#include "platform/platform.h"
#include "saves/save_list.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/world.h"

namespace {

// Paints the ordinary frame, dims it as a whole, then lays the black view, the picture and the
// buttons on top at full brightness. One table gives the buttons' places, pictures and captions to
// both the drawing and the screen record. Either button ends the running game, and they differ in
// the mode that follows.
constexpr std::array<ScreenButton, 2> kGameOverButtons = {{
    {.id = kButtonGameOverMenu,
     .hit = {252, 249, 351, 279},
     .face = ButtonFace::Small,
     .at = {252, 249},
     .glow = 0,
     .captionRow = 160,
     .caption = {252, 257},
     .tooltip = 24},
    {.id = kButtonGameOverLoad,
     .hit = {358, 249, 457, 279},
     .face = ButtonFace::Small,
     .at = {358, 249},
     .glow = 1,
     .captionRow = 140,
     .caption = {358, 257},
     .tooltip = 25},
}};

}  // namespace

void GameOverFrame() {
  DrawFramePicture();
  DrawPartyPanel();
  DrawCompass();
  // Only what is already drawn is dimmed, to about 38 percent of its brightness, so the calls
  // below must stay after it.
  DrawShade(0, 0, 800, 600, Veil(158));
  DrawGameOverBackground();
  DrawGameOverButtons();
  DrawGameOverCaptions();
}

void DrawGameOverBackground() {
  FillView(g.shell.ColourBlack);
  Gfx().DrawImage(g.shell.GuiImages[kGuiGameOver], 231, 153, 1, 1, g.shell.NeutralTint);
}

void DrawGameOverButtons() {
  AnimateScreenButtons(kGameOverButtons);
  DrawButtonFaces(kGameOverButtons);
}

// Drawn after the faces, so that the text lies on top of them.
void DrawGameOverCaptions() { DrawButtonCaptions(kGameOverButtons); }

namespace {

// Any command other than the menu's counts as the load button, so a third button would need a case
// of its own.
CommandEnding GameOverCommand(int16_t Command) {
  if (Command == kButtonGameOverMenu) {
    g.shell.GameMode = kModeMainMenu;
    g.shell.GameRunning = 0;
    Click();
    return CommandEnding::Common;
  }
  g.shell.GameMode = kModeLoadList;
  g.shell.GameRunning = 0;
  // The saves are listed on the way in, before the load list draws its first frame.
  ListSaveGames();
  Click();
  return CommandEnding::Common;
}

}  // namespace

const Screen kGameOverScreen = {
    .frame = GameOverFrame,
    .buttons = kGameOverButtons,
    .command = GameOverCommand,
};
