// The diary screen's frame.
#include "screens/diary_screen.h"

#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/map_screen.h"
#include "screens/party_panel.h"

void DiaryFrame() {
  DrawFramePicture();
  DrawDiaryBackground();
  DrawDiaryButtons();
  DrawDiaryPageNumber();
  DrawDiaryText();
  DrawMapOverlayDot();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  DrawSideButtons();
  DrawMoveButtonsIdle();
}
