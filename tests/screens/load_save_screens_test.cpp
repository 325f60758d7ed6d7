// The load and save screens: the title field's typing and its end, choosing and deleting saves,
// which rows the scroll thumb shows, and the buttons, masks, thumb and marker they draw.
#include <algorithm>
#include <cmath>

#include "core/binary_io.h"
#include "core/upper_list.h"
#include "saves/save_list.h"
#include "screens/load_save_screens.h"
#include "screens/save_name_input.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the title field, the save list, the scroll thumb and the buttons by calling their
// functions directly, then checks the shared state in g and the draw calls the fake graphics
// recorded. Flags there are 0 for off and -1 for on, so SaveNameEntered is -1 while a title stands
// in the field. Typing fills SaveNameText, and drawing the field decides whether it is full, so a
// test has to draw before it can expect a refused letter. List puts saves in memory for the
// drawing and choosing tests, while WriteSave makes files that ListSaveGames must read before one
// can be deleted.
class LoadSaveScreensTest : public ScreensTest {
 protected:
  // Entry 36 is the word the notice line puts before a save's time, as in "Saved 06:00:00". The
  // table must reach past that index, hence the 40 entries.
  LoadSaveScreensTest() {
    g.data.StringTable.resize(40);
    g.data.StringTable[36] = "Saved";
    g.shell.GameMode = kModeSaveList;
  }
  void Type(const std::string& text) {
    for (char c : text) NameInputKey(static_cast<unsigned char>(c));
  }
  // Saves listed in memory only, titled "save 0" to "save N-1".
  void List(int n) {
    g.saves.SaveList.clear();
    // Day 46000 and a quarter of a day give 06:00:00 on 09.12.2025, counting days from 30.12.1899.
    // The row test expects exactly this text.
    for (int i = 0; i < n; ++i)
      g.saves.SaveList.push_back({"save " + std::to_string(i), 46000, 0.25, static_cast<int16_t>(i)});
    ResizeUpperList(g.saves.SaveList, g.saves.SaveListUpper, n);
  }
  // Writes just the head of a save: a length byte, the title as 16-bit characters, the time as a
  // fraction of a day, then the day. The fraction comes before the day here, the reverse of the
  // entries List makes. The single length byte limits a title to 255 characters. Each slot is
  // dated one day after the slot before it, which gives the list a definite order.
  void WriteSave(int slot, const std::string& title) {
    BinaryWriter out;
    out.U8(static_cast<uint8_t>(title.size()));
    for (char c : title) out.I16(c);
    out.F64(0.5);
    out.F64(46000 + slot);
    char name[32];
    std::snprintf(name, sizeof name, "data/save/save%03d.qxs", slot);
    app.Write(name, out.Data());
  }
};

// 'A' is 8 pixels wide and the field starts at 205: the 37th letter reaches 501, past the end at 496.
TEST_F(LoadSaveScreensTest, TypingStopsWhenTheDrawnTitleReachesTheFieldsEndAndBackspaceFreesIt) {
  Type(std::string(37, 'A'));
  // The typing alone does not close the field: all 37 letters go in first, and this draw measures
  // them and sets SaveNameFull. With 36 letters the title would end at 493, still short of 496.
  DrawNameInput();
  EXPECT_EQ(g.screens.SaveNameFull, -1);
  // One draw for each letter and none for a caret, as typing has not been switched on.
  EXPECT_EQ(Draws().size(), 37u);
  Type("B");
  EXPECT_EQ(g.screens.SaveNameText, std::string(37, 'A'));
  // Takes the 37th letter off and clears SaveNameFull at once, so the next letter is accepted
  // without another draw. The result is 36 'A's and the 'B'.
  NameInputBackspace();
  EXPECT_EQ(g.screens.SaveNameFull, 0);
  Type("B");
  std::string typed(37, 'A');
  typed.back() = 'B';
  EXPECT_EQ(g.screens.SaveNameText, typed);
  EXPECT_EQ(g.screens.SaveNameEntered, -1);
}

// While typing, the caret is lit when the sine of ten times the clock is above 0.5: glyph 139 at the
// drawn title's end, 2 pixels above it, and glyph 13 beside it. 'A' and 'V' are 8 pixels wide and
// the lower-case letters 6, so "Vault" ends at 205 + 32 = 237 and 37 'A's at 501.
TEST_F(LoadSaveScreensTest, TheLitCaretStandsAtTheDrawnTitlesEnd) {
  struct Case {
    std::string title;
    float seconds;
    int16_t typing;
    int16_t caretX;  // -1: dark
  };
  const float lit = static_cast<float>(M_PI / 20);  // sin 10t = 1
  // The two Vault cases at 0.06 and 0.05 seconds sit on either side of the threshold: sin 0.6 is
  // 0.565 and lights the caret, sin 0.5 is 0.479 and leaves it dark. The last case has a lit clock
  // but typing off, so the clock alone is not enough.
  for (const Case& c : {Case{"Vault", lit, -1, 237}, Case{"", lit, -1, 205},
                        Case{std::string(37, 'A'), lit, -1, 501}, Case{"Vault", 0.06f, -1, 237},
                        Case{"Vault", 0.05f, -1, -1}, Case{"Vault", 0, -1, -1}, Case{"Vault", lit, 0, -1}}) {
    SCOPED_TRACE("\"" + c.title + "\" at " + std::to_string(c.seconds) + " s, typing " +
                 std::to_string(c.typing));
    g.screens.SaveNameText = c.title;
    g.screens.TypingSaveName = c.typing;
    fake.clock.SetSecondsSinceMidnight(c.seconds);
    DrawNameInput();
    const Lines draws = Draws();
    const size_t letters = c.title.size();
    // The letters are drawn first and the two caret glyphs after them. This has to stop the test
    // on a wrong count, because draws[letters] and draws[letters + 1] are read below.
    ASSERT_EQ(draws.size(), letters + (c.caretX < 0 ? 0 : 2));
    if (c.caretX < 0) continue;
    // Each glyph's cell starts one pixel into its place on the font sheet, 10 pixels a code.
    const std::string at = ", " + std::to_string(c.caretX) + ", 78, 1, 1, ";
    EXPECT_NE(draws[letters].find(at + "1391, 0, 8, 16,"), std::string::npos) << draws[letters];
    const std::string beside = ", " + std::to_string(c.caretX + 8) + ", 78, 1, 1, ";
    EXPECT_NE(draws[letters + 1].find(beside + "131, 0, 8, 16,"), std::string::npos) << draws[letters + 1];
  }
}

TEST_F(LoadSaveScreensTest, EnterPressesSaveEscEmptiesTheFieldAndTheControlCodesAddNothing) {
  g.screens.TypingSaveName = -1;
  g.shell.MouseX = 300;
  g.shell.MouseY = 200;
  Type("Vault");
  // Enter ends the typing and puts the Save button into the first state of a press, as a click
  // would. No button is drawn in this test, so the press does not run on to its command and the
  // title can still be checked afterwards.
  NameInputKey(13);
  EXPECT_EQ(g.screens.TypingSaveName, 0);
  EXPECT_EQ(g.screens.ButtonClickState[kButtonSave], 1);
  EXPECT_EQ(g.screens.ButtonHover[kButtonSave], -1);
  ASSERT_FALSE(fake.window.CursorMoves().empty());
  // The cursor is set to the place the shell already holds for the mouse, 300, 200, so Enter does
  // not make the pointer jump.
  EXPECT_EQ(fake.window.CursorMoves().back(), (std::pair<int32_t, int32_t>{300, 200}));
  EXPECT_EQ(g.screens.SaveNameText, "Vault");
  NameInputKey(27);
  EXPECT_TRUE(g.screens.SaveNameText.empty());
  EXPECT_EQ(g.screens.SaveNameEntered, 0);
  NameInputKey(7);
  NameInputKey(255);
  EXPECT_TRUE(g.screens.SaveNameText.empty());
  // Backspace on an empty field must be harmless: there is no letter to remove and SaveNameEntered
  // stays 0.
  NameInputBackspace();
  EXPECT_EQ(g.screens.SaveNameEntered, 0);
}

TEST_F(LoadSaveScreensTest, TheRowsFollowTheThumbWithMoreThanEightSaves) {
  struct Case {
    int saves;
    int16_t thumb;
    int16_t row;
    const char* title;
  };
  // Eight rows show at once and the thumb travels 112 pixels, from 161 to 273. With 20 saves, 12
  // are out of view, so a thumb at 217, halfway, puts save 6 in the first row and save 13 in row
  // 7. With five saves the list does not scroll and the thumb's place is ignored. A thumb at 0,
  // above the track, counts as the top.
  for (const Case& c : {Case{9, 161, 0, "save 0"}, Case{9, 273, 0, "save 1"}, Case{9, 273, 7, "save 8"},
                        Case{20, 217, 0, "save 6"}, Case{20, 217, 7, "save 13"}, Case{5, 273, 4, "save 4"},
                        Case{20, 0, 0, "save 0"}}) {
    SCOPED_TRACE(std::to_string(c.saves) + " saves, thumb at " + std::to_string(c.thumb));
    List(c.saves);
    g.screens.ScrollThumbY = c.thumb;
    SelectSaveEntry(c.row);
    EXPECT_EQ(g.screens.SaveNameText, c.title);
    EXPECT_EQ(g.screens.SaveNameEntered, -1);
  }
}

TEST_F(LoadSaveScreensTest, ARowBelowTheLastSaveDoesNothingAndOnlyTheSaveScreenStartsTyping) {
  List(3);
  // Three saves fill rows 0 to 2, so row 3 is the first one with nothing behind it.
  SelectSaveEntry(3);
  EXPECT_TRUE(g.screens.SaveNameText.empty());
  // On the load screen a chosen title goes into the field but typing stays off; the same choice on
  // the save screen turns it on.
  g.shell.GameMode = kModeLoadList;
  SelectSaveEntry(1);
  EXPECT_EQ(g.screens.SaveNameText, "save 1");
  EXPECT_EQ(g.screens.TypingSaveName, 0);
  g.shell.GameMode = kModeSaveList;
  SelectSaveEntry(2);
  EXPECT_EQ(g.screens.TypingSaveName, -1);
}

TEST_F(LoadSaveScreensTest, TheRowUnderThePointerIsWhiteAndTellsWhenItWasSaved) {
  List(2);
  g.screens.SelectedSaveRow = 1;
  DrawSaveList();
  const Lines draws = Draws();
  // The space in a title is drawn as a glyph too, so the second title starts at index 6. The rows
  // are 23 pixels apart, at 134 and 157.
  ASSERT_EQ(draws.size(), 12u);  // "save 0" and "save 1", six glyphs each
  EXPECT_NE(draws[0].find(", 205, 134, 1, 1,"), std::string::npos);
  EXPECT_NE(draws[0].find("#FFFFFF00"), std::string::npos);
  EXPECT_NE(draws[6].find(", 205, 157, 1, 1,"), std::string::npos);
  EXPECT_NE(draws[6].find("#FFFFFFFF"), std::string::npos);
  EXPECT_TRUE(g.covers.NoticeText.starts_with("Saved 06:00:00 09.12.2025")) << g.covers.NoticeText;
  // While a transition runs the list draws nothing. Draws hands over the recorded calls and drops
  // them, so the twelve from before do not count here.
  g.covers.TransitionActive = -1;
  DrawSaveList();
  EXPECT_TRUE(Draws().empty());
}

TEST_F(LoadSaveScreensTest, DeleteRemovesTheChosenSaveRenumbersTheRestAndEmptiesTheField) {
  WriteSave(0, "first");
  WriteSave(1, "second");
  WriteSave(2, "third");
  ListSaveGames();
  // Nothing matches this spelling, so slot 1 must still be there after the first attempt.
  g.screens.SaveNameText = "Second";  // titles are compared exactly
  DeleteSelectedSave();
  EXPECT_TRUE(app.Exists("data/save/save001.qxs"));
  g.screens.SaveNameText = "second";
  g.screens.ScrollThumbY = 200;
  DeleteSelectedSave();
  // Deleting slot 1 moves the third save down into its number. The number left unused is therefore
  // 2, and the file to look for is save002, not save001.
  EXPECT_FALSE(app.Exists("data/save/save002.qxs"));
  // The upper bound is the last index, not the count: two saves leave 1.
  EXPECT_EQ(g.saves.SaveListUpper, 1);
  EXPECT_EQ(g.screens.ScrollThumbY, 161);
  EXPECT_TRUE(g.screens.SaveNameText.empty());
  std::vector<std::string> titles;
  for (const SaveListEntry& e : g.saves.SaveList) titles.push_back(e.Title);
  // The list runs from the later day to the earlier: third, of day 46002, stands before first, of
  // day 46000.
  EXPECT_EQ(titles, (std::vector<std::string>{"third", "first"}));
}

TEST_F(LoadSaveScreensTest, TheThumbIsKeptOnItsTrackAndTheMarkerGlowsOnlyWhenTheListScrolls) {
  List(4);
  g.screens.ScrollThumbY = 0;
  DrawSaveListScrollThumb();
  EXPECT_EQ(g.screens.ScrollThumbY, 161);
  EXPECT_EQ(g.shell.ScrollThumbRect.top, 161);
  // The thumb's hit rectangle follows the corrected place and is 32 pixels high: 161 + 32 = 193.
  EXPECT_EQ(g.shell.ScrollThumbRect.bottom, 193);
  g.screens.ScrollThumbY = 400;
  DrawSaveListScrollThumb();
  EXPECT_EQ(g.screens.ScrollThumbY, 273);
  // Throws away the thumb's own draws so that the next check sees the marker alone.
  Draws();
  DrawSaveListScrollMarker();
  EXPECT_EQ(Draws(), Lines({"DrawImage(gui-scrollpointM.plx, 553, 173, 0.5, 0.5, #FF646464)"}));
  List(12);
  g.screens.ScrollDragState = 2;
  // Twelve saves are more than the eight rows, so the marker may glow. Eight frames bring the
  // hover glow to 80, which is 10 a frame, while the press glow stands at 50.
  for (int frame = 0; frame < 8; ++frame) DrawSaveListScrollMarker();
  EXPECT_EQ(g.screens.ButtonPressGlow[5], 50);
  EXPECT_EQ(g.screens.ButtonHoverGlow[5], 80);
  // State 3 ends the drag: one draw sets it back to 0 and the press glow starts to fall, from 50
  // to 40.
  g.screens.ScrollDragState = 3;
  DrawSaveListScrollMarker();
  EXPECT_EQ(g.screens.ScrollDragState, 0);
  EXPECT_EQ(g.screens.ButtonPressGlow[5], 40);
}

TEST_F(LoadSaveScreensTest, WithoutAChosenTitleBothListButtonsAreMaskedAndGrey) {
  g.shell.GameMode = kModeLoadList;
  DrawLoadSaveButtons();
  const Lines buttons = Draws();
  EXPECT_EQ(std::count(buttons.begin(), buttons.end(),
                       "DrawImage(gui-menubuttonmasksmall.plx, 305, 347, 1, 1, #FFFFFFFF)"),
            1);
  EXPECT_EQ(std::count(buttons.begin(), buttons.end(),
                       "DrawImage(gui-menubuttonmasksmall.plx, 187, 347, 1, 1, #FFFFFFFF)"),
            1);
  DrawLoadSaveCaptions();
  const Lines captions = Draws();
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_EQ(captions[0], "DrawImageCell(gui-buttontext.plx, 306, 355, 1, 1, 0, 60, 99, 20, #FF323232)");
  EXPECT_EQ(captions[1], "DrawImageCell(gui-buttontext.plx, 187, 355, 1, 1, 0, 40, 99, 20, #FF323232)");
  // A title alone lifts the mask; no save has to be listed for it.
  g.screens.SaveNameEntered = -1;
  DrawLoadSaveButtons();
  const Lines entered = Draws();
  EXPECT_EQ(std::count(entered.begin(), entered.end(),
                       "DrawImage(gui-menubuttonmasksmall.plx, 187, 347, 1, 1, #FFFFFFFF)"),
            0);
}

}  // namespace
