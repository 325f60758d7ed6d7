// The main menu and credits screens.
#pragma once

#include "screens/screen.h"

void DrawMainMenuBackground();
void DrawMainMenuButtons();
void DrawMainMenuCaptions();
void DrawCreditsBackground();
void DrawCreditsButtons();
void DrawCreditsCaptions();
void MainMenuFrame();
void CreditsFrame();

// The main menu and the credits as the table of screen modes collects them.
extern const Screen kMainMenuScreen;
extern const Screen kCreditsScreen;
