// Switching between play and its sub-screens, and the screen shake.
#pragma once

#include <cstdint>
#include <string>

#include "world/requests.h"

void UpdateScreenShake();

// The screens' answers to the requests of the same names (world/requests.h), which the program installs.
namespace screens {
void StartScreenTransition(const ScreenTransitionRequest& Request);
void StartScreenShake();
void SwitchGameScreen(int16_t Which);
}  // namespace screens
