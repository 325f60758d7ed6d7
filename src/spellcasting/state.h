// The casting and item-use shared state.
#pragma once

#include <cstdint>

struct SpellState {
  // -1: no spell waits for a target; below -1 a cast waits for a portrait click; 0-3 the chosen
  // member while the cast completes.
  int16_t SpellTargetMember = -1;
  int16_t PendingCastSource = 0;
  int16_t PendingCastSpell = 0;
  int16_t ItemUsePending = 0;

  // Back to the values a new game starts from.
  void ResetForNewGame();
};
