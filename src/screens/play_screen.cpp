// The play screen's frame: the world advances while its clock runs, then the view and the frame.
#include "screens/play_screen.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/level_sounds.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "engine/world_clock.h"
#include "levels/advance_level.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/status_texts.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "screens/bitmap_text.h"
#include "screens/cursor_and_message_box.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/notice_line.h"
#include "screens/party_panel.h"
#include "screens/save_name_input.h"
#include "screens/screen_switching.h"
#include "screens/screen_transitions.h"
#include "spellcasting/member_actions.h"
#include "story/party_movement.h"
#include "story/timed_events.h"
#include "story/wall_object_clicks.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

void ShowHoveredMemberLine() {
  if (g.shell.HoveredBarMember >= 0) ShowMemberHealthManaLine(g.shell.HoveredBarMember);
}

// What every play frame draws over the view and the frame picture, in this order.
void DrawFrameControls() {
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawMoveButtonsActive();
  DrawSideButtons();
  DrawCompass();
}

// A fluent crossing's own frames draw the side tabs before the move arrows.
void DrawCrossingFrameControls() {
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawSideButtons();
  DrawMoveButtonsActive();
  DrawCompass();
}

// The view, the frame picture, what the screen puts between them and the controls (nothing, or the
// screen transition), then the controls.
void DrawPlayComposition(void (*overFramePicture)(), void (*controls)() = DrawFrameControls) {
  DrawView();
  DrawFramePicture();
  if (overFramePicture != nullptr) overFramePicture();
  controls();
}

}  // namespace

void PlayFrame() {
  if (g.shell.TimeFrozenSince == -1) {
    AdvanceLevel();
    PlayAmbientSounds();
    RunTimedEvents();
    TickPartySpellTimers(0);
  }
  DrawPlayComposition(RunScreenTransition);
  ShowHoveredMemberLine();
  if (g.shell.Axis != 0) DrawDebugLine();
}

void ScreenShakeFrame() {
  UpdateScreenShake();
  DrawPlayComposition(nullptr);
  ShowHoveredMemberLine();
}

// The frame a fluent crossing draws between two steps of the world.
namespace screens {

void RenderGameFrame(int16_t ShowCursor) {
  ShellState& s = g.shell;
  Gfx().BeginFrame();
  DrawPlayComposition(nullptr, DrawCrossingFrameControls);
  if (g.covers.NoticeShown == -1) DrawNotice();
  if (s.Axis != 0) DrawDebugLine();
  if (ShowCursor == -1) DrawMouseCursor(s.MouseX, s.MouseY);
  if (s.ShowFPS != 0) DrawFramesPerSecond();
  Gfx().EndFrame();
}

}  // namespace screens

namespace {

const std::string kQuickSaveTitle = "* Quicksave *";

int16_t& Mode() { return g.shell.GameMode; }

void OpenInventory() {
  Mode() = kModeInventory;
  FreezeGameClock();
  CompactBackpack(g.rules.ActiveMember);
  PlaySound("gui_inv", 0);
}

void TogglePause() {
  ShellState& s = g.shell;
  if (s.Paused == 0) {
    FreezeGameClock();
    s.Paused = -1;
  } else {
    ResumeGameClock();
    s.Paused = 0;
  }
}

bool QuickSaveListed() {
  const std::vector<SaveListEntry>& list = g.saves.SaveList;
  for (int i = 0; i <= g.saves.SaveListUpper && i < static_cast<int>(list.size()); ++i) {
    if (list[i].Title == kQuickSaveTitle) return true;
  }
  return false;
}

// The same fade to black as the load button, after which the quick save is loaded.
void QuickLoad() {
  ListKnownSaves();
  if (!QuickSaveListed()) {
    ResetSaveListState();
    return;
  }
  g.screens.SaveNameText = kQuickSaveTitle;
  StartScreenTransition({.Kind = kTransitionFadeOut, .AfterAction = kAfterLoadSaved});
}

void QuickSave() {
  ListKnownSaves();
  SaveGame(kQuickSaveTitle);
}

// The action keys by action number: member m strikes with action 2m and casts with 2m + 1.
constexpr std::array<int16_t, 8> kMemberActionKeys = {kS, kX, kD, kC, kF, kV, kG, kB};

void MemberActionKey(int16_t KeyCode) {
  const auto key = std::find(kMemberActionKeys.begin(), kMemberActionKeys.end(), KeyCode);
  if (key != kMemberActionKeys.end())
    PartyMemberAction(static_cast<int16_t>(key - kMemberActionKeys.begin()));
}

void PlayKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode >= kDigit1 && KeyCode <= kDigit4) {
    g.rules.ActiveMember = static_cast<int16_t>(KeyCode - kDigit1);
    return;
  }
  switch (KeyCode) {
    case kEsc:
      return SwitchGameScreen(kSideScreenMainMenu);
    case kUp:
    case kNum8:
      return MoveParty(kMoveForward);
    case kDown:
    case kNum5:
      return MoveParty(kMoveBack);
    case kLeft:
    case kNum7:
      return MoveParty(kTurnLeft);
    case kRight:
    case kNum9:
      return MoveParty(kTurnRight);
    case kNum4:
      return MoveParty(kSidestepLeft);
    case kNum6:
      return MoveParty(kSidestepRight);
    case kI:
      return OpenInventory();
    case kM:
    case kTab:
      return SwitchGameScreen(kSideScreenAutomap);
    case kJ:
      return SwitchGameScreen(kSideScreenDiary);
    case kR:
      return SwitchGameScreen(kSideScreenRest);
    case kPause:
    case kSpace:
      return TogglePause();
    case kL:
      return QuickLoad();
    case kQ:
      return QuickSave();
    default:
      return MemberActionKey(KeyCode);
  }
}

// The object drawn last lies on top, so it is tested first; hidden objects are never hit.
bool PressOnWallObject(FramePoint p) {
  const EngineState& e = g.engine;
  const CellSide& side = g.shell.MapCells[e.PartyCell].Sides[e.PartyFacing];
  const int last = std::min<int>(side.WallObjectLast, static_cast<int>(side.WallObjects.size()) - 1);
  for (int i = last; i >= 0; --i) {
    if (side.WallObjects[i].Visible != -1 || i >= static_cast<int>(e.WallHotspots.size())) continue;
    if (PtInRect(e.WallHotspots[i], p)) {
      HandleWallObjectClick(e.PartyCell, e.PartyFacing, static_cast<int16_t>(i));
      return true;
    }
  }
  return false;
}

void PressInPlay(FramePoint p) {
  const ShellState& s = g.shell;
  // A click that chose no target gives the waiting spell up.
  if (g.spells.SpellTargetMember != -1) g.spells.SpellTargetMember = -1;
  if (const int16_t hand = FirstHit(s.HandRects, p); hand >= 0) return PartyMemberAction(hand);
  if (PressOnWallObject(p)) return;
  if (const int16_t zone = FirstHit(s.ViewZoneRects, p); zone >= 0) return ClickViewSpot(zone);
  const int16_t arrow = FirstHit(std::span(s.MoveArrowRects).first(6), p);
  if (arrow >= 0) MoveParty(arrow);
}

void RightPressInPlay(FramePoint p) {
  const int16_t m = FirstHit(g.shell.PortraitRects, p);
  // A spell waits for the member who cast it: choosing another member, or clicking elsewhere,
  // gives the request up.
  if (m != g.rules.ActiveMember) g.spells.SpellTargetMember = -1;
  if (m >= 0) g.rules.ActiveMember = m;
}

}  // namespace

const Screen kPlayScreen = {
    .frame = PlayFrame,
    .key = PlayKey,
    .pressMarksButtons = false,
    .partyPanel = true,
    .leftPress = PressInPlay,
    .rightPress = RightPressInPlay,
};

const Screen kScreenShakeScreen = {
    .frame = ScreenShakeFrame,
};
