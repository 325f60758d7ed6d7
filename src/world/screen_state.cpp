// The screens' state: its resets.
#include "world/screen_state.h"

void ScreenState::ResetForNewGame() {
  NoticeShown = 0;
  NoticeText.clear();
}

void ScreenState::ClearLevel() { MarkerRects.assign(1, RECT{}); }
