// The new-game reset.
#include "shell/new_game_reset.h"

#include "datafiles/databases.h"
#include "shell/game_modes.h"
#include "shell/party_member.h"
#include "shell/sound_effects.h"
#include "shell/world.h"
#include "story/timed_events.h"

namespace {

void EndPartyEffects(RulesState& r) {
  r.PartyInvisibleTime = -1;
  r.PartyInvisibleStart = 0;
  r.MapRevealTime = -1;
  r.MapRevealStart = 0;
  r.MonsterSenseTime = -1;
  r.MonsterSenseStart = 0;
  r.LightEffectTime = -1;
  r.LightEffectStart = 0;
}

void EmptyQueues() {
  g.story.PendingDoorCloses.clear();
  g.story.PendingDoorClosesUpper = -1;
  g.story.TimedEvents.clear();
  g.story.TimedEventsUpper = -1;
  g.data.FallenItems.clear();
  g.data.FallenItemsUpper = -1;
}

}  // namespace

// The order counts: the spell database may end the game when it is damaged, and by then the
// running game is already gone.
void ResetGameState() {
  ShellState& s = g.shell;
  RulesState& r = g.rules;
  s.GameRunning = 0;
  r.PartyDead = 0;
  s.GameMode = kModeCreationBackground;
  r.ActiveMember = 0;
  g.screens.ViewOffsetY = 0;
  r.PartyGold = 0;
  s.TimeFrozenSince = -1;
  s.TimeFrozenFor = -1;
  EndPartyEffects(r);
  r.AwarenessItemFlag = 0;
  r.SeeInvisible = 0;
  r.ReflectMissiles = 0;
  g.spells.SpellTargetMember = -1;
  s.LightTintRed = 1.0f;
  s.LightTintGreen = 1.0f;
  s.LightTintBlue = 1.0f;
  // An item in the hand is dropped without being put anywhere.
  r.HandHoldsItem = 0;
  r.HandItem = s.GuiImages[13];
  EmptyQueues();
  LoadSpellDatabase();
  ResetStoryState();
  for (int16_t slot = 0; slot < kPartySize; ++slot) ResetPartyMember(slot);
  g.screens.NoticeShown = 0;
  g.screens.NoticeText.clear();
  g.story.SceneSound = -1;
  ClearAmbientSounds(0);
}
