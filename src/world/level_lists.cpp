// The level's lists: their resets and their share of the world clock's shift.
#include "world/level_lists.h"

#include "core/numeric.h"
#include "core/upper_list.h"

void LevelLists::ResetForNewGame() { ClearUpperList(PendingDoorCloses, PendingDoorClosesUpper); }

void LevelLists::ClearLevel() {
  ClearUpperList(Monsters, MonstersUpper);
  ClearUpperList(Animations, AnimationsUpper);
  ClearUpperList(PendingDoorCloses, PendingDoorClosesUpper);
}

void LevelLists::ShiftTicks(int32_t span) {
  for (int i = 0; i <= MonstersUpper; ++i) {
    ShiftTick(Monsters[i].ActionTick, span);
    ShiftTick(Monsters[i].RegenTick, span);
  }
  for (int i = 0; i <= AnimationsUpper; ++i) ShiftTick(Animations[i].LastStepTick, span);
}
