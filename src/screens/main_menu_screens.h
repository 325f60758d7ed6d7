// The main menu and credits screens.
#pragma once

void DrawMainMenuBackground();
void DrawMainMenuButtons();
void DrawMainMenuCaptions();
void DrawCreditsBackground();
void DrawCreditsButtons();
void DrawCreditsCaptions();
void MainMenuFrame();
void CreditsFrame();
