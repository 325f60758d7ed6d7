// The play screen's frame: the world advances while its clock runs, then the view and the frame.
#include "screens/play_screen.h"

#include "engine/animations.h"
#include "engine/level_sounds.h"
#include "engine/projectile_flight.h"
#include "engine/view.h"
#include "rules/conditions.h"
#include "rules/monster_tick.h"
#include "rules/status_texts.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/notice_line.h"
#include "screens/party_panel.h"
#include "screens/screen_switching.h"
#include "screens/screen_transitions.h"
#include "shell/world.h"
#include "story/doors.h"
#include "story/timed_events.h"

namespace {

void ShowHoveredMemberLine() {
  if (g.shell.HoveredBarMember >= 0) ShowMemberHealthManaLine(g.shell.HoveredBarMember);
}

}  // namespace

void AdvanceLevel() {
  UpdateMonsters();
  RetryPendingDoorCloses();
  TickAnimations();
  UpdateProjectiles();
}

void PlayFrame() {
  if (g.shell.TimeFrozenSince == -1) {
    AdvanceLevel();
    PlayAmbientSounds();
    RunTimedEvents();
    TickPartySpellTimers(0);
  }
  DrawView();
  DrawFramePicture();
  RunScreenTransition();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawMoveButtonsActive();
  DrawSideButtons();
  DrawCompass();
  ShowHoveredMemberLine();
  if (g.shell.Axis != 0) DrawDebugLine();
}

void ScreenShakeFrame() {
  UpdateScreenShake();
  DrawView();
  DrawFramePicture();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawMoveButtonsActive();
  DrawSideButtons();
  DrawCompass();
  ShowHoveredMemberLine();
}
