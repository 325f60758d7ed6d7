// Arming the transition over the view, switching from play to its sub-screens, and the shake.
#include "screens/screen_switching.h"

#include "core/numeric.h"
#include "platform/platform.h"
#include "shell/game_modes.h"
#include "shell/sound_effects.h"
#include "shell/world.h"
#include "shell/world_clock.h"

namespace {

int32_t Now() { return platform().Time->GetTickCount(); }
float Rnd() { return platform().Rng->Rnd(); }

}  // namespace

void StartScreenTransition(uint8_t Kind, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t AfterAction,
                           const std::string& Text, int16_t TargetCell, int16_t Facing, float Value,
                           int16_t Alpha) {
  ScreenState& s = g.screens;
  s.TransitionActive = -1;
  s.TransitionKind = Kind;
  s.TransitionRed = Red;
  s.TransitionGreen = Green;
  s.TransitionBlue = Blue;
  s.TransitionAlpha = static_cast<uint8_t>(Alpha);
  if (Kind == 3 || Kind == 4) PlaySound("gui_fall", -1);
  s.TransitionAction = AfterAction;
  s.TransitionText = Text;
  s.TransitionTargetCell = TargetCell;
  s.TransitionFacing = Facing;
  s.TransitionValue = Value;
}

void StartScreenShake() {
  ScreenState& s = g.screens;
  s.ShakeStartTick = Now();
  g.shell.GameMode = kModeScreenShake;
  FreezeGameClock();
  g.engine.ViewOffsetX = 0;
  g.engine.ViewOffsetY = 0;
  PlaySound("gui_shake", 0);
}

void UpdateScreenShake() {
  ScreenState& s = g.screens;
  if (TickDiff(Now(), s.ShakeStartTick) > 250) {
    g.shell.GameMode = kModePlay;
    s.ShakeStartTick = -1;
    g.engine.ViewOffsetX = 0;
    g.engine.ViewOffsetY = 0;
    ResumeGameClock();
    return;
  }
  g.engine.ViewOffsetX = static_cast<int16_t>(Trunc<int16_t>(Rnd() * 20.0) - 10);
  g.engine.ViewOffsetY = static_cast<int16_t>(Trunc<int16_t>(Rnd() * 20.0) - 10);
}
