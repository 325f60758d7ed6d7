// The logo screens and the main menu's fade-in.
#pragma once

#include <cstdint>

#include "world/requests.h"

void ShowLogo(int16_t Skip);
void ShowSecondLogo(int16_t Skip);
void FadeInMainMenu();
void SecondLogoFrame();
void LogoFrame();
void MainMenuFadeInFrame();
