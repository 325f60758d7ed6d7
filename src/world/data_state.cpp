// The data files' state: its resets and its share of the world clock's shift.
#include "world/data_state.h"

#include "core/numeric.h"
#include "core/upper_list.h"

void DataState::ResetForNewGame() { ClearUpperList(FallenItems, FallenItemsUpper); }

void DataState::ClearLevel() { ClearUpperList(SpawnPoints, SpawnPointsUpper); }

void DataState::ShiftTicks(int32_t span) { ShiftTick(LevelEntryTick, span); }
