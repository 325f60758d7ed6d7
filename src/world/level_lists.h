// The level in play's own lists and pictures: its live monsters, its animations, the doors waiting
// to close, and the view's backdrop and scenery overlays. A level change empties the lists; the
// level reader and the level-state reader fill them.
#pragma once

#include <cstdint>
#include <vector>

#include "world/animation.h"
#include "world/monster_instance.h"
#include "world/story_records.h"
#include "world/view_area.h"

struct LevelLists {
  std::vector<MonsterInstance> Monsters;
  int16_t MonstersUpper = -1;
  std::vector<Animation> Animations;
  int16_t AnimationsUpper = -1;
  std::vector<PendingDoorClose> PendingDoorCloses;
  int16_t PendingDoorClosesUpper = -1;

  int16_t BackdropImage = -1;
  int16_t BackdropAnchorX = kViewArea.X;
  float BackdropScaleX = 1.0f;
  int16_t SceneryOverlay1Image = -1;
  int16_t SceneryOverlay1X = 0;
  int16_t SceneryOverlay1Y = 0;
  int16_t SceneryOverlay2Image = -1;
  int16_t SceneryOverlay2X = 0;
  int16_t SceneryOverlay2Y = 0;

  // A new game drops the doors still waiting; the level change empties every list; the world
  // clock, resumed, moves the running ticks on by the frozen span.
  void ResetForNewGame();
  void ClearLevel();
  void ShiftTicks(int32_t span);
};
