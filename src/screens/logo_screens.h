// The logo screens and the main menu's fade-in.
#pragma once

#include <cstdint>

#include "screens/screen.h"
#include "world/requests.h"

void ShowLogo(int16_t Skip);
void ShowSecondLogo(int16_t Skip);
void FadeInMainMenu();
void SecondLogoFrame();
void LogoFrame();
void MainMenuFadeInFrame();

// The two logos and the main menu's fade-in as the table of screen modes collects them.
extern const Screen kSecondLogoScreen;
extern const Screen kLogoScreen;
extern const Screen kMainMenuFadeInScreen;

// The screens' answer to the request of the same name (world/requests.h), which the program installs.
namespace screens {
void RestartIntroTimer();
}  // namespace screens
