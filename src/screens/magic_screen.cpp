// The magic book screen's frame.
#include "screens/magic_screen.h"

#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"

void MagicBookFrame() {
  DrawFramePicture();
  DrawSpellBookBackground();
  DrawSpellBookButtons();
  ShowSpellInfo();
  DrawSpellBook();
  DrawMoveButtonsIdle();
  DrawSideButtons();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
}
