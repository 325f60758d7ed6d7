// The load and save screens' title field and list rows: typing, choosing, deleting and the reset.
#include "screens/save_name_input.h"

#include <cmath>

#include "core/files.h"
#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/string_table.h"
#include "platform/platform.h"
#include "saves/date_time_values.h"
#include "saves/save_folder.h"
#include "saves/save_list.h"
#include "screens/bitmap_text.h"
#include "screens/button_widgets.h"
#include "screens/notice_line.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

// Keeps the typed save name and the scrolling list of saves behind it. Typing, erasing and
// choosing a row all change one text, SaveNameText, while SaveNameEntered tells whether it holds a
// name and SaveNameFull stops further characters. The field's limit is found while drawing:
// DrawNameInput sets SaveNameFull and NameInputKey obeys it. Drawing and choosing both add
// FirstShownSave to a visible row, so a press picks the save that is drawn there.
constexpr int16_t kFieldEnd = 496;
// The word before a save's time and date in its list row.
constexpr int kSavedAtText = 36;

// The saves beyond the rows shown.
int16_t SavesBelowRows() { return static_cast<int16_t>(g.saves.SaveListUpper - (kSaveListRows - 1)); }

// With more than eight saves the rows follow the thumb: at the top of its track the first eight, at
// the bottom the last eight.
int16_t FirstShownSave() {
  // With 12 saves, 4 lie beyond the eight rows, so a thumb halfway down its track gives 2 and the
  // rows show saves 2 to 9.
  const ScreenState& s = g.screens;
  // This exit also keeps the division below from a zero step count, which exactly eight saves
  // would give.
  if (!SaveListScrolls()) return 0;
  const int16_t first =
      RoundHalfEven<int16_t>(static_cast<float>(s.ScrollThumbY - kScrollThumbTop) / SaveListScrollStep());
  // A thumb not yet put on its track (a reset leaves it at 0) shows the top of the list.
  const int16_t last = SavesBelowRows();
  return first < 0 ? int16_t{0} : (first > last ? last : first);
}

// SaveListUpper is the last index, not a count, hence the added one; an upper of -1 gives no rows.
int16_t RowsShown() {
  return SaveListScrolls() ? kSaveListRows : static_cast<int16_t>(g.saves.SaveListUpper + 1);
}

void PutPointerBack() { platform().MainWindow->SetCursorPos(g.shell.MouseX, g.shell.MouseY); }

std::string SaveMomentText(const SaveListEntry& entry) {
  return GameText(kSavedAtText) + " " + ShortTimeText(entry.SaveTime) + " " + ShortDateText(entry.SaveDate) +
         " ";
}

}  // namespace

bool SaveListScrolls() { return g.saves.SaveListUpper > kSaveListRows - 1; }

// Call it only while SaveListScrolls is true: with exactly eight saves the divisor is 0, with
// fewer it is negative.
float SaveListScrollStep() {
  return static_cast<float>(kScrollThumbBottom - kScrollThumbTop) / static_cast<float>(SavesBelowRows());
}

void DrawNameInput() {
  ScreenState& s = g.screens;
  int16_t x = 205;
  for (const char c : s.SaveNameText) {
    DrawText(std::string(1, c), x, 80, 255, 255, 255, 255);
    // The test follows the drawing, so the character that reaches the field's end is still shown
    // and the ones after it are not. The flag stays set until a backspace, Esc, a deletion or a
    // reset clears it.
    if (x >= kFieldEnd) {
      s.SaveNameFull = -1;
      break;
    }
  }
  // The caret blinks: the sine has a period of about 0.63 seconds and exceeds 0.5 for a third of
  // it.
  if (s.TypingSaveName == -1 && std::sin(10.0 * platform().Time->SecondsSinceMidnight()) > 0.5) {
    DrawGlyph(139, x, 78, g.shell.NeutralTint);
    DrawGlyph(13, x, 78, g.shell.NeutralTint);
  }
}

void NameInputKey(int16_t Code) {
  ScreenState& s = g.screens;
  // Enter keeps the name for the save button's command, while Esc throws it away.
  if (Code == 13) {
    s.TypingSaveName = 0;
    PressButton(kButtonSave);
    PutPointerBack();
  } else if (Code == 27) {
    s.TypingSaveName = 0;
    s.SaveNameFull = 0;
    s.SaveNameEntered = 0;
    s.SaveNameText.clear();
    PutPointerBack();
  }
  // Enter and Esc lie below 32, so neither is also appended as a character.
  if (Code >= 32 && Code <= 254 && s.SaveNameFull == 0) {
    s.SaveNameText += static_cast<char>(Code);
    s.SaveNameEntered = -1;
  }
}

void NameInputBackspace() {
  ScreenState& s = g.screens;
  // pop_back on an empty string is undefined, so an empty name is left as it is.
  if (!s.SaveNameText.empty()) {
    s.SaveNameText.pop_back();
    if (s.SaveNameText.empty()) s.SaveNameEntered = 0;
  }
  s.SaveNameFull = 0;
}

void SelectSaveEntry(int16_t Row) {
  ScreenState& s = g.screens;
  if (Row > g.saves.SaveListUpper) return;
  // Row 2 with four saves scrolled off the top is entry 6. A negative sum would turn into a huge
  // size_t and fail the next check.
  const size_t entry = static_cast<size_t>(FirstShownSave() + Row);
  if (entry >= g.saves.SaveList.size()) return;
  // Only in this mode does a chosen title also become open for typing.
  if (g.shell.GameMode == kModeSaveList) s.TypingSaveName = -1;
  s.SaveNameText = g.saves.SaveList[entry].Title;
  // This is the index in the whole list, so later scrolling does not change which save it means.
  g.saves.ChosenSave = static_cast<int16_t>(entry);
  s.SaveNameEntered = -1;
}

void DrawSaveList() {
  const ScreenState& s = g.screens;
  if (g.covers.TransitionActive == -1) return;
  const int16_t first = FirstShownSave();
  const int16_t rows = RowsShown();
  for (int16_t r = 0; r < rows; ++r) {
    const size_t index = static_cast<size_t>(first + r);
    if (index >= g.saves.SaveList.size()) break;
    const SaveListEntry& entry = g.saves.SaveList[index];
    const bool hovered = s.SelectedSaveRow == r;
    int16_t x = 205;
    DrawText(entry.Title, x, static_cast<int16_t>(134 + 23 * r), 255, 255, 255, hovered ? 255 : 0);
    if (hovered) ShowNotice(SaveMomentText(entry), g.shell.TooltipColour, 0);
  }
}

void DeleteSelectedSave() {
  ScreenState& s = g.screens;
  if (s.SaveNameText.empty()) return;
  const int listed = FindSaveTitle(s.SaveNameText, false);
  if (listed < 0) return;
  // The slot is read before ListSaveGames runs below, because the index belongs to the list as it
  // was before the deletion.
  const int16_t slot = g.saves.SaveList[static_cast<size_t>(listed)].Slot;
  DeleteFile(GamePath(g.shell.AppPath + "\\data\\save\\" + SaveFileName(slot, ".qxs")));
  PrepareSaveFolder();
  ListSaveGames();
  // Going from nine saves to eight ends the scrolling, so a drag or hover of the thumb must not
  // outlive it.
  if (!SaveListScrolls()) {
    s.ScrollDragState = kScrollThumbIdle;
    s.ScrollThumbHover = 0;
    s.ScrollThumbY = kScrollThumbTop;
  }
  s.SaveNameText.clear();
  s.SaveNameFull = 0;
  s.SaveNameEntered = 0;
  s.TypingSaveName = 0;
}

// Only memory is cleared here, no save file is touched; ListSaveGames has to run again before rows
// can appear.
void ResetSaveListState() {
  ScreenState& s = g.screens;
  s.SaveNameText.clear();
  s.SelectedSaveRow = -1;
  s.ScrollDragState = kScrollThumbIdle;
  s.ScrollThumbHover = 0;
  s.ScrollThumbY = 0;
  s.TypingSaveName = 0;
  s.SaveNameFull = 0;
  s.SaveNameEntered = 0;
  ClearUpperList(g.saves.SaveList, g.saves.SaveListUpper);
}
