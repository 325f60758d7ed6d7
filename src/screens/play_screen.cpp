// The play screen's frame: the world advances while its clock runs, then the view and the frame.
#include "screens/play_screen.h"

#include <string>

#include "engine/animations.h"
#include "engine/level_sounds.h"
#include "engine/projectile_flight.h"
#include "engine/view.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/monster_tick.h"
#include "rules/status_texts.h"
#include "screens/bitmap_text.h"
#include "screens/cursor_and_message_box.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/notice_line.h"
#include "screens/party_panel.h"
#include "screens/screen_switching.h"
#include "screens/screen_transitions.h"
#include "story/doors.h"
#include "story/timed_events.h"
#include "world/world.h"

namespace {

GraphicsDevice& Gfx() { return *platform().Graphics; }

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

// The frame a fluent crossing draws between two steps of the world.
void RenderGameFrame(int16_t ShowCursor) {
  ShellState& s = g.shell;
  Gfx().BeginFrame();
  DrawView();
  Gfx().DrawImage(s.GuiImages[0], 0, 0, 1.0f, 1.0f, s.NeutralTint);
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawSideButtons();
  DrawMoveButtonsActive();
  DrawCompass();
  if (g.screens.NoticeShown == -1) DrawNotice();
  if (s.Axis != 0) DrawDebugLine();
  if (ShowCursor == -1) DrawMouseCursor(s.MouseX, s.MouseY);
  if (s.ShowFPS != 0) {
    int16_t x = 0;
    DrawText(std::to_string(s.FramesPerSecond) + " ", x, 0, 100, 255, 255, 255);
  }
  Gfx().EndFrame();
}
