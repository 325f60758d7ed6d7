// The diary: adding entries, paging, the page number and the wrapped text.
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "screens/diary_screen.h"
#include "screens_fixture.h"
#include "world/hotspot_rects.h"
#include "world/requests.h"

namespace {

using Lines = std::vector<std::string>;

// Fills the diary through its own entry function, turns its pages through the menu commands, and
// reads the result from the story state or from the digits and letters drawn. Entries are counted
// by their highest index, so the list, DiaryLinesUpper and DiaryShown must agree, with -1 standing
// for an empty diary. Page numbers on screen are one higher than the index.
class DiaryTest : public ScreensTest {
 protected:
  // The x of each digit drawn, with the digit: "3@346".
  Lines Digits() {
    // A digit is known by its cell's left edge in the number sheet, 9 pixels per cell, so 27 is a
    // 3. The record is cleared afterwards so that the next call sees new drawing alone.
    Lines digits;
    for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell")) {
      if (c.file == "numbers.plx")
        digits.push_back(std::to_string(c.Int(5) / 9) + "@" + std::to_string(c.Int(1)));
    }
    fake.graphics.Clear();
    return digits;
  }
};

// Two entries give a highest index of 1, and the shown page jumps to it.
TEST_F(DiaryTest, AddingAnEntryShowsItNextAndMakesTheButtonPulse) {
  AddDiaryEntry("First ");
  AddDiaryEntry("Second ");
  EXPECT_EQ(g.story.DiaryLinesUpper, 1);
  EXPECT_EQ(g.story.DiaryShown, 1);
  EXPECT_EQ(g.story.DiaryNewEntry, -1);
  EXPECT_EQ(g.story.DiaryLines, (Lines{"First ", "Second "}));
}

// Of 300 additions the first 255 stay, at indexes 0 to 254, and the other 45 change nothing.
TEST_F(DiaryTest, EntriesPastWhatASavedGameCanHoldAreRefused) {
  for (int i = 0; i < 300; ++i) AddDiaryEntry("line ");
  EXPECT_EQ(g.story.DiaryLinesUpper, 254);
  EXPECT_EQ(g.story.DiaryLines.size(), 255u);
}

// Sound is switched on so that a missing LoadSound call proves that the page did not move.
TEST_F(DiaryTest, PagingStaysWithinTheEntriesAndTicksOnlyWhenItMoves) {
  g.shell.SoundOn = -1;
  ExecuteMenuCommand(kButtonDiaryPageBack);
  ExecuteMenuCommand(kButtonDiaryPageOn);
  EXPECT_EQ(g.story.DiaryShown, -1);  // an empty diary does not page
  AddDiaryEntry("one ");
  ExecuteMenuCommand(kButtonDiaryPageOn);
  ExecuteMenuCommand(kButtonDiaryPageBack);
  EXPECT_EQ(g.story.DiaryShown, 0);
  EXPECT_TRUE(fake.audio.Calls("LoadSound").empty());
  // Three entries leave page index 2 shown. Going back moves to 1 and 0 and then stops, and going
  // on moves to 1: four commands, but three moves and three ticks.
  AddDiaryEntry("two ");
  AddDiaryEntry("three ");
  ExecuteMenuCommand(kButtonDiaryPageBack);
  ExecuteMenuCommand(kButtonDiaryPageBack);
  ExecuteMenuCommand(kButtonDiaryPageBack);
  EXPECT_EQ(g.story.DiaryShown, 0);
  ExecuteMenuCommand(kButtonDiaryPageOn);
  EXPECT_EQ(g.story.DiaryShown, 1);
  EXPECT_EQ(fake.audio.Calls("LoadSound").size(), 3u);
}

TEST_F(DiaryTest, PageNumberAndCountStartRightOfTheSlash) {
  DrawDiaryPageNumber();
  EXPECT_EQ(Digits(), (Lines{"0@346", "10@357", "0@366"}));  // an empty diary: 0 / 0 (the slash is cell 10)
  struct Case {
    int count;
    Lines count_digits;
  };
  // Digits of the count are listed last digit first, the order in which they are drawn, each 9
  // pixels left of the one before. The leading digit stands at 366 for one and two digits and at
  // 368 for three.
  const std::vector<Case> cases = {
      {9, {"9@366"}}, {10, {"0@375", "1@366"}}, {99, {"9@375", "9@366"}}, {100, {"0@386", "0@377", "1@368"}}};
  for (const Case& c : cases) {
    // Assigning changes the list alone. DiaryLinesUpper has to be brought along by the call that
    // follows, or the printed count would not match.
    g.story.DiaryLines.assign(static_cast<size_t>(c.count), "x ");
    ResizeUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, c.count);
    g.story.DiaryShown = 0;
    DrawDiaryPageNumber();
    Lines digits = Digits();
    EXPECT_EQ(digits[0], "1@346");
    EXPECT_EQ(digits[1], "10@357");
    digits.erase(digits.begin(), digits.begin() + 2);
    EXPECT_EQ(digits, c.count_digits) << c.count;
  }
}

TEST_F(DiaryTest, TextWrapsBeforeX580AndLosesAnUnfinishedLastWord) {
  // Words of 8-pixel capitals: "AB" ends at 151, the 52-letter word (416 pixels) at 571.
  const std::string longWord(52, 'W');
  AddDiaryEntry("AB " + longWord + " CD EF");
  DrawDiaryText();
  Lines places;
  for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell")) {
    places.push_back(std::to_string(c.Int(1)) + "," + std::to_string(c.Int(2)));
  }
  ASSERT_EQ(places.size(), 2u + 52u + 2u);  // "EF" has no blank after it
  EXPECT_EQ(places[0], "135,55");
  EXPECT_EQ(places[2], "155,55");   // after "AB" and a 4-pixel blank
  EXPECT_EQ(places[54], "135,73");  // "CD" from 575 would pass 580: next line
  EXPECT_EQ(fake.graphics.Calls("DrawImageCell")[0].args.back().Show(), "#FFFFFF64");
}

// With no entry the shown index is -1, which must not be used to look into the list.
TEST_F(DiaryTest, EmptyDiaryDrawsNoText) {
  DrawDiaryText();
  EXPECT_EQ(Draws(), Lines{});
}

}  // namespace
