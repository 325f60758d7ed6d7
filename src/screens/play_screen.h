// The play screen: the first-person view with the party around it, still or shaken.
#pragma once

#include "screens/screen.h"

// The world steps that play and rest share: monsters, doors waiting to close, animations and
// projectiles.
void AdvanceLevel();
void PlayFrame();
void ScreenShakeFrame();

// Play and its screen shake as the table of screen modes collects them.
extern const Screen kPlayScreen;
extern const Screen kScreenShakeScreen;
