// The dialogue screens' frames.
#include "screens/dialogue_screen.h"

#include <algorithm>

#include "engine/view.h"
#include "screens/button_widgets.h"
#include "screens/cursor_and_message_box.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"
#include "story/dialogues.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/world.h"

// The start frame does its work once: it begins the dialogue and switches the mode, after which
// the intro's own frame only keeps the screen black. A dialogue over the view instead redraws the
// play picture each frame and dims it. Answers travel from the button pressed, through the story's
// button order, to an answer number.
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
  if (g.data.SceneImage == -1) FillView(Veil(100));
}

namespace {

// A command is first made a place from 1 up, then looked up in the order, and the index found is
// the answer. With an order starting 2, 1, the first button is place 1, found at index 1. Without
// the box nothing is chosen or clicked.
CommandEnding ChooseAnswer(int16_t Command) {
  if (g.covers.DialogueBoxShown == 0) return CommandEnding::Common;
  const auto& order = g.story.DialogueButtonOrder;
  // The lower answer number wins when two answers share a place.
  const auto found = std::find(order.begin(), order.end(), Command - kButtonFirstAnswer + 1);
  if (found != order.end()) ChooseDialogueAnswer(static_cast<int16_t>(found - order.begin()));
  Click();
  return CommandEnding::Common;
}

}  // namespace

const Screen kIntroDialogueScreen = {
    .frame = IntroDialogueFrame,
};

const Screen kIntroStartScreen = {
    .frame = IntroStartFrame,
};

const Screen kDialogueScreen = {
    .frame = DialogueFrame,
    .buttons = kAnswerButtons,
    .pointerLightsButtons = false,
    .command = ChooseAnswer,
};
