// The main menu and credits screens: their frames.
#include "screens/main_menu_screens.h"

#include "screens/credits_text.h"
#include "screens/frame_parts.h"

void MainMenuFrame() {
  DrawFramePictureRgb(100, 100, 255);
  DrawMainMenuBackground();
  DrawMainMenuButtons();
  DrawMainMenuCaptions();
  DrawVersionText();
}

void CreditsFrame() {
  DrawFramePictureRgb(180, 100, 100);
  DrawCreditsBackground();
  DrawCreditsButtons();
  DrawCreditsCaptions();
  DrawCredits();
}
