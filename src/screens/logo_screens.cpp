// The logo screens and the main menu's fade-in: their frames.
#include "screens/logo_screens.h"

#include "screens/frame_parts.h"

void SecondLogoFrame() {
  DrawBlackScreen();
  ShowSecondLogo(0);
}

void LogoFrame() {
  DrawBlackScreen();
  ShowLogo(0);
}

void MainMenuFadeInFrame() {
  DrawBlackScreen();
  FadeInMainMenu();
}
