// The diary: adding the story's entries, drawing the open book with its page number and its buttons,
// and their commands.
#include "screens/diary_screen.h"

#include <array>

#include "core/upper_list.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "screens/bitmap_text.h"
#include "screens/button_widgets.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/map_screen.h"
#include "screens/party_panel.h"
#include "screens/screen_buttons.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/world.h"

namespace {

// A saved game stores the number of entries in one byte: an entry past 255 would make the game
// unsaveable, so it is refused.
constexpr int16_t kLastDiaryEntry = 254;

constexpr std::array<ScreenButton, 3> kDiaryButtons = {{
    {.id = kButtonDiaryClose,
     .hit = {166, 372, 264, 401},
     .face = ButtonFace::Small,
     .at = {166, 372},
     .glow = 0,
     .captionRow = 20,
     .caption = {166, 379},
     .tooltip = 33,
     .keys = {kEsc, kJ}},
    {.id = kButtonDiaryPageBack,
     .hit = {451, 361, 475, 413},
     .face = ButtonFace::PointerBack,
     .at = {461, 381},
     .glow = 1,
     .tooltip = 34,
     .keys = {kLeft}},
    {.id = kButtonDiaryPageOn,
     .hit = {481, 362, 507, 413},
     .face = ButtonFace::PointerOn,
     .at = {497, 381},
     .glow = 2,
     .tooltip = 35,
     .keys = {kRight}},
}};

// The count starts just right of the slash, whatever its number of digits.
int16_t CountRightEdge(int16_t upper) {
  if (upper < 9) return 375;
  if (upper < 99) return 384;
  return 395;
}

}  // namespace

namespace screens {

void AddDiaryEntry(const std::string& Text) {
  StoryState& s = g.story;
  if (s.DiaryLinesUpper >= kLastDiaryEntry) return;
  AppendToUpperList(s.DiaryLines, s.DiaryLinesUpper, Text);
  s.DiaryShown = s.DiaryLinesUpper;
  s.DiaryNewEntry = -1;
}

}  // namespace screens

void DrawDiaryBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiDiary], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
}

void DrawDiaryButtons() {
  AnimateScreenButtons(kDiaryButtons);
  DrawScreenButtons(kDiaryButtons);
}

void DrawDiaryPageNumber() {
  const StoryState& s = g.story;
  DrawNumber(s.DiaryShown + 1, 355, 381, 255, 255, 180);
  Gfx().DrawImageCell(g.shell.GuiImages[kGuiNumbers], 357, 381, 1, 1, 90, 0, 9, 14,
                      Gfx().MakeColourRgb(255, 255, 180));
  DrawNumber(s.DiaryLinesUpper + 1, CountRightEdge(s.DiaryLinesUpper), 381, 255, 255, 180);
}

void DrawDiaryText() {
  const StoryState& s = g.story;
  if (s.DiaryShown < 0 || s.DiaryShown > s.DiaryLinesUpper) return;
  DrawWrappedText(s.DiaryLines[s.DiaryShown], 135, 55, 580, Gfx().MakeColourRgb(255, 255, 100));
}

void DiaryFrame() {
  DrawFramePicture();
  DrawDiaryBackground();
  DrawDiaryButtons();
  DrawDiaryPageNumber();
  DrawDiaryText();
  DrawMapOverlayDot();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  DrawSideButtons();
  DrawMoveButtonsIdle();
}

namespace {

// Back to play with the world clock running.
void LeaveDiary() {
  g.shell.GameMode = kModePlay;
  ResumeGameClock();
  Click();
}

// One page back or forward, with the page sound, while there is one.
void PageDiary(int16_t step) {
  StoryState& s = g.story;
  if (step < 0 && s.DiaryShown <= 0) return;
  if (step > 0 && s.DiaryShown >= s.DiaryLinesUpper) return;
  s.DiaryShown = static_cast<int16_t>(s.DiaryShown + step);
  PlaySound("gui_sips", 0);
}

CommandEnding DiaryCommand(int16_t Command) {
  switch (Command) {
    case kButtonDiaryClose:
      LeaveDiary();
      break;
    case kButtonDiaryPageBack:
      PageDiary(-1);
      break;
    default:
      PageDiary(1);
      break;
  }
  return CommandEnding::Common;
}

}  // namespace

const Screen kDiaryScreen = {
    .frame = DiaryFrame,
    .buttons = kDiaryButtons,
    .partyPanel = true,
    .command = DiaryCommand,
};
