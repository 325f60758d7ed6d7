// The game-over screen.
#pragma once

void DrawGameOverBackground();
void DrawGameOverButtons();
void DrawGameOverCaptions();
void GameOverFrame();
