// The load and save list screens: their frame, background, buttons, captions and scroll thumb.
#include "screens/load_save_screens.h"

#include <algorithm>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "saves/save_game.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/save_name_input.h"
#include "screens/screen_transitions.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/music.h"
#include "world/transition_kinds.h"
#include "world/world.h"
#include "world/world_clock.h"

namespace {

constexpr int16_t kLoadX = 187;
constexpr int16_t kSaveX = 305;
constexpr int16_t kCancelX = 424;
constexpr int16_t kButtonY = 347;
constexpr int16_t kCaptionY = 355;
constexpr int16_t kThumbTop = 161;
constexpr int16_t kThumbBottom = 273;
constexpr int16_t kMarkerSlot = 5;

// A small button's caption: its row of the caption picture, where it is drawn, its glow slot and
// the tooltip its hover shows.
struct Caption {
  int16_t Button;
  int16_t Row;
  int16_t X;
  int16_t GlowSlot;
  int16_t Tooltip;
};
constexpr Caption kLoadCaption{kButtonLoad, 40, 187, 0, 13};
constexpr Caption kSaveCaption{kButtonSave, 60, 306, 1, 14};
constexpr Caption kCancelCaption{kButtonSaveListBack, 20, 425, 2, 15};

// The blank small button over a button that does not belong on this list, or is not usable yet.
void DrawMask(int16_t x) {
  Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMaskSmall], x, kButtonY, 1, 1, g.shell.NeutralTint);
}

void DrawUnusableCaption(const Caption& c) { DrawUnusableButtonCaption(c.X, kCaptionY, c.Row); }

void DrawLiveCaption(const Caption& c) {
  ShowButtonTooltip(c.Button, c.Tooltip);
  DrawButtonCaption(c.X, kCaptionY, c.Row, c.GlowSlot);
}

}  // namespace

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
  Gfx().DrawImage(g.shell.GuiImages[kGuiLoadSave], 102, 32, 1, 1, g.shell.NeutralTint);
}

void DrawLoadSaveButtons() {
  const int16_t mode = g.shell.GameMode;
  AnimateButtonClicks(kButtonLoad, kButtonSaveListDown);
  const int16_t ownX = mode == kModeLoadList ? kLoadX : kSaveX;
  const int16_t otherX = mode == kModeLoadList ? kSaveX : kLoadX;
  DrawMask(otherX);
  if (g.screens.SaveNameEntered == 0) DrawMask(ownX);
  DrawSmallButton(kLoadX, kButtonY, kButtonLoad, 0);
  DrawSmallButton(kSaveX, kButtonY, kButtonSave, 1);
  DrawSmallButton(kCancelX, kButtonY, kButtonSaveListBack, 2);
  DrawScrollArrow(552, 143, kButtonSaveListUp, 3, 1, 1);
  DrawScrollArrow(552, 318, kButtonSaveListDown, 4, 1, -1);
}

void DrawLoadSaveCaptions() {
  const bool loading = g.shell.GameMode == kModeLoadList;
  const bool entered = g.screens.SaveNameEntered != 0;
  DrawUnusableCaption(loading ? kSaveCaption : kLoadCaption);
  if (!entered) DrawUnusableCaption(loading ? kLoadCaption : kSaveCaption);
  if (entered) DrawLiveCaption(loading ? kLoadCaption : kSaveCaption);
  DrawLiveCaption(kCancelCaption);
}

void DrawSaveListScrollThumb() {
  ScreenState& s = g.screens;
  if (s.ScrollThumbY < kThumbTop) s.ScrollThumbY = kThumbTop;
  if (s.ScrollThumbY > kThumbBottom) s.ScrollThumbY = kThumbBottom;
  g.shell.ScrollThumbRect = {541, s.ScrollThumbY, 573, s.ScrollThumbY + 32};
  Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPoint], 541, s.ScrollThumbY, 0.5f, 0.5f, g.shell.NeutralTint);
}

void DrawSaveListScrollMarker() {
  ScreenState& s = g.screens;
  if (g.saves.SaveListUpper <= 7) {
    Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPointM], 553, 173, 0.5f, 0.5f,
                    Gfx().MakeColourArgb(255, 100, 100, 100));
    return;
  }
  uint8_t& press = s.ButtonPressGlow[kMarkerSlot];
  uint8_t& hover = s.ButtonHoverGlow[kMarkerSlot];
  if (s.ScrollDragState == 2 && press < 48) press += 10;
  if (s.ScrollDragState == 3) {
    s.ScrollDragState = 0;
    if (press > 0) press -= 10;
  }
  if (s.ScrollDragState == 2 || s.ScrollThumbHover == -1) {
    if (hover < 250) hover += 10;
  } else if (hover > 0) {
    hover -= 10;
  }
  const int p = press;
  Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPointM], 553, static_cast<int16_t>(s.ScrollThumbY + 12), 0.5f,
                  0.5f,
                  Gfx().MakeColourArgb(hover, static_cast<uint8_t>(50 - p), static_cast<uint8_t>(255 - 3 * p),
                                       static_cast<uint8_t>(50 - p)));
}

namespace {

int16_t Mode() { return g.shell.GameMode; }

// While a save name is typed, Esc belongs to the key-press handler.
void SaveListKey(int16_t KeyCode, int16_t /*Shift*/) {
  const ScreenState& s = g.screens;
  switch (KeyCode) {
    case kEsc:
      if (s.TypingSaveName != -1) PressButton(kButtonSaveListBack);
      return;
    case kEnter:
      if (s.SaveNameEntered != 0) PressButton(Mode() == kModeLoadList ? kButtonLoad : kButtonSave);
      return;
    case kDelete:
      return DeleteSelectedSave();
    default:
      return;
  }
}

void PressOnSaveList(FramePoint p) {
  const ShellState& s = g.shell;
  const int16_t row = FirstHit(s.SaveLineRects, p);
  if (row >= 0) return SelectSaveEntry(row);
  // With eight saves or fewer the list does not scroll.
  if (PtInRect(s.ScrollThumbRect, p) && g.saves.SaveListUpper > 7) {
    g.screens.ScrollDragState = 2;
    g.shell.ScrollDragOffset = static_cast<int16_t>(s.ScrollThumbRect.top - p.y);
  }
}

// The name field of the save list starts the typing of a name.
void PressOnSaveScreen(FramePoint p) {
  if (PtInRect(g.shell.SaveNameRect, p)) {
    g.screens.TypingSaveName = -1;
    return;
  }
  PressOnSaveList(p);
}

bool HoverOnSaveList(FramePoint p) {
  ShellState& s = g.shell;
  ScreenState& sc = g.screens;
  sc.SelectedSaveRow = -1;
  for (int16_t row = 0; row < static_cast<int16_t>(s.SaveLineRects.size()); ++row) {
    if (PtInRect(s.SaveLineRects[row], p)) sc.SelectedSaveRow = row;
  }
  sc.ScrollThumbHover = PtInRect(s.ScrollThumbRect, p) ? -1 : 0;
  // The list screen keeps the thumb within its track.
  if (sc.ScrollDragState == 2) sc.ScrollThumbY = static_cast<int16_t>(p.y + s.ScrollDragOffset);
  return false;
}

void EndSaveListDrag() { g.screens.ScrollDragState = 3; }

void Click() { PlaySound("gui_butt", 0); }

// The save list's scroll thumb moves by one entry's share of its 112-pixel track, within 161..273.
CommandEnding ScrollSaveList(int direction) {
  ScreenState& s = g.screens;
  if (g.saves.SaveListUpper <= 7) return CommandEnding::Common;
  PlaySound("gui_sips", 0);
  const float step = 112.0f / static_cast<float>(g.saves.SaveListUpper - 7);
  const float moved = static_cast<float>(s.ScrollThumbY) + static_cast<float>(direction) * step;
  s.ScrollThumbY = std::clamp(RoundHalfEven<int16_t>(moved), int16_t{161}, int16_t{273});
  return CommandEnding::Common;
}

CommandEnding LoadChosenGame() {
  if (g.screens.SaveNameEntered == 0 || Mode() == kModeSaveList) return CommandEnding::Common;
  Click();
  StartScreenTransition({.Kind = kTransitionFadeOut, .AfterAction = kAfterLoadSaved});
  ClearButtonStates();
  return CommandEnding::None;
}

// The saved-game notice stays on the line.
CommandEnding SaveUnderTypedName() {
  if (g.screens.SaveNameEntered == 0 || Mode() == kModeLoadList) return CommandEnding::Common;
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

CommandEnding CancelSaveList() {
  g.shell.GameMode = kModeMainMenu;
  Click();
  ResetSaveListState();
  return CommandEnding::Common;
}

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

const Screen kLoadListScreen = {
    .frame = LoadSaveFrame,
    .key = SaveListKey,
    .firstButton = kButtonLoad,
    .lastButton = kButtonSaveListDown,
    .leftPress = PressOnSaveList,
    .move = HoverOnSaveList,
    .release = EndSaveListDrag,
    .command = SaveListCommand,
};

const Screen kSaveListScreen = {
    .frame = LoadSaveFrame,
    .key = SaveListKey,
    .firstButton = kButtonLoad,
    .lastButton = kButtonSaveListDown,
    .leftPress = PressOnSaveScreen,
    .move = HoverOnSaveList,
    .release = EndSaveListDrag,
    .command = SaveListCommand,
};
