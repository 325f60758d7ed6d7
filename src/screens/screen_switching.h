// Switching between play and its sub-screens, and the screen shake.
#pragma once

#include <cstdint>
#include <string>

void UpdateScreenShake();
// Shakes the screen for a moment (screen mode 14) with the clock frozen.
void StartScreenShake();
// Arms a transition over the view: kind 0 fades to the colour and then performs AfterAction, kind
// 1 fades in from it.
void StartScreenTransition(uint8_t Kind, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t AfterAction,
                           const std::string& Text, int16_t TargetCell, int16_t Facing, float Value,
                           int16_t Alpha);
// The screens that play's side tabs open, in the tabs' order.
constexpr int16_t kSideScreenDiary = 0;
constexpr int16_t kSideScreenAutomap = 1;
constexpr int16_t kSideScreenRest = 2;
constexpr int16_t kSideScreenMainMenu = 3;

// From play, opens side screen Which.
void SwitchGameScreen(int16_t Which);
