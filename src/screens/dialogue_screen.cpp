// The dialogue screens' frames.
#include "screens/dialogue_screen.h"

#include "engine/view.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"
#include "story/dialogues.h"
#include "world/game_modes.h"
#include "world/world.h"

void IntroStartFrame() {
  DrawBlackScreen();
  StartDialogue("introdata", 0);
  g.shell.GameMode = kModeIntroDialogue;
}

void IntroDialogueFrame() { DrawBlackScreen(); }

// Without a scene picture above the dialogue box the view is darkened too.
void DialogueFrame() {
  DrawView();
  DrawFramePictureInFrameTint();
  DrawPartyPanel();
  DrawSideButtons();
  DrawActiveMemberFrame();
  DrawCompass();
  ShadeAroundView();
  if (g.screens.SceneImage == -1) DrawShade(102, 32, 506, 387, Veil(100));
}
