// The party creation screens: their frames.
#include "screens/party_creation_screens.h"

#include "screens/frame_parts.h"
#include "shell/game_modes.h"
#include "shell/world.h"

void CreationBackgroundFrame() {
  DrawFramePictureRgb(50, 120, 50);
  DrawCreationPortraits();
}

void PartyCreationFrame() {
  DrawFramePictureRgb(50, 120, 50);
  DrawCreationPortraits();
  DrawNewCharacterBackground();
  DrawNewCharacterButtons();
  // A button may have started the game meanwhile.
  if (g.shell.GameMode == kModePlay) return;
  DrawNewCharacterCaptions();
  DrawNewCharacterSheet();
}
