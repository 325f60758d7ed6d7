// What certain levels of the story attach to a monster's removal, activation and death.
#include "rules/monster_story_hooks.h"

#include <string>

#include "engine/doors.h"
#include "engine/timed_event_queue.h"
#include "rules/conditions.h"
#include "rules/monster_records.h"
#include "world/level_kinds.h"
#include "world/requests.h"
#include "world/story_requests.h"
#include "world/story_state.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

// Matches the level's name, and often a monster's type or slot, against fixed story cases and
// answers with flags, doors, timed events or scenes. Story flags carry progress between calls, and
// most cases test one first and then advance it so that they do not repeat. ActivateMonster calls
// the activation hook before it wakes anything and the wake effects afterwards.
int16_t& Flag(int index) { return g.rules.StoryFlags[static_cast<size_t>(index)]; }

CellSide& Side(int16_t cell, int16_t side) { return CellAt(cell).Sides[side]; }

// The leaf of the door on side 1 of cell 298 of "mapa35", which the level's guardian opens.
bool Mapa35DoorClosed() {
  // The empty test must come first, since a side without objects has no leaf to read.
  const CellSide& side = Side(298, 1);
  return !side.WallObjects.empty() && side.WallObjects[0].Frame == 0;
}

// Fades to black, then places the party on Cell facing Facing and starts the dialogue.
void StartScene(const std::string& dialogue, int16_t cell, int16_t facing) {
  StartScreenTransition({.Kind = kTransitionFadeOut,
                         .AfterAction = kAfterScene,
                         .Text = dialogue,
                         .TargetCell = cell,
                         .Facing = facing});
}

// The doorway's leaf shows and the side blocks like a closed door.
void ShutDoorway(int16_t cell, int16_t side) {
  CellSide& s = Side(cell, side);
  if (!s.WallObjects.empty()) s.WallObjects[0].Visible = -1;
  s.Kind = kSideClosedDoor;
}

}  // namespace

void RunMonsterRemovalHooks(int16_t Monster) {
  const int16_t type = MonsterAt(Monster).Type;
  if (OnLevel("mapa1") && Flag(15) == 1) {
    // Moving the flag on from 1 keeps later removals on this level from scheduling the event
    // again.
    Flag(15) = 2;
    ScheduleTimedEvent(1, 350, 1);
  }
  if (OnLevel(kKoraxLevel) && type == kKoraxType) Flag(kKoraxFlag) = 2;
  if (OnLevel("mapa24") && Flag(14) == 0 && type == kKoraxType) Flag(14) = 1;
  if (OnLevel("mapa32") && Flag(47) == 1 && type == 50) {
    Flag(47) = 2;
    ScheduleTimedEvent(9, 450, 1);
  }
  // ToggleDoor is called only for a closed leaf, because a toggle would shut a door that already
  // stands open.
  if (OnLevel("mapa35") && type == 55 && Mapa35DoorClosed()) ToggleDoor(298, 1, kDoorStateObject);
  // No type or flag is tested, so every removal on this level schedules the event and ticks all
  // members.
  if (OnLevel("mapa36")) {
    ScheduleTimedEvent(11, 1000, 1);
    for (int16_t member = 0; member < kPartySize; ++member) TickMemberEffectTimers(member, -1);
  }
}

bool RunMonsterActivationHook(int16_t Monster) {
  // Monster is the slot in the level's list here, not a type.
  if (OnLevel("mapa24") && Monster == 0 && Flag(53) == 0) {
    StartScreenShake();
    Side(1299, 1).Kind = kSidePlain;
    StartScene("dialog43", 1299, 1);
    Flag(36) = 2;
    Flag(53) = 1;
  } else if (OnLevel("mapa13") && Monster == 2 && Side(979, 1).Kind != kSidePlain) {
    // The side itself serves as the memory: once plain, the test above fails. The first activation
    // therefore only starts the dialogue, and a later one wakes the monster.
    Side(979, 1).Kind = kSidePlain;
    StartDialogue("dialog31", 0);
    return true;
  } else if (OnLevel("mapa32") && Monster == 0 && Flag(54) == 0) {
    Side(524, 0).Kind = kSidePlain;
    StartScene("dialog45", 524, 0);
    Flag(54) = 1;
  } else if (OnLevel("mapa35") && Monster == 0 && Flag(55) == 0) {
    Side(298, 0).Kind = kSidePlain;
    ToggleDoor(298, 1, kDoorStateObject);
    StartScene("dialog47", 298, 0);
    Flag(55) = 1;
  }
  // The scenes started above also end here, so the monster still wakes while the fade begins.
  return false;
}

void RunMonsterWakeEffects() {
  if (OnLevel("mapa19")) {
    Flag(kMonstersRousedFlag) = 1;
    // Rousing monsters again repeats these calls, which set fixed values rather than toggle.
    ShutDoorway(777, 3);
    ShutDoorway(779, 2);
    ShutDoorway(530, 3);
    ShutDoorway(546, 2);
  } else if (OnLevel("mapa20")) {
    Flag(kMonstersRousedFlag) = 1;
  }
}

// Both tests count: the same type on another level dies as an ordinary monster, with experience
// and loot.
bool IsSceneMonster(int16_t Type) { return OnLevel(kKoraxLevel) && Type == kKoraxType; }

void StartSceneMonsterDeath() { StartScene("dialog42", g.engine.PartyCell, g.engine.PartyFacing); }
