// Switching between play and its sub-screens, and the screen shake.
#pragma once

#include <cstdint>
#include <string>

void UpdateScreenShake();
// Shakes the screen for a moment (screen mode 14) with the clock frozen.
void StartScreenShake();
// A transition over the view and what follows it; callers name the fields they set.
struct ScreenTransitionRequest {
  uint8_t Kind = 0;
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  uint8_t AfterAction = 0;
  std::string Text{};  // the level or dialogue the after-action opens
  int16_t TargetCell = 0;
  int16_t Facing = 0;
  float Value = 0;    // a fall's damage
  int16_t Alpha = 0;  // where the fade starts
};
// Arms a transition over the view: kind 0 fades to the colour and then performs AfterAction, kind
// 1 fades in from it.
void StartScreenTransition(const ScreenTransitionRequest& Request);
// The screens that play's side tabs open, in the tabs' order.
constexpr int16_t kSideScreenDiary = 0;
constexpr int16_t kSideScreenAutomap = 1;
constexpr int16_t kSideScreenRest = 2;
constexpr int16_t kSideScreenMainMenu = 3;

// From play, opens side screen Which.
void SwitchGameScreen(int16_t Which);
