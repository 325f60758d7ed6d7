// The notice line's priority, wrapping and the texts it is given; the skill hints and the position
// line.
#include <set>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "screens/notice_line.h"
#include "screens_fixture.h"
#include "world/missing_files.h"

namespace {

using Lines = std::vector<std::string>;

class NoticeLineTest : public ScreensTest {
 protected:
  NoticeLineTest() {
    g.data.StringTable.resize(60);
    for (size_t i = 0; i < g.data.StringTable.size(); ++i) g.data.StringTable[i] = "text" + std::to_string(i);
  }
  // The x and y of every glyph drawn.
  std::vector<std::pair<int64_t, int64_t>> GlyphPlaces() {
    std::vector<std::pair<int64_t, int64_t>> places;
    for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell"))
      places.emplace_back(c.Int(1), c.Int(2));
    fake.graphics.Clear();
    return places;
  }
};

TEST_F(NoticeLineTest, TimedNoticeKeepsTheLineFromHoverHints) {
  ViewCovers& s = g.covers;
  ShowNotice("Blocked", 11, 500);
  fake.clock.Advance(100);
  ShowNotice("tooltip", 22, 0);
  EXPECT_EQ(s.NoticeText, "Blocked ");
  EXPECT_EQ(s.NoticeColour, 11);
  fake.clock.Advance(400);
  RunFrame();  // the frame loop lets the timed notice go after its 500 ms
  EXPECT_EQ(s.NoticeShown, 0);
  EXPECT_EQ(s.NoticeText, "");
  ShowNotice("tooltip", 22, 0);
  EXPECT_EQ(s.NoticeText, "tooltip ");
  EXPECT_EQ(s.NoticeShown, -1);
  EXPECT_EQ(s.NoticeDuration, 0);
}

TEST_F(NoticeLineTest, TimedNoticeReplacesAnyAndCountsFromItsOwnStart) {
  ViewCovers& s = g.covers;
  ShowNotice("first", 1, 800);
  fake.clock.Advance(300);
  ShowNotice("second", 2, 400);
  EXPECT_EQ(s.NoticeText, "second ");
  EXPECT_EQ(s.NoticeStart, fake.clock.GetTickCount());
  EXPECT_EQ(s.NoticeDuration, 400);
}

TEST_F(NoticeLineTest, WordsAreSetFourPixelsApartFromTheLeftMargin) {
  ShowNotice("a B", 0x01020304, 0);
  DrawNotice();
  EXPECT_EQ(GlyphPlaces(), (std::vector<std::pair<int64_t, int64_t>>{{128, 533}, {128 + 6 + 4, 533}}));
}

TEST_F(NoticeLineTest, WordThatWouldPassTheLineGoesToTheNext) {
  // Words of five capitals are 40 pixels wide and 44 apart: seven fill 128 to 432, the eighth
  // would end past 433.
  std::string text;
  for (int i = 0; i < 16; ++i) text += "ABCDE ";
  ShowNotice(text, 0, 0);
  DrawNotice();
  const auto places = GlyphPlaces();
  ASSERT_EQ(places.size(), 80u);
  EXPECT_EQ(places[30], std::make_pair(int64_t{392}, int64_t{533}));  // the seventh word
  EXPECT_EQ(places[35], std::make_pair(int64_t{128}, int64_t{551}));  // the eighth starts a line
  EXPECT_EQ(places[70], std::make_pair(int64_t{128}, int64_t{569}));
}

TEST_F(NoticeLineTest, WordWiderThanTheLineIsDrawnWholeFromTheMargin) {
  const std::string longWord(50, 'W');  // 400 pixels, past the 32 glyphs of a word
  ShowNotice("ab " + longWord + " c", 0, 0);
  DrawNotice();
  const auto places = GlyphPlaces();
  ASSERT_EQ(places.size(), 2u + 50u + 1u);
  EXPECT_EQ(places[2], std::make_pair(int64_t{128}, int64_t{551}));
  EXPECT_EQ(places[51], std::make_pair(int64_t{128 + 49 * 8}, int64_t{551}));
  EXPECT_EQ(places[52], std::make_pair(int64_t{128}, int64_t{569}));
}

// The count of lines is the one the drawing reaches: the rows its glyphs land on.
TEST_F(NoticeLineTest, LineCountIsTheNumberOfRowsTheNoticeIsDrawnOn) {
  std::string sevenWords, eightWords;
  for (int i = 0; i < 7; ++i) sevenWords += "ABCDE ";
  eightWords = sevenWords + "ABCDE";
  const std::string wide(50, 'W');
  const struct {
    std::string text;
    int16_t lines;
  } cases[] = {{"", 0},
               {"   ", 0},
               {"a B", 1},
               {sevenWords, 1},
               {eightWords, 2},
               {"ab " + wide, 2},
               {"ab " + wide + " c", 3},
               {sevenWords + sevenWords + sevenWords + "Z", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NoticeLineCount(c.text), c.lines);
    ShowNotice(c.text, 0, 0);
    DrawNotice();
    std::set<int64_t> rows;
    for (const auto& place : GlyphPlaces()) rows.insert(place.second);
    EXPECT_EQ(rows.size(), static_cast<size_t>(c.lines));
    g.covers.NoticeDuration = 0;
  }
}

TEST_F(NoticeLineTest, EmptyNoticeDrawsNothingButStaysShown) {
  ShowNotice("", 0, 300);
  DrawNotice();
  EXPECT_TRUE(Draws().empty());
  EXPECT_EQ(g.covers.NoticeShown, -1);
}

struct HintCase {
  int16_t kind;
  int16_t face;
  std::string text;  // empty: no hint
  int32_t colour;
};

class SkillHintTest : public NoticeLineTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SkillHintTest, UntimedHintInTheSkillsColour) {
  const HintCase& c = GetParam();
  g.rules.ActiveMember = 2;
  g.party.Party[2].Face = c.face;
  ShowSkillPointHint(c.kind);
  if (c.text.empty()) {
    EXPECT_EQ(g.covers.NoticeShown, 0);
    return;
  }
  EXPECT_EQ(g.covers.NoticeText, c.text + " ");
  EXPECT_EQ(static_cast<uint32_t>(g.covers.NoticeColour), static_cast<uint32_t>(c.colour));
  EXPECT_EQ(g.covers.NoticeDuration, 0);
}

INSTANTIATE_TEST_SUITE_P(Hints, SkillHintTest,
                         ::testing::Values(HintCase{0, 4, "text39", int32_t(0xFFFF6464)},
                                           HintCase{1, 3, "text40", int32_t(0xFF6464FF)},
                                           HintCase{1, 4, "", 0},
                                           HintCase{2, 4, "text41", int32_t(0xFF64FF64)},
                                           HintCase{2, 8, "", 0}));

// The hint comes through the one string-table lookup, which notes a text the data lacks.
TEST_F(NoticeLineTest, AHintWhoseTextIsMissingIsNotedAsMissing) {
  ForgetMissing();
  g.data.StringTable.resize(40);  // text 39 (combat) is there, 40 (magic) and 41 are not
  g.party.Party[0].Face = 3;
  ShowSkillPointHint(1);
  EXPECT_EQ(MissingSoFar(), std::set<std::string>{"text 40"});
}

TEST_F(NoticeLineTest, PositionLineNamesLevelCellFacingAndTheHeldItem) {
  g.data.MapTitle = "Cellar";
  g.engine.PartyCell = 41;
  g.shell.MapCells[41].X = 15;
  g.shell.MapCells[41].Y = 15;
  g.engine.PartyFacing = 2;
  g.rules.HandHoldsItem = 0;
  g.rules.HandItem = g.shell.GuiImages[kGuiCursor1];
  const std::string place = "Cellar    sec: 41 (15,15)    dest: 2 ";

  auto drawnText = [&] {
    std::string text;
    for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell")) {
      text += static_cast<char>(c.Int(5) / 10 + 32);  // the glyph's column on the fixture's font
      EXPECT_EQ(c.Int(9), int64_t{0x50FFFFFF});
    }
    fake.graphics.Clear();
    return text;
  };
  DrawDebugLine();
  EXPECT_EQ(drawnText(), place);

  g.data.Items.resize(8);
  g.data.Items[7].Name = "Club";
  g.rules.HandHoldsItem = -1;
  g.rules.HandItem = 7;
  DrawDebugLine();
  EXPECT_EQ(drawnText(), place + "   item: 7 (Club) ");
}

}  // namespace
