// The load and save list screens: their frame, background, buttons, captions and scroll thumb.
#include "screens/load_save_screens.h"

#include <algorithm>
#include <array>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "saves/save_game.h"
#include "screens/button_widgets.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/save_name_input.h"
#include "screens/screen_buttons.h"
#include "screens/screen_transitions.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/music.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

// The five buttons use glow slots 0 to 4 of ButtonPressGlow and ButtonHoverGlow, and the scroll
// marker takes the next one. A sixth button with glow 5 in the table below would share its fade
// with the marker.
constexpr int16_t kMarkerSlot = 5;

int16_t Mode() { return g.shell.GameMode; }

// Each list's own button is usable once a name is typed or chosen; the other list's never is.
bool NameChosen() { return g.screens.SaveNameEntered != 0; }
bool LoadUsable() { return Mode() == kModeLoadList && NameChosen(); }
bool SaveUsable() { return Mode() == kModeSaveList && NameChosen(); }

// One table serves both lists, so the load and save rows are both present on each and their usable
// rules decide which one works. No row names keys: Esc and Enter go through SaveListKey, because
// what they do depends on the typing and on the list shown.
constexpr std::array<ScreenButton, 5> kLoadSaveButtons = {{
    {.id = kButtonLoad,
     .hit = {189, 348, 288, 377},
     .face = ButtonFace::Small,
     .at = {187, 347},
     .glow = 0,
     .captionRow = 40,
     .caption = {187, 355},
     .tooltip = 13,
     .usable = LoadUsable},
    {.id = kButtonSave,
     .hit = {307, 348, 406, 377},
     .face = ButtonFace::Small,
     .at = {305, 347},
     .glow = 1,
     .captionRow = 60,
     .caption = {306, 355},
     .tooltip = 14,
     .usable = SaveUsable},
    {.id = kButtonSaveListBack,
     .hit = {423, 348, 525, 377},
     .face = ButtonFace::Small,
     .at = {424, 347},
     .glow = 2,
     .captionRow = 20,
     .caption = {425, 355},
     .tooltip = 15},
    {.id = kButtonSaveListUp,
     .hit = {543, 129, 576, 167},
     .face = ButtonFace::ScrollUp,
     .at = {552, 143},
     .glow = 3},
    {.id = kButtonSaveListDown,
     .hit = {543, 292, 576, 333},
     .face = ButtonFace::ScrollDown,
     .at = {552, 318},
     .glow = 4},
}};

// The button of the other list: shown blank on this one.
const ScreenButton& OtherListButton() {
  // Any mode other than the load list counts as the save list here, and likewise in OwnListButton.
  return ButtonRow(kLoadSaveButtons, Mode() == kModeLoadList ? kButtonSave : kButtonLoad);
}

// The button of the shown list, which Enter presses.
const ScreenButton& OwnListButton() {
  return ButtonRow(kLoadSaveButtons, Mode() == kModeLoadList ? kButtonLoad : kButtonSave);
}

}  // namespace

// Later pictures cover earlier ones, so the order matters. The thumb comes before its marker
// because drawing the thumb also brings ScrollThumbY back within the track, and the marker is
// placed from that value.
void LoadSaveFrame() {
  DrawFramePictureRgb(100, 100, 255);
  DrawLoadSaveBackground();
  DrawSaveListScrollThumb();
  DrawSaveListScrollMarker();
  DrawSaveList();
  DrawLoadSaveButtons();
  DrawLoadSaveCaptions();
  DrawNameInput();
  RunScreenTransition();
}

void DrawLoadSaveBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiLoadSave], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
}

// The other list's button blank first, then this list's own while it is not usable yet; the list
// they belong to is the one shown before a press ends.
void DrawLoadSaveButtons() {
  const ScreenButton& other = OtherListButton();
  const ScreenButton& own = OwnListButton();
  AnimateScreenButtons(kLoadSaveButtons);
  DrawBlankButtonFace(other);
  if (!ButtonUsable(own)) DrawBlankButtonFace(own);
  for (const ScreenButton& b : kLoadSaveButtons) {
    if (ButtonUsable(b)) DrawButtonFace(b);
  }
}

// The other list's caption is grey whatever the name field holds. The loop leaves that row out by
// comparing addresses, which works only while ButtonRow hands back the table's own row and not a
// copy.
void DrawLoadSaveCaptions() {
  const ScreenButton& other = OtherListButton();
  DrawUnusableCaptionOf(other);
  for (const ScreenButton& b : kLoadSaveButtons) {
    if (&b != &other) DrawCaptionOrGrey(b);
  }
}

// A drag writes ScrollThumbY without limits, so it is clamped here before anything is placed by
// it. The hit rectangle is rebuilt from the same value, which keeps presses and hovering in line
// with the thumb as last drawn.
void DrawSaveListScrollThumb() {
  ScreenState& s = g.screens;
  if (s.ScrollThumbY < kScrollThumbTop) s.ScrollThumbY = kScrollThumbTop;
  if (s.ScrollThumbY > kScrollThumbBottom) s.ScrollThumbY = kScrollThumbBottom;
  g.shell.ScrollThumbRect = {541, s.ScrollThumbY, 573, s.ScrollThumbY + 32};
  Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPoint], 541, s.ScrollThumbY, 0.5f, 0.5f, g.shell.NeutralTint);
}

// The marker's opacity follows the hover glow and its colour the press glow. When the list fits
// its rows, a grey marker stands at a fixed place and neither glow changes.
void DrawSaveListScrollMarker() {
  ScreenState& s = g.screens;
  if (!SaveListScrolls()) {
    Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPointM], 553, 173, 0.5f, 0.5f,
                    Gfx().MakeColourArgb(255, 100, 100, 100));
    return;
  }
  uint8_t& press = s.ButtonPressGlow[kMarkerSlot];
  uint8_t& hover = s.ButtonHoverGlow[kMarkerSlot];
  // The press glow climbs in tens from 0 and stops at 50, the first step not below 48. The colour
  // below relies on that: at 50 its red and blue are 0 and its green is 255 - 150 = 105, and a
  // higher glow would take red and blue below zero.
  if (s.ScrollDragState == kScrollThumbDragged && press < 48) press += 10;
  if (s.ScrollDragState == kScrollThumbReleased) {
    s.ScrollDragState = kScrollThumbIdle;
    // EndSaveListDrag reports a release even when nothing was dragged, so the glow may be 0 here.
    // Without the test the unsigned byte would wrap to 246.
    if (press > 0) press -= 10;
  }
  // A dragged thumb stays lit even when the pointer slides off it. Steps of ten between 0 and 250
  // keep the byte from overflowing.
  if (s.ScrollDragState == kScrollThumbDragged || s.ScrollThumbHover == -1) {
    if (hover < 250) hover += 10;
  } else if (hover > 0) {
    hover -= 10;
  }
  const int p = press;
  // The marker sits 12 pixels right of and below the thumb's corner (541 + 12 = 553).
  Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPointM], 553, static_cast<int16_t>(s.ScrollThumbY + 12), 0.5f,
                  0.5f,
                  Gfx().MakeColourArgb(hover, static_cast<uint8_t>(50 - p), static_cast<uint8_t>(255 - 3 * p),
                                       static_cast<uint8_t>(50 - p)));
}

namespace {

// While a save name is typed, Esc belongs to the key-press handler.
void SaveListKey(int16_t KeyCode, int16_t /*Shift*/) {
  const ScreenState& s = g.screens;
  switch (KeyCode) {
    case kEsc:
      if (s.TypingSaveName != -1) PressButton(kButtonSaveListBack);
      return;
    case kEnter:
      // Enter obeys the same rule as the button itself, so it does nothing until a name is typed
      // or chosen.
      if (ButtonUsable(OwnListButton())) PressButton(OwnListButton().id);
      return;
    case kDelete:
      return DeleteSelectedSave();
    default:
      return;
  }
}

void PressOnSaveList(FramePoint p) {
  const ShellState& s = g.shell;
  // The rows are tried first, so a press that hits one selects it and never starts a drag.
  const int16_t row = FirstHit(s.SaveLineRects, p);
  if (row >= 0) return SelectSaveEntry(row);
  // A list that fits its rows does not scroll.
  if (PtInRect(s.ScrollThumbRect, p) && SaveListScrolls()) {
    g.screens.ScrollDragState = kScrollThumbDragged;
    // The offset is the thumb's top minus the pointer, and HoverOnSaveList adds it back, so the
    // thumb does not jump to the pointer when grabbed. With the top at 200 and a press at 210 it
    // is -10, and moving the pointer to 250 puts the thumb at 240.
    g.shell.ScrollDragOffset = static_cast<int16_t>(s.ScrollThumbRect.top - p.y);
  }
}

// The name field of the save list starts the typing of a name.
void PressOnSaveScreen(FramePoint p) {
  if (PtInRect(g.shell.SaveNameRect, p)) {
    // -1 means typing is on, and from here SaveListKey leaves Esc alone.
    g.screens.TypingSaveName = -1;
    return;
  }
  PressOnSaveList(p);
}

bool HoverOnSaveList(FramePoint p) {
  ShellState& s = g.shell;
  ScreenState& sc = g.screens;
  // Cleared on every move, so that no row stays selected once the pointer has left them all.
  sc.SelectedSaveRow = -1;
  for (int16_t row = 0; row < static_cast<int16_t>(s.SaveLineRects.size()); ++row) {
    if (PtInRect(s.SaveLineRects[row], p)) sc.SelectedSaveRow = row;
  }
  sc.ScrollThumbHover = PtInRect(s.ScrollThumbRect, p) ? -1 : 0;
  // The list screen keeps the thumb within its track.
  if (sc.ScrollDragState == kScrollThumbDragged)
    sc.ScrollThumbY = static_cast<int16_t>(p.y + s.ScrollDragOffset);
  return false;
}

void EndSaveListDrag() { g.screens.ScrollDragState = kScrollThumbReleased; }

// The save list's scroll thumb moves by one entry's share of its track, and stays on it.
CommandEnding ScrollSaveList(int direction) {
  ScreenState& s = g.screens;
  if (!SaveListScrolls()) return CommandEnding::Common;
  PlaySound("gui_sips", 0);
  // The step may be a fraction of a pixel count, so the sum is made in floating point and rounded
  // once: 150 plus a step of 7.4 gives 157. The rounded value is what is stored, so the fractions
  // do not add up over several presses.
  const float moved =
      static_cast<float>(s.ScrollThumbY) + static_cast<float>(direction) * SaveListScrollStep();
  s.ScrollThumbY = std::clamp(RoundHalfEven<int16_t>(moved), kScrollThumbTop, kScrollThumbBottom);
  return CommandEnding::Common;
}

CommandEnding LoadChosenGame() {
  // The command checks the name and the list for itself and does not lean on the button's usable
  // rule.
  if (g.screens.SaveNameEntered == 0 || Mode() == kModeSaveList) return CommandEnding::Common;
  Click();
  // Nothing is loaded here. The fade starts now, and the load is handed to it as the action that
  // follows.
  StartScreenTransition({.Kind = kTransitionFadeOut, .AfterAction = kAfterLoadSaved});
  ClearButtonStates();
  return CommandEnding::None;
}

// The saved-game notice stays on the line.
CommandEnding SaveUnderTypedName() {
  if (g.screens.SaveNameEntered == 0 || Mode() == kModeLoadList) return CommandEnding::Common;
  // The save reads SaveNameText, so it must come before ResetSaveListState. It also comes before
  // the clock resumes, while the game still stands as the player left it.
  SaveGame(g.screens.SaveNameText);
  Click();
  RestartAmbientSounds();
  g.shell.GameMode = kModePlay;
  ResumeGameClock();
  ResetSaveListState();
  ClearButtonStates();
  ResumeLevelMusic();
  return CommandEnding::None;
}

// Both lists go back to the main menu, even when a game is running; from there BackToGame returns
// to play.
CommandEnding CancelSaveList() {
  g.shell.GameMode = kModeMainMenu;
  Click();
  ResetSaveListState();
  return CommandEnding::Common;
}

// The default stands for the down button, so a new button needs a case of its own or it would
// scroll the list.
CommandEnding SaveListCommand(int16_t Command) {
  switch (Command) {
    case kButtonLoad:
      return LoadChosenGame();
    case kButtonSave:
      return SaveUnderTypedName();
    case kButtonSaveListBack:
      return CancelSaveList();
    case kButtonSaveListUp:
      return ScrollSaveList(-1);
    default:
      return ScrollSaveList(1);
  }
}

}  // namespace

// Both screens share their frame, keys and commands, which tell the lists apart by the game mode.
// Only the left press differs.
const Screen kLoadListScreen = {
    .frame = LoadSaveFrame,
    .key = SaveListKey,
    .buttons = kLoadSaveButtons,
    .leftPress = PressOnSaveList,
    .move = HoverOnSaveList,
    .release = EndSaveListDrag,
    .command = SaveListCommand,
};

const Screen kSaveListScreen = {
    .frame = LoadSaveFrame,
    .key = SaveListKey,
    .buttons = kLoadSaveButtons,
    .leftPress = PressOnSaveScreen,
    .move = HoverOnSaveList,
    .release = EndSaveListDrag,
    .command = SaveListCommand,
};
