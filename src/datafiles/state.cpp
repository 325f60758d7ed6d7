// The data files' state: its resets and its share of the world clock's shift.
#include "datafiles/state.h"

#include "core/numeric.h"

void DataState::ResetForNewGame() {
  FallenItems.clear();
  FallenItemsUpper = -1;
}

void DataState::ClearLevel() {
  SpawnPoints.clear();
  SpawnPointsUpper = -1;
}

void DataState::ShiftTicks(int32_t span) { ShiftTick(LevelEntryTick, span); }
