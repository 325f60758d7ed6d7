// The party creation screens: the candidate's sheet, the buttons of the two modes and the portraits
// of the members chosen so far.
#include <algorithm>
#include <string>
#include <vector>

#include "screens/party_creation_screens.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"

namespace {

using Lines = std::vector<std::string>;

// Runs the creation screens' drawing functions on the fixture's recording graphics and checks the
// calls they leave: picture, place, size and colour. The constructor starts from the leader mode,
// an empty party and numbered strings, so a test sets only the mode, hover flag or member it is
// about, and must do so before it draws. Draws() turns the recorded calls into text lines, which
// Has and Starting search where the order does not matter. DescriptionGlyphs reads the raw calls
// instead, because wrapping is checked by numbers.
class PartyCreationScreensTest : public ScreensTest {
 protected:
  PartyCreationScreensTest() {
    g.shell.GameMode = kModeCreateLeader;
    g.data.StringTable = std::vector<std::string>(20);
    // Each text carries its own index, so "text18" in the notice line proves that entry 18 was
    // looked up.
    for (size_t n = 0; n < g.data.StringTable.size(); ++n) g.data.StringTable[n] = "text" + std::to_string(n);
    for (PartyMember& m : g.party.Party) m.Face = -1;
  }

  static bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Order and duplicates are kept, so the size counts the layers drawn at one place. A prefix that
  // ends before the colour catches a layer in whatever colour it comes.
  static Lines Starting(const Lines& lines, const std::string& start) {
    Lines found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    return found;
  }
  // The x and y of each glyph of the font sheet drawn in the description's yellow, below the values.
  std::vector<std::pair<int64_t, int64_t>> DescriptionGlyphs() {
    std::vector<std::pair<int64_t, int64_t>> at;
    for (const RecordedCall& call : fake.graphics.Calls("DrawImageCell")) {
      // The colour alone is not enough: the values on rows 100 and 134 have the same yellow. Row
      // 160 is the description's first.
      if (call.file == "fontmap.plx" && call.args.back().Show() == "#FFFFFF64" && call.Int(2) >= 160) {
        at.emplace_back(call.Int(1), call.Int(2));
      }
    }
    return at;
  }
};

TEST_F(PartyCreationScreensTest, CompanionsCannotBeRerolled) {
  g.shell.GameMode = kModeCreateCompanions;
  // The pointer rests on the very button this mode withholds, the case in which a glow or a
  // tooltip could slip through.
  g.screens.ButtonHover[kButtonRollAgain] = -1;
  DrawNewCharacterButtons();
  DrawNewCharacterCaptions();
  const Lines draws = Draws();
  EXPECT_EQ(Starting(draws, "DrawImage(gui-menubuttonmasksmall.plx, 489, 266,"),
            Lines{"DrawImage(gui-menubuttonmasksmall.plx, 489, 266, 1, 1, #FFFFFFFF)"})
      << "the blank mask only, no glow";
  EXPECT_TRUE(Has(draws, "DrawImageCell(gui-buttontext.plx, 489, 273, 1, 1, 0, 200, 99, 20, #FF323232)"));
  // The grey caption must be the only one here; a brighter one drawn over it would make the count
  // 2.
  EXPECT_EQ(Starting(draws, "DrawImageCell(gui-buttontext.plx, 489, 273,").size(), 1u);
  EXPECT_EQ(g.covers.NoticeShown, 0) << "no tooltip for the missing button";
}

TEST_F(PartyCreationScreensTest, LeaderScreenHasAllThreeButtonsWithTooltips) {
  g.screens.ButtonHover[kButtonRollAgain] = -1;
  DrawNewCharacterButtons();
  DrawNewCharacterCaptions();
  const Lines draws = Draws();
  // The prefix stops after the column's x, so it takes in all three buttons: one layer each and
  // one more for the hovered one, 3 + 1 = 4.
  EXPECT_EQ(Starting(draws, "DrawImage(gui-menubuttonmasksmall.plx, 489,").size(), 4u)
      << "one hovered: two layers";
  EXPECT_TRUE(Has(draws, "DrawImageCell(gui-buttontext.plx, 489, 237, 1, 1, 0, 80, 99, 20, #FFFFFF00)"));
  // The hovered caption has the glow's colour, while the two others stay plain yellow.
  EXPECT_TRUE(Has(draws, "DrawImageCell(gui-buttontext.plx, 489, 273, 1, 1, 0, 200, 99, 20, #FFF5FF0A)"));
  EXPECT_TRUE(Has(draws, "DrawImageCell(gui-buttontext.plx, 489, 310, 1, 1, 0, 120, 99, 20, #FFFFFF00)"));
  EXPECT_EQ(g.covers.NoticeText, "text18 ");
}

TEST_F(PartyCreationScreensTest, SheetShowsTheCandidateInTheSlotsColours) {
  // A slot other than the first shows that the sheet follows ActiveMember.
  g.rules.ActiveMember = 2;
  PartyMember& m = g.party.Party[2];
  // The face picks two pictures: the portrait files count from one, so 5 gives face6.plx, and the
  // name strip has rows of 25 pixels, so 5 * 25 = 125.
  m.Face = 5;
  m.Strength = 14;
  m.Thievery = 3;
  fake.clock.SetSecondsSinceMidnight(0);
  DrawNewCharacterSheet();
  const Lines draws = Draws();
  EXPECT_EQ(Starting(draws, "DrawImage(gui-dot.plx"),
            (Lines{"DrawImage(gui-dot.plx, 490, 128, 12, 76, #2500C800)",
                   "DrawImage(gui-dot.plx, 574, 128, 12, 76, #2500C800)"}));
  EXPECT_TRUE(Has(draws, "DrawImage(face6.plx, 500, 120, 1, 1, #FFFFFFFF)"));
  // Face 5's row of the name strip, at (138 + sin 0, 58 + cos 0), alpha 100 and blue 255.
  EXPECT_TRUE(Has(draws, "DrawImageCellF(gui-newchnames.plx, 138, 59, 1, 1, 0, 125, 326, 25, #64FFFFFF)"));
}

TEST_F(PartyCreationScreensTest, LabelsInWhiteAndValuesInYellowAtTheirColumns) {
  g.party.Party[0].Face = 0;
  g.party.Party[0].Strength = 14;
  g.party.Party[0].Thievery = 3;
  DrawNewCharacterSheet();
  std::vector<std::string> firstGlyphs;
  for (const RecordedCall& call : fake.graphics.Calls("DrawImageCell")) {
    if (call.file != "fontmap.plx") continue;
    // Every glyph of the font goes in, not just the first of each text; the expected places pick
    // out the first ones.
    firstGlyphs.push_back(std::to_string(call.Int(1)) + "," + std::to_string(call.Int(2)) + " " +
                          call.args.back().Show());
  }
  // Two pairs of label and value: 132 with 232 on row 100, and 282 with 445 on row 134.
  for (const char* expected :
       {"132,100 #FFFFFFFF", "232,100 #FFFFFF64", "282,134 #FFFFFFFF", "445,134 #FFFFFF64"}) {
    EXPECT_TRUE(Has(firstGlyphs, expected)) << expected;
  }
}

TEST_F(PartyCreationScreensTest, DescriptionWrapsWholeWordsPastTheRightEdge) {
  g.party.Party[0].Face = 0;
  // Glyphs: 8 pixels for capitals, 6 for small letters. A 40-letter word is 240 pixels: the first
  // fits from 147 to 387, the second would end past 473 and starts the next line.
  const std::string word(40, 'a');
  g.story.CharacterDescription = "AB " + word + " " + word + " ";
  DrawNewCharacterSheet();
  const auto glyphs = DescriptionGlyphs();
  // Blanks leave no glyph, so 2 + 40 + 40 = 82; the long words start at indexes 2 and 42.
  ASSERT_EQ(glyphs.size(), 82u);
  EXPECT_EQ(glyphs[0], std::make_pair(int64_t{127}, int64_t{160}));
  EXPECT_EQ(glyphs[2], std::make_pair(int64_t{127 + 16 + 4}, int64_t{160})) << "a blank is 4 pixels";
  EXPECT_EQ(glyphs[41], std::make_pair(int64_t{127 + 16 + 4 + 39 * 6}, int64_t{160}));
  // After the first word's end at 387 and a blank, the second would run from 391 to 631. It goes
  // back to the margin, 18 pixels lower.
  EXPECT_EQ(glyphs[42], std::make_pair(int64_t{127}, int64_t{178})) << "never split: the whole word moves";
}

TEST_F(PartyCreationScreensTest, PanelShowsTheChosenMembersGreenAndSkipsEmptySlots) {
  // Slots are 103 pixels apart and do not close up: slot 2 stays at 19 + 2 * 103 = 225 although
  // slot 1 is empty. Face 13 is the last portrait.
  g.party.Party[0].Face = 3;
  g.party.Party[2].Face = 13;
  DrawCreationPortraits();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(face4.plx, 704, 19, 1, 1, #FF64AA64)",
                            "DrawImage(face14.plx, 704, 225, 1, 1, #FF64AA64)"}));
}

TEST_F(PartyCreationScreensTest, AFaceOutsideThePortraitsDrawsNoPicture) {
  g.party.Party[1].Face = 14;  // the name strip's slot, not a portrait
  g.rules.ActiveMember = 1;
  // Both functions draw before the calls are read, so the checks below cover the panel and the
  // sheet together.
  DrawCreationPortraits();
  DrawNewCharacterSheet();
  const Lines draws = Draws();
  EXPECT_TRUE(Starting(draws, "DrawImage(gui-newchnames").empty());
  EXPECT_TRUE(Starting(draws, "DrawImageCellF(gui-newchnames").empty());
  EXPECT_TRUE(Starting(draws, "DrawImage(face").empty());
}

}  // namespace
