// The frame's buttons, active-member outline and compass.
#pragma once

void DrawActiveMemberFrame();
void DrawMoveButtonsActive();
void DrawMoveButtonsIdle();
void DrawSideButtons();
void DrawCompass();
