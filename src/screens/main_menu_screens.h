// The main menu screen.
#pragma once

#include "screens/screen.h"

void DrawMainMenuBackground();
void DrawMainMenuButtons();
void DrawMainMenuCaptions();
void MainMenuFrame();

// The main menu as the table of screen modes collects it.
extern const Screen kMainMenuScreen;
