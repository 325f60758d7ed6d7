// The shell state's resets.
#include "world/shell_state.h"

#include "world/game_modes.h"

void ShellState::ResetForNewGame() {
  GameRunning = 0;
  GameMode = kModeCreationBackground;
  TimeFrozenSince = -1;
  TimeFrozenFor = -1;
  LightTintRed = 1.0f;
  LightTintGreen = 1.0f;
  LightTintBlue = 1.0f;
}

void ShellState::ClearLevel() {
  // Each list keeps one zeroed entry, as at start-up, so entry 0 exists even with no markers.
  MarkerCells.assign(1, 0);
  MarkerRects.assign(1, RECT{});
}
