// The frame's buttons, active-member outline and compass.
#pragma once

#include <array>

#include "screens/screen_buttons.h"

// The movement arrows, one row per movement action (the row's id), and the side tabs, one row per
// side screen they open (the row's id, kSideScreenDiary to kSideScreenMainMenu). Their hit
// rectangles go to MoveArrowRects and SideTabRects, under their ids.
extern const std::array<ScreenButton, 6> kMoveArrowButtons;
extern const std::array<ScreenButton, 4> kSideTabButtons;
void SetFrameButtonRects();

void DrawActiveMemberFrame();
void DrawMoveButtonsActive();
void DrawMoveButtonsIdle();
void DrawSideButtons();
void DrawCompass();
