// The credits' scroll and fade, their restart, and the version text.
#include "screens/credits_text.h"

#include <cmath>
#include <string>
#include <vector>

#include "datakit/font_writer.h"
#include "screens_fixture.h"
#include "world/view_area.h"

namespace {

using Lines = std::vector<std::string>;

class CreditsTest : public ScreensTest {};

TEST_F(CreditsTest, LinesStartBelowTheBandAndFadeInAsTheyRise) {
  InitCredits();
  EXPECT_EQ(g.screens.CreditLines[0].Y, 350);
  EXPECT_EQ(g.screens.CreditLines[20].Y, 1051);
  for (const CreditLine& line : g.screens.CreditLines) EXPECT_FALSE(line.Text.empty());
  DrawCredits();
  const auto glyphs = fake.graphics.Calls("DrawImageCellF");
  ASSERT_FALSE(glyphs.empty());
  EXPECT_EQ(glyphs[0].Real(1), 230);
  EXPECT_EQ(glyphs[0].Real(2), 349.5f);
  // A title line at the band's bottom: alpha 1, half of it rounded to the even 0, blue.
  EXPECT_EQ(glyphs[0].args.back().Show(), "#010001FF");
  for (const RecordedCall& c : glyphs) EXPECT_EQ(c.Real(2), 349.5f);  // only line 0 is in the band
}

TEST_F(CreditsTest, BrightestHalfWayUpNamesWarmTitlesCool) {
  struct Case {
    uint8_t nameLine;
    const char* colour;
  };
  for (const Case& c : std::vector<Case>{{1, "#FFFFFF80"}, {0, "#FF80FFFF"}}) {
    g.screens.CreditLines[0] =
        CreditLine{300, static_cast<float>(350 - 95 * M_PI / 2 + 0.5), "A", c.nameLine};
    for (size_t i = 1; i < 21; ++i) g.screens.CreditLines[i] = CreditLine{0, 2000, "", 0};
    DrawCredits();
    const auto glyphs = fake.graphics.Calls("DrawImageCellF");
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].args.back().Show(), c.colour);
    fake.graphics.Clear();
  }
}

TEST_F(CreditsTest, ListStartsAgainWhenItsLastLineHasPassed) {
  InitCredits();
  int frames = 0;
  while (g.screens.CreditLines[20].Y > 35.5f) {
    DrawCredits();
    ++frames;
  }
  EXPECT_EQ(frames, 2031);
  DrawCredits();  // the frame in which line 20 reaches 35 resets every line
  EXPECT_EQ(g.screens.CreditLines[0].Y, 350);
  fake.graphics.Clear();
  DrawCredits();
  EXPECT_EQ(fake.graphics.Calls("DrawImageCellF")[0].Real(2), 349.5f);
}

// The lines' left edges are fixed, so only their texts can centre them: in the demo's font each
// line's middle must fall within a few pixels of the panel's.
TEST_F(CreditsTest, EveryLineStandsCentredOnThePanelInTheDemoFont) {
  const std::vector<datakit::FontGlyph> font = datakit::DrawFontSheet().glyphs;
  const float panelMiddle = kViewArea.X + kViewArea.Width / 2.0f;
  InitCredits();
  for (const CreditLine& line : g.screens.CreditLines) {
    float width = 0;
    for (const char c : line.Text) width += font[static_cast<unsigned char>(c) - 32].Width;
    EXPECT_NEAR(line.X + width / 2, panelMiddle, 3) << line.Text;
  }
}

TEST_F(CreditsTest, LeavingEmptiesTheTable) {
  InitCredits();
  ClearCredits();
  for (const CreditLine& line : g.screens.CreditLines) {
    EXPECT_TRUE(line.Text.empty());
    EXPECT_EQ(line.Y, 0);
  }
}

TEST_F(CreditsTest, VersionTextInTranslucentWhite) {
  DrawVersionText();
  std::string text;
  for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell")) {
    text += static_cast<char>(c.Int(5) / 10 + 32);
    EXPECT_EQ(c.args.back().Show(), "#9BFFFFFF");
  }
  EXPECT_EQ(text, "v1.6 Build 145");
  EXPECT_EQ(fake.graphics.Calls("DrawImageCell")[0].Int(1), 200);
  EXPECT_EQ(fake.graphics.Calls("DrawImageCell")[0].Int(2), 395);
}

}  // namespace
