// The window's key events: the global gates, the keys of every screen, then each key by screen mode.
#include "app/keyboard_input.h"

#include <algorithm>

#include "app/screen_modes.h"
#include "engine/level_sounds.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "screens/key_codes.h"
#include "screens/save_name_input.h"
#include "world/game_modes.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

constexpr double kVolumeStep = 0.01;

int16_t& Mode() { return g.shell.GameMode; }

float SteppedVolume(float volume, int16_t direction) {
  volume = static_cast<float>(volume + direction * kVolumeStep);
  return std::clamp(volume, 0.0f, 1.0f);
}

// Both devices take the call whether or not they play anything.
void ChangeVolume(int16_t direction, int16_t Shift) {
  ShellState& s = g.shell;
  if (Shift == kCtrlAlone) {
    s.MusVolume = SteppedVolume(s.MusVolume, direction);
    platform().Music->SetTrackVolume(s.MusVolume);
    return;
  }
  s.Volume = SteppedVolume(s.Volume, direction);
  UpdateSoundPositions(-1);
  platform().Audio->SetMasterVolume(s.Volume);
}

// Keys that act on every screen.
bool AnyModeKey(int16_t KeyCode, int16_t Shift) {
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
  if (g.spells.ItemUsePending == -1 || g.covers.TransitionActive == -1) return true;
  if (g.spells.SpellTargetMember != -1 && Mode() != kModeSpellAnimation) {
    g.spells.SpellTargetMember = -1;
    return true;
  }
  if (Mode() == kModeRest) {
    WakeParty(0);
    return true;
  }
  return g.shell.Paused == -1 && KeyCode != kF12 && KeyCode != kPause && KeyCode != kSpace;
}

}  // namespace

void Form1_KeyDown(int16_t KeyCode, int16_t Shift) {
  if (KeyTakenByGate(KeyCode)) return;
  if (AnyModeKey(KeyCode, Shift)) return;
  const ScreenMode* screen = ScreenModeOf(Mode());
  if (screen == nullptr || PressButtonOfKey(screen->buttons, KeyCode)) return;
  if (screen->key != nullptr) screen->key(KeyCode, Shift);
}

// Only the typing of a save name; Backspace comes through the key-down handler.
void Form1_KeyPress(int16_t KeyAscii) {
  if (g.screens.TypingSaveName == -1 && Mode() == kModeSaveList) NameInputKey(KeyAscii);
}
