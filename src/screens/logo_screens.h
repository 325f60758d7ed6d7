// The logo screens and the main menu's fade-in.
#pragma once

#include <cstdint>

void ShowLogo(int16_t Skip);
void ShowSecondLogo(int16_t Skip);
void FadeInMainMenu();
// Starts the logo timer now and clears the skip flag.
void RestartIntroTimer();
void SecondLogoFrame();
void LogoFrame();
void MainMenuFadeInFrame();
