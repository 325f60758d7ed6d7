// The new-game reset.
#include "saves/new_game_reset.h"

#include "datafiles/databases.h"
#include "engine/sound_effects.h"
#include "story/timed_events.h"
#include "world/party_member.h"
#include "world/world.h"

// The order counts: the spell database may end the game when it is damaged, and by then the
// running game is already gone.
void ResetGameState() {
  g.ResetForNewGame(g.shell.GuiImages[kGuiCursor1]);
  LoadSpellDatabase();
  ResetStoryState();
  for (int16_t slot = 0; slot < kPartySize; ++slot) ResetPartyMember(slot);
  g.covers.ResetForNewGame();
  g.story.SceneSound = -1;
  ClearAmbientSounds(0);
}
