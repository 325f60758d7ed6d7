// The rest screen's frame. Resting runs the level whether or not the clock is frozen.
#include "screens/rest_screen.h"

#include "engine/view.h"
#include "levels/advance_level.h"
#include "rules/conditions.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"
#include "screens/play_screen.h"
#include "screens/screen_transitions.h"
#include "world/world.h"

void RestFrame() {
  AdvanceLevel();
  RunScreenTransition();
  DrawFramePicture();
  FillView(g.shell.ColourBlack);
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  DrawMoveButtonsIdle();
  RestTick();
  const int32_t dark = Veil(158);
  DrawShade(0, 0, kViewArea.Right(), 600, dark);
  DrawShade(kViewArea.Right(), 423, 192, 177, dark);
}

const Screen kRestScreen = {
    .frame = RestFrame,
};
