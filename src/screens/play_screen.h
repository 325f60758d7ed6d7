// The play screen: the first-person view with the party around it, still or shaken.
#pragma once

#include "screens/screen.h"

void PlayFrame();
void ScreenShakeFrame();

// Play and its screen shake as the table of screen modes collects them.
extern const Screen kPlayScreen;
extern const Screen kScreenShakeScreen;

// The screens' answer to the request of the same name (world/requests.h), which the program installs.
namespace screens {
void RenderGameFrame(int16_t ShowCursor);
}  // namespace screens
