// The map screen's frame.
#include "screens/map_screen.h"

#include "platform/platform.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"
#include "shell/world.h"

void MapFrame() {
  platform().Graphics->DrawImage(g.shell.GuiImages[37], 133, 61, 1, 1, g.shell.NeutralTint);
  DrawMapOverlayDot();
  DrawAutomap();
  DrawFramePicture();
  DrawPartyPanel();
  DrawSideButtons();
  DrawActiveMemberFrame();
  DrawCompass();
  DrawMoveButtonsIdle();
  DrawMapBackground();
  DrawMapButtons();
  DrawMapTitle();
}
