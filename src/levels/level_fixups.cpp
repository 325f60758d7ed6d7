// The per-level story fix-ups of a level change.
#include "levels/level_fixups.h"

#include <utility>

#include "core/byte_text.h"
#include "engine/doors.h"
#include "engine/timed_event_queue.h"
#include "rules/monster_tick.h"
#include "world/level_kinds.h"
#include "world/story_state.h"
#include "world/world.h"

namespace {

CellSide& SideOf(int16_t cell, int side) { return g.shell.MapCells[static_cast<size_t>(cell)].Sides[side]; }

// Once the monsters are roused, monster 0 of levels 19 and 20 is awake whenever the level is left
// or entered, and on level 19 four sides stay closed. A side without an object 0 (another level
// file under that name) only has its kind changed.
void KeepMonstersRoused(const std::string& level) {
  if ((level != "mapa19" && level != "mapa20") || g.rules.StoryFlags[kMonstersRousedFlag] != 1) return;
  ActivateMonster(0);
  if (level == "mapa20") return;
  for (const auto& [cell, side] : {std::pair<int16_t, int>{777, 3}, {779, 2}, {530, 3}, {546, 2}}) {
    CellSide& s = SideOf(cell, side);
    if (s.WallObjectLast >= 0) s.WallObjects[0].Visible = -1;
    s.Kind = kSideClosedDoor;
  }
}

// Once per game (the story value marks it), the first monsters of the level start asleep.
void LullMonsters(int count, int flag) {
  if (g.level.MonstersUpper < 0 || g.rules.StoryFlags[static_cast<size_t>(flag)] != 0) return;
  for (int m = 0; m < count && m <= g.level.MonstersUpper; ++m)
    g.level.Monsters[static_cast<size_t>(m)].Active = 0;
  g.rules.StoryFlags[static_cast<size_t>(flag)] = 1;
}

void OpenMapa21Door() {
  const CellSide& side = SideOf(495, 1);
  if (g.rules.StoryFlags[41] != 1 || side.WallObjectLast < 0 || side.WallObjects[0].Frame != 0) return;
  ToggleDoor(495, 1, kDoorStateObject);
}

}  // namespace

void RunLeavingHooks() { KeepMonstersRoused(AsciiLower(g.data.CurrentMapName)); }

void ApplyLevelFixups() {
  const std::string level = AsciiLower(g.data.CurrentMapName);
  if (level == "mapa21") {
    OpenMapa21Door();
  } else if (level == "mapa20" || level == "mapa19") {
    KeepMonstersRoused(level);
  } else if (level == "mapa24") {
    LullMonsters(1, 42);
  } else if (level == "mapa29") {
    LullMonsters(2, 43);
  } else if (level == "mapa36") {
    ScheduleTimedEvent(10, 1000, 1);
  }
}
