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
  g.shell.ResetForNewGame();
  g.rules.ResetForNewGame(g.shell.GuiImages[kGuiCursor1]);
  g.engine.ResetForNewGame();
  g.spells.ResetForNewGame();
  g.story.ResetForNewGame();
  g.data.ResetForNewGame();
  LoadSpellDatabase();
  ResetStoryState();
  for (int16_t slot = 0; slot < kPartySize; ++slot) ResetPartyMember(slot);
  g.screens.ResetForNewGame();
  g.story.SceneSound = -1;
  ClearAmbientSounds(0);
}
