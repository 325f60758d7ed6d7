// The diary: adding the story's entries and drawing the open book with its page number and arrows.
#include "screens/diary_screen.h"

#include "core/upper_list.h"
#include "datafiles/string_table.h"
#include "platform/platform.h"
#include "screens/bitmap_text.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/map_screen.h"
#include "screens/notice_line.h"
#include "screens/party_panel.h"
#include "shell/hotspot_rects.h"
#include "shell/world.h"

namespace {

// A saved game stores the number of entries in one byte: an entry past 255 would make the game
// unsaveable, so it is refused.
constexpr int16_t kLastDiaryEntry = 254;

void HoverTooltip(int16_t button, int text) {
  if (g.screens.ButtonHover[button] == -1) ShowNotice(GameText(text), g.shell.TooltipColour, 0);
}

void DrawArrow(int16_t button, int16_t slot, int16_t x, float scaleX) {
  const int32_t colour = StepArrowGlow(button, slot);
  Gfx().DrawImage(g.shell.GuiImages[kGuiInventoryCursor], x, 381, scaleX, 1, colour);
}

// The count starts just right of the slash, whatever its number of digits.
int16_t CountRightEdge(int16_t upper) {
  if (upper < 9) return 375;
  if (upper < 99) return 384;
  return 395;
}

}  // namespace

void AddDiaryEntry(const std::string& Text) {
  ScreenState& s = g.screens;
  if (s.DiaryLinesUpper >= kLastDiaryEntry) return;
  AppendToUpperList(s.DiaryLines, s.DiaryLinesUpper, Text);
  s.DiaryShown = s.DiaryLinesUpper;
  s.DiaryNewEntry = -1;
}

void DrawDiaryBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiDiary], 102, 32, 1, 1, g.shell.NeutralTint);
}

void DrawDiaryButtons() {
  AnimateButtonClicks(kButtonDiaryClose, kButtonDiaryPageOn);
  DrawSmallButton(166, 372, kButtonDiaryClose, 0);
  HoverTooltip(kButtonDiaryClose, 33);
  DrawButtonCaption(166, 379, 20, 0);
  HoverTooltip(kButtonDiaryPageBack, 34);
  HoverTooltip(kButtonDiaryPageOn, 35);
  DrawArrow(kButtonDiaryPageBack, 1, 461, 1);
  DrawArrow(kButtonDiaryPageOn, 2, 497, -1);
}

void DrawDiaryPageNumber() {
  const ScreenState& s = g.screens;
  DrawNumber(s.DiaryShown + 1, 355, 381, 255, 255, 180);
  Gfx().DrawImageCell(g.shell.GuiImages[kGuiNumbers], 357, 381, 1, 1, 90, 0, 9, 14,
                      Gfx().MakeColourRgb(255, 255, 180));
  DrawNumber(s.DiaryLinesUpper + 1, CountRightEdge(s.DiaryLinesUpper), 381, 255, 255, 180);
}

void DrawDiaryText() {
  const ScreenState& s = g.screens;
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
