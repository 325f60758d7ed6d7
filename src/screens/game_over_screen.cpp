// The game over screen: the frame under a veil, the view blacked out, the picture and its two
// buttons, back to the main menu and to the load list.
#include "screens/game_over_screen.h"

#include <string>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "saves/save_list.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/notice_line.h"
#include "screens/party_panel.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/world.h"

namespace {

struct GameOverButton {
  int16_t id;
  int16_t x;
  int16_t slot;
  int16_t captionRow;  // y of the caption on the button text picture
  size_t tooltip;
};

constexpr GameOverButton kButtons[2] = {{kButtonGameOverMenu, 252, 0, 160, 24},
                                        {kButtonGameOverLoad, 358, 1, 140, 25}};

}  // namespace

void GameOverFrame() {
  DrawFramePicture();
  DrawPartyPanel();
  DrawCompass();
  DrawShade(0, 0, 800, 600, Veil(158));
  DrawGameOverBackground();
  DrawGameOverButtons();
  DrawGameOverCaptions();
}

void DrawGameOverBackground() {
  DrawShade(102, 32, 506, 387, g.shell.ColourBlack);
  Gfx().DrawImage(g.shell.GuiImages[kGuiGameOver], 231, 153, 1, 1, g.shell.NeutralTint);
}

void DrawGameOverButtons() {
  AnimateButtonClicks(kButtonGameOverMenu, kButtonGameOverLoad);
  for (const GameOverButton& b : kButtons) DrawSmallButton(b.x, 249, b.id, b.slot);
}

void DrawGameOverCaptions() {
  const ScreenState& s = g.screens;
  for (const GameOverButton& b : kButtons) {
    if (s.ButtonHover[b.id] == -1) {
      const std::vector<std::string>& texts = g.data.StringTable;
      ShowNotice(b.tooltip < texts.size() ? texts[b.tooltip] : std::string(), g.shell.TooltipColour, 0);
    }
    DrawButtonCaption(b.x, 257, b.captionRow, b.slot);
  }
}

namespace {

CommandEnding GameOverCommand(int16_t Command) {
  if (Command == kButtonGameOverMenu) {
    g.shell.GameMode = kModeMainMenu;
    g.shell.GameRunning = 0;
    PlaySound("gui_butt", 0);
    return CommandEnding::Common;
  }
  g.shell.GameMode = kModeLoadList;
  g.shell.GameRunning = 0;
  ListSaveGames();
  PlaySound("gui_butt", 0);
  return CommandEnding::Common;
}

}  // namespace

const Screen kGameOverScreen = {
    .frame = GameOverFrame,
    .firstButton = kButtonGameOverMenu,
    .lastButton = kButtonGameOverLoad,
    .command = GameOverCommand,
};
