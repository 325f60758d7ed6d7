// The game-over screen.
#pragma once

#include "screens/screen.h"

void DrawGameOverBackground();
void DrawGameOverButtons();
void DrawGameOverCaptions();
void GameOverFrame();

// The game-over screen as the table of screen modes collects it.
extern const Screen kGameOverScreen;
