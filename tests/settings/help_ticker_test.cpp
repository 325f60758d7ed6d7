// The help ticker's positions, restarts and resets.
#include "settings/help_ticker.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Follows the ticker's position from one Step to the next. Step gives the x to draw the text at
// and then moves it one pixel left, going back to 248 once the text has run out on the left; with
// no text it gives nothing. SetText changes the text but keeps the position, while Reset clears
// both. This helper collects the positions, with 9999 for a step without one.
std::vector<int> Steps(HelpTicker& ticker, int count) {
  std::vector<int> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(ticker.Step().value_or(9999));
  return drawn;
}

TEST(HelpTicker, AWideTextRunsFromTheRightEdgeToMinusItsWidthAndStartsAgain) {
  HelpTicker ticker;
  ticker.Reset();
  ticker.SetText("wide", 300);
  // From 248 down to -299 is 548 drawings; the 549th shows the restart.
  const std::vector<int> drawn = Steps(ticker, 549);
  EXPECT_EQ(drawn.front(), 248);
  EXPECT_EQ(drawn[1], 247);
  EXPECT_EQ(drawn[547], -299);  // the last drawing, 1 - width
  EXPECT_EQ(drawn[548], 248);
  for (size_t i = 1; i < 548; ++i) ASSERT_EQ(drawn[i], drawn[i - 1] - 1) << "step " << i;
}

TEST(HelpTicker, AnEmptyTickerOnlyFillsAndDoesNotMove) {
  HelpTicker ticker;
  ticker.Reset();
  EXPECT_FALSE(ticker.Step().has_value());
  EXPECT_EQ(ticker.TickerX, 248);
}

TEST(HelpTicker, ANewTextGoesOnFromThePositionTheOldOneReached) {
  HelpTicker ticker;
  ticker.Reset();
  ticker.SetText("sounds", 900);
  Steps(ticker, 100);
  ticker.SetText("music", 600);
  // 248 - 100 = 148: the hundred steps of the old text still count.
  EXPECT_EQ(ticker.Step(), 148);
  EXPECT_EQ(ticker.HelpText, "music");
}

TEST(HelpTicker, ANewTextAlreadyPastItsWidthShowsOnceAndRestartsAtTheRightEdge) {
  HelpTicker ticker;
  ticker.Reset();
  ticker.SetText("long", 500);
  Steps(ticker, 400);  // now at -152
  ticker.SetText("short", 100);
  // The end is checked after the drawing, so a place far beyond the short text's last one, -99, is
  // still used once.
  EXPECT_EQ(ticker.Step(), -152);
  EXPECT_EQ(ticker.Step(), 248);
}

TEST(HelpTicker, AResetEmptiesTheTextAndPutsItBackAtTheRightEdge) {
  HelpTicker ticker;
  EXPECT_EQ(ticker.TickerX, 0);  // before the first reset
  ticker.SetText("text", 50);
  Steps(ticker, 10);
  ticker.Reset();
  EXPECT_EQ(ticker.TickerX, 248);
  EXPECT_EQ(ticker.HelpTextWidth, 0);
  EXPECT_TRUE(ticker.HelpText.empty());
}

TEST(HelpTicker, EveryControlHasItsOwnText) {
  std::set<std::string> texts;
  for (int c = 0; c <= static_cast<int>(HelpControl::LogoAtStart); ++c) {
    texts.insert(HelpTextOf(static_cast<HelpControl>(c)));
  }
  // The set drops repeated texts, so two controls sharing one would make it smaller.
  EXPECT_EQ(texts.size(), 17u);
  EXPECT_EQ(HelpTextOf(HelpControl::MusicVolumeValue), "This is current music volume setting");
  EXPECT_EQ(HelpTextOf(HelpControl::QuickDeath),
            "This option enables F12 key as a \"quick death\" button. If you press F12 in the game, it will "
            "terminate immediately.");
}

}  // namespace
