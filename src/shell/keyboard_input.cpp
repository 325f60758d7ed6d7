// The window's key events: the global gates, then each key by screen mode.
#include "shell/keyboard_input.h"

#include <algorithm>
#include <string>

#include "engine/level_sounds.h"
#include "engine/party_movement.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/hand_and_backpack.h"
#include "rules/member_actions.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "screens/inventory_screen.h"
#include "screens/logo_screens.h"
#include "screens/map_screen.h"
#include "screens/save_name_input.h"
#include "screens/screen_switching.h"
#include "screens/shop_screen.h"
#include "screens/transition_kinds.h"
#include "shell/game_modes.h"
#include "shell/hotspot_rects.h"
#include "shell/screen_modes.h"
#include "shell/sound_effects.h"
#include "shell/startup.h"
#include "shell/world.h"
#include "shell/world_clock.h"

namespace {

// Windows virtual-key codes.
enum Key : int16_t {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kPause = 19,
  kEsc = 27,
  kSpace = 32,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  kDelete = 46,
  // Only the two ends of the digit range are named, because PlayKey tests the range between them.
  kDigit1 = 49,
  kDigit4 = 52,
  kB = 66,
  kC = 67,
  kD = 68,
  kF = 70,
  kG = 71,
  kI = 73,
  kJ = 74,
  kL = 76,
  kM = 77,
  kP = 80,
  kQ = 81,
  kR = 82,
  kS = 83,
  kV = 86,
  kX = 88,
  kNum2 = 98,
  kNum4 = 100,
  kNum5 = 101,
  kNum6 = 102,
  kNum7 = 103,
  kNum8 = 104,
  kNum9 = 105,
  kNumPlus = 107,
  kNumMinus = 109,
  kF12 = 123,
};

// Shift masks are compared whole: Ctrl alone is 2, Ctrl and Alt alone 6.
constexpr int16_t kCtrlAlone = 2;
constexpr int16_t kCtrlAltAlone = 6;

constexpr double kVolumeStep = 0.01;
constexpr int16_t kAutomapStep = 15;
const std::string kQuickSaveTitle = "* Quicksave *";

// Returns a reference, so assigning to Mode() switches the screen.
int16_t& Mode() { return g.shell.GameMode; }

// Exactly what a click on the button does: the owning screen animates the press and performs it.
void PressButton(int16_t id) {
  // This only marks the button. Nothing happens until the screen that owns it next handles its
  // buttons, so the id must belong to the screen being shown.
  g.screens.ButtonClickState[id] = 1;
  g.screens.ButtonHover[id] = -1;
}

// The offsets have no bound of their own; they stop at the ends of their 16-bit range.
void MoveAutomap(int16_t& offset, int16_t step) {
  // The sum is formed as an int, so it cannot wrap before it is clamped: 32760 plus 15 gives 32775
  // and is stored as 32767. The marker rectangles have to be refreshed after each change to match
  // the new offset.
  offset = static_cast<int16_t>(std::clamp(offset + step, -32768, 32767));
  UpdateAutomapMarkerRects();
}

float SteppedVolume(float volume, int16_t direction) {
  // The direction is 1 or -1. A step past either end is cut off, so 0.995 plus 0.01 becomes 1.0.
  volume = static_cast<float>(volume + direction * kVolumeStep);
  return std::clamp(volume, 0.0f, 1.0f);
}

// Both devices take the call whether or not they play anything.
void ChangeVolume(int16_t direction, int16_t Shift) {
  ShellState& s = g.shell;
  // Only Ctrl by itself selects the music. Any other combination, Ctrl with Shift included,
  // changes the general volume below.
  if (Shift == kCtrlAlone) {
    s.MusVolume = SteppedVolume(s.MusVolume, direction);
    platform().Music->SetTrackVolume(s.MusVolume);
    return;
  }
  s.Volume = SteppedVolume(s.Volume, direction);
  UpdateSoundPositions(-1);
  platform().Audio->SetMasterVolume(s.Volume);
}

void OpenInventory() {
  // The map, diary and rest go through SwitchGameScreen, but the inventory is opened right here,
  // so stopping the clock and compacting the active member's backpack have to be done here too.
  Mode() = kModeInventory;
  FreezeGameClock();
  CompactBackpack(g.rules.ActiveMember);
  PlaySound("gui_inv", 0);
}

void TogglePause() {
  ShellState& s = g.shell;
  if (s.Paused == 0) {
    FreezeGameClock();
    // The value must be -1 and not just nonzero, because the key gate compares with -1. The flag
    // changes together with the clock, so each freeze is matched by one resume.
    s.Paused = -1;
  } else {
    ResumeGameClock();
    s.Paused = 0;
  }
}

bool QuickSaveListed() {
  const std::vector<SaveListEntry>& list = g.saves.SaveList;
  // SaveListUpper is the last valid index, so -1 means an empty list and the loop does not run.
  // The size check keeps the index inside the vector if the two disagree.
  for (int i = 0; i <= g.saves.SaveListUpper && i < static_cast<int>(list.size()); ++i) {
    if (list[i].Title == kQuickSaveTitle) return true;
  }
  return false;
}

// The same fade to black as the load button, after which the quick save is loaded.
void QuickLoad() {
  ListSaveGames();
  if (!QuickSaveListed()) {
    ResetSaveListState();
    return;
  }
  // The quick save is picked by its title, which is left here for the load that follows the fade.
  // Further keys are ignored while the transition is active.
  g.screens.SaveNameText = kQuickSaveTitle;
  StartScreenTransition({.Kind = kTransitionFadeOut, .AfterAction = kAfterLoadSaved});
}

void QuickSave() {
  ListSaveGames();
  SaveGame(kQuickSaveTitle);
}

void ShowInfoBox() { ShowMessage(platform().Graphics->GetInfoText("velmorath")); }

void MemberActionKey(int16_t KeyCode) {
  // The keys form two rows on the keyboard: S D F G give the even actions and X C V B below them
  // the odd ones. F, third in its row, is action 4, and V beneath it is 5. PlayKey looks at its
  // own keys first, so a letter added there would no longer arrive here.
  switch (KeyCode) {
    case kS:
      return PartyMemberAction(0);
    case kD:
      return PartyMemberAction(2);
    case kF:
      return PartyMemberAction(4);
    case kG:
      return PartyMemberAction(6);
    case kX:
      return PartyMemberAction(1);
    case kC:
      return PartyMemberAction(3);
    case kV:
      return PartyMemberAction(5);
    case kB:
      return PartyMemberAction(7);
    default:
      return;
  }
}

}  // namespace

// The screen handlers share one signature, because Form1_KeyDown calls them through the function
// pointer in the screen mode's record; most have no use for Shift.
void PlayKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode >= kDigit1 && KeyCode <= kDigit4) {
    // Members are counted from zero, so the key 3, code 51, selects member 2.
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
    // The keypad is used as a block: 7 and 9 turn, 4 and 6 sidestep, 8 goes forward and 5 back. On
    // the map and in the shop, 2 is the key for down instead.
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

void InventoryKey(int16_t KeyCode, int16_t /*Shift*/) {
  switch (KeyCode) {
    case kEsc:
    case kI:
      return PressButton(kButtonInventoryClose);
    case kM:
      return PressButton(kButtonMagicBook);
    case kLeft:
    case kNum4:
      return TurnBackpackWindow(-1);
    case kRight:
    case kNum6:
      return TurnBackpackWindow(1);
    default:
      return;
  }
}

void AutomapKey(int16_t KeyCode, int16_t /*Shift*/) {
  ScreenState& s = g.screens;
  switch (KeyCode) {
    case kEsc:
    case kNum5:
    case kM:
    case kTab:
      return PressButton(kButtonMapClose);
    case kUp:
    case kNum8:
      // Up and left add to the offsets while down and right subtract, so the map slides against
      // the direction of the arrow.
      return MoveAutomap(s.AutomapOffsetY, kAutomapStep);
    case kDown:
    case kNum2:
      return MoveAutomap(s.AutomapOffsetY, -kAutomapStep);
    case kLeft:
    case kNum4:
      return MoveAutomap(s.AutomapOffsetX, kAutomapStep);
    case kRight:
    case kNum6:
      return MoveAutomap(s.AutomapOffsetX, -kAutomapStep);
    default:
      return;
  }
}

namespace {

// Over the shop's list the arrows scroll the stock; elsewhere the member's backpack window.
void ShopScrollKey(int16_t step) {
  if (g.screens.ShopListHover == 0) return TurnBackpackWindow(step);
  ScrollShopList(step);
}

}  // namespace

void ShopKey(int16_t KeyCode, int16_t /*Shift*/) {
  switch (KeyCode) {
    case kEsc:
      return PressButton(kButtonLeaveShop);
    case kUp:
    case kNum8:
      return ShopScrollKey(-1);
    case kDown:
    case kNum2:
      return ShopScrollKey(1);
    default:
      return;
  }
}

// While a save name is typed, Esc belongs to the key-press handler.
void SaveListKey(int16_t KeyCode, int16_t /*Shift*/) {
  const ScreenState& s = g.screens;
  switch (KeyCode) {
    case kEsc:
      if (s.TypingSaveName != -1) PressButton(kButtonSaveListBack);
      return;
    case kEnter:
      // Both lists share this handler, so the mode decides which button Enter presses. Without an
      // entered name Enter does nothing.
      if (s.SaveNameEntered != 0) PressButton(Mode() == kModeLoadList ? kButtonLoad : kButtonSave);
      return;
    case kDelete:
      return DeleteSelectedSave();
    default:
      return;
  }
}

void DiaryKey(int16_t KeyCode, int16_t /*Shift*/) {
  switch (KeyCode) {
    case kEsc:
    case kJ:
      return PressButton(kButtonDiaryClose);
    case kLeft:
      return PressButton(kButtonDiaryPageBack);
    case kRight:
      return PressButton(kButtonDiaryPageOn);
    default:
      return;
  }
}

void SecondLogoKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == kEsc) ShowSecondLogo(-1);
}

void LogoKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == kEsc) ShowLogo(-1);
}

void MainMenuKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == kEsc) PressButton(kButtonBackToGame);
}

void CreditsKey(int16_t KeyCode, int16_t Shift) {
  if (KeyCode == kEsc) PressButton(kButtonCreditsBack);
  if (KeyCode == kP && Shift == kCtrlAltAlone) ShowInfoBox();
}

void MagicBookKey(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == kEsc || KeyCode == kM) PressButton(kButtonMagicBookBack);
}

namespace {

// Keys that act on every screen.
bool AnyModeKey(int16_t KeyCode, int16_t Shift) {
  // A true result means the key is used up, even when its condition failed and nothing happened.
  // Backspace and F12 therefore never reach a screen's own handler.
  switch (KeyCode) {
    case kBackspace:
      if (g.screens.TypingSaveName == -1) NameInputBackspace();
      return true;
    case kF12:
      if (g.shell.QuickDeath == -1) Form1_Unload();
      return true;
    case kNumPlus:
      ChangeVolume(1, Shift);
      return true;
    case kNumMinus:
      ChangeVolume(-1, Shift);
      return true;
    default:
      return false;
  }
}

// Every key is ignored while these hold; a waiting spell and rest take the key for themselves.
bool KeyTakenByGate(int16_t KeyCode) {
  if (g.spells.ItemUsePending == -1 || g.screens.TransitionActive == -1) return true;
  // The first key only drops the waiting spell: Esc cancels it, and a second Esc is needed to
  // reach the main menu. During the spell animation the target is left alone.
  if (g.spells.SpellTargetMember != -1 && Mode() != kModeSpellAnimation) {
    g.spells.SpellTargetMember = -1;
    return true;
  }
  if (Mode() == kModeRest) {
    // Any key wakes the party and is used up by it, so F12 does not quit from rest.
    WakeParty(0);
    return true;
  }
  // Pause and Space have to pass, since they are the keys that end the pause. The volume keys are
  // blocked here as well.
  return g.shell.Paused == -1 && KeyCode != kF12 && KeyCode != kPause && KeyCode != kSpace;
}

}  // namespace

void Form1_KeyDown(int16_t KeyCode, int16_t Shift) {
  // The gates come first so that a blocked key cannot even change the volume. The mode is looked
  // up after them, and a mode with no record or no key handler ignores the key.
  if (KeyTakenByGate(KeyCode)) return;
  if (AnyModeKey(KeyCode, Shift)) return;
  const ScreenMode* screen = ScreenModeOf(Mode());
  if (screen != nullptr && screen->key != nullptr) screen->key(KeyCode, Shift);
}

// Only the typing of a save name; Backspace comes through the key-down handler.
void Form1_KeyPress(int16_t KeyAscii) {
  if (g.screens.TypingSaveName == -1 && Mode() == kModeSaveList) NameInputKey(KeyAscii);
}
