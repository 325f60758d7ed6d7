// The game over screen's frame.
#include "screens/game_over_screen.h"

#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"

void GameOverFrame() {
  DrawFramePicture();
  DrawPartyPanel();
  DrawCompass();
  DrawShade(0, 0, 800, 600, Veil(158));
  DrawGameOverBackground();
  DrawGameOverButtons();
  DrawGameOverCaptions();
}
