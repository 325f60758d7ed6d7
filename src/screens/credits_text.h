// The credits' scrolling lines and the version text.
#pragma once

#include "world/requests.h"

// Empties every credit line (the credits screen is left).
void ClearCredits();
// Moves each credit line up half a pixel and draws it, fading in at the bottom of the band and out
// at its top; starts the list again once its last line has passed.
void DrawCredits();
void DrawVersionText();

// The screens' answer to the request of the same name (world/requests.h), which the program installs.
namespace screens {
void InitCredits();
}  // namespace screens
