// Changing the level in play, step by step in a fixed order.
#include "levels/level_change.h"

#include "datafiles/level_state_file.h"
#include "datafiles/screen_images.h"
#include "engine/sound_effects.h"
#include "engine/timed_event_queue.h"
#include "levels/level_arrival.h"
#include "levels/level_fixups.h"
#include "levels/level_placing.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/floor_items.h"
#include "rules/live_monsters.h"
#include "rules/sixteen_bit_stops.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

// The nature resistance the nature ring gives its wearer while the level's special flag is set.
constexpr int16_t kNatureRingResistance = 25;

void ApplySpecialFlagChange(int16_t leftFlag) {
  const int16_t newFlag = g.data.MapSpecialFlag;
  for (int16_t m = 0; m < kPartySize; ++m) {
    PartyMember& member = g.party.Party[static_cast<size_t>(m)];
    const bool wearsRing = member.Ring1 == kItemNatureRing || member.Ring2 == kItemNatureRing;
    if (wearsRing && newFlag == -1 && leftFlag == 0)
      AddWithin16Bits(member.ResistNature, kNatureRingResistance);
    if (wearsRing && newFlag == 0 && leftFlag == -1)
      AddWithin16Bits(member.ResistNature, -kNatureRingResistance);
    RecalcMemberDerivedStats(m);
  }
}

}  // namespace

void LoadMap(const std::string& Name, int16_t NoStateSave) {
  const int16_t leftFlag = g.data.MapSpecialFlag;
  LandFlyingItems();
  FreeLevelImages();
  DropMapTimedEvents();
  if (NoStateSave == 0) {
    SaveMapState();
    RunLeavingHooks();
  }
  ClearAmbientSounds(0);
  g.data.CurrentMapName = Name;
  g.ClearLevel();
  ReadLevelFile(Name);
  RollMonsterHealth();
  LoadMapState();
  DeliverFallenItems();
  RestartAmbientSounds();
  RemoveMonsterOnPartyCell();
  g.data.LevelEntryTick = platform().Time->GetTickCount();
  if (g.shell.GameRunning == -1) ApplySpecialFlagChange(leftFlag);
  ApplyLevelFixups();
  g.shell.GameRunning = -1;
  // A party falling into the level is still shown falling; the fall ends without a fade-in.
  if (g.covers.TransitionKind != kTransitionFall)
    StartScreenTransition({.Kind = kTransitionFadeIn, .AfterAction = kAfterNone});
}
