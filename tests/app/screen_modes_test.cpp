// The table of screen modes: a row for every mode, found by its own value, and none for the rest;
// and the screens' button tables it collects, which start-up turns into ButtonRects.
#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_modes.h"
#include "screens/cursor_and_message_box.h"
#include "screens/frame_buttons.h"
#include "screens/inventory_screen.h"
#include "screens/magic_screen.h"
#include "world/game_modes.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

TEST(ScreenModesTest, EveryModeFindsItsOwnRowThatDrawsItsScreen) {
  for (int16_t mode = kFirstMode; mode <= kLastMode; ++mode) {
    const ScreenMode* screen = ScreenModeOf(mode);
    ASSERT_NE(screen, nullptr) << mode;
    EXPECT_EQ(screen->mode, mode) << "rows out of order";
    EXPECT_NE(screen->frame, nullptr) << mode;
  }
  EXPECT_EQ(ScreenModeOf(kFirstMode - 1), nullptr);
  EXPECT_EQ(ScreenModeOf(kLastMode + 1), nullptr);
}

// Each distinct button table of the screens, once (two modes may share a screen's table).
std::vector<ButtonTable> ButtonTables() {
  std::vector<ButtonTable> tables;
  std::set<const ScreenButton*> seen;
  for (int16_t mode = kFirstMode; mode <= kLastMode; ++mode) {
    const ButtonTable t = ScreenModeOf(mode)->buttons;
    if (!t.empty() && seen.insert(t.data()).second) tables.push_back(t);
  }
  return tables;
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Within Margin pixels of the rectangle.
bool Near(FramePoint p, const RECT& r, int margin) {
  return r.left - margin <= p.x && p.x < r.right + margin && r.top - margin <= p.y && p.y < r.bottom + margin;
}

class ScreenButtonsTest : public ::testing::Test {
 protected:
  ScreenButtonsTest() {
    g = World{};
    SetScreenButtonRects();
  }
};

// A press runs the command of the one screen owning the id, and the press animation steps the
// table's rows in the order of their ids.
TEST_F(ScreenButtonsTest, EveryButtonIdBelongsToOneTableInTheOrderOfTheIds) {
  std::map<int16_t, int> owners;
  for (const ButtonTable t : ButtonTables()) {
    for (size_t i = 0; i < t.size(); ++i) {
      ++owners[t[i].id];
      if (i > 0) {
        EXPECT_EQ(t[i].id, t[i - 1].id + 1) << "ids follow one another";
      }
    }
  }
  for (int16_t id = 0; id < kButtonCount; ++id) EXPECT_EQ(owners[id], 1) << "button " << id;
  EXPECT_EQ(owners.size(), static_cast<size_t>(kButtonCount));
}

TEST_F(ScreenButtonsTest, GlowSlotsFitTheGlowArraysAndDifferWithinAScreen) {
  for (const ButtonTable t : ButtonTables()) {
    std::set<int16_t> slots;
    for (const ScreenButton& b : t) {
      EXPECT_GE(b.glow, 0) << b.id;
      EXPECT_LT(static_cast<size_t>(b.glow), g.screens.ButtonHoverGlow.size()) << b.id;
      EXPECT_TRUE(slots.insert(b.glow).second) << "button " << b.id << " shares its glow slot";
    }
  }
}

TEST_F(ScreenButtonsTest, StartUpPutsEveryRowsRectangleUnderItsId) {
  for (const ButtonTable t : ButtonTables()) {
    for (const ScreenButton& b : t) {
      const RECT& r = g.shell.ButtonRects[static_cast<size_t>(b.id)];
      EXPECT_EQ(r.left, b.hit.left) << b.id;
      EXPECT_EQ(r.top, b.hit.top) << b.id;
      EXPECT_EQ(r.right, b.hit.right) << b.id;
      EXPECT_EQ(r.bottom, b.hit.bottom) << b.id;
      EXPECT_GT(r.right, r.left) << b.id;
      EXPECT_GT(r.bottom, r.top) << b.id;
    }
  }
}

// A row whose rectangle was moved without its face or caption (or the other way) shows the button
// where the pointer cannot find it.
TEST_F(ScreenButtonsTest, FaceAndCaptionSitOnTheHitRectangle) {
  std::vector<ButtonTable> tables = ButtonTables();
  tables.emplace_back(kSpellBookEntryButtons);
  tables.emplace_back(kSkillPlusButtons);
  for (const ButtonTable t : tables) {
    for (const ScreenButton& b : t) {
      EXPECT_TRUE(Near(b.at, b.hit, 6)) << "face of button " << b.id;
      if (b.captionRow >= 0 || b.caption.x != 0) {
        EXPECT_TRUE(Near(b.caption, b.hit, 6)) << "caption of " << b.id;
      }
    }
  }
}

TEST_F(ScreenButtonsTest, StartUpPutsTheFramesAndTheBooksRowsUnderTheirIds) {
  for (const auto& [table, rects] :
       {std::pair{ButtonTable(kMoveArrowButtons), std::span<const RECT>(g.shell.MoveArrowRects)},
        std::pair{ButtonTable(kSideTabButtons), std::span<const RECT>(g.shell.SideTabRects)},
        std::pair{ButtonTable(kSpellBookEntryButtons), std::span<const RECT>(g.shell.SpellScreenRects)},
        std::pair{ButtonTable(kSkillPlusButtons), std::span<const RECT>(g.shell.SmallButtonRects)}}) {
    for (const ScreenButton& b : table) {
      const RECT& r = rects[static_cast<size_t>(b.id)];
      EXPECT_EQ(r.left, b.hit.left) << b.id;
      EXPECT_EQ(r.bottom, b.hit.bottom) << b.id;
    }
  }
  const RECT& none = g.shell.MoveArrowRects[6];
  EXPECT_EQ(none.right - none.left, 0) << "six movement arrows: the seventh entry holds no point";
  // The book draws entry n from row n: runes 56 by 39, spell icons 35 by 35, spell n at entry n + 4.
  for (size_t entry = 0; entry < kSpellBookEntryButtons.size(); ++entry) {
    const ScreenButton& b = kSpellBookEntryButtons[entry];
    EXPECT_EQ(b.id, static_cast<int16_t>(entry));
    const RECT& r = g.shell.SpellScreenRects[entry];
    EXPECT_EQ(r.right - r.left, entry < 4 ? 56 : 35) << entry;
    EXPECT_EQ(r.bottom - r.top, entry < 4 ? 39 : 35) << entry;
  }
  EXPECT_EQ(g.shell.SpellScreenRects[23 + 4].left, 342);
  EXPECT_EQ(g.shell.SpellScreenRects[23 + 4].bottom, 277 + 35);
  // The skills' plus buttons, 25 pixels square, step 27 pixels down in skill order.
  EXPECT_EQ(g.shell.SmallButtonRects[kSkillThievery].top, 231 + 2 * 27);
  EXPECT_EQ(g.shell.SmallButtonRects[kSkillThievery].bottom, 310);
}

// The demo's words for what each button does. A row that names another row's text (two tooltips
// swapped within a table, or a tooltip taken from another screen) shows the wrong words.
TEST_F(ScreenButtonsTest, EachRowsTooltipIsItsOwnText) {
  std::ifstream in(std::string(VELMORATH_SOURCE_DIR) + "/demo/strings.json");
  ASSERT_TRUE(in);
  const nlohmann::json texts = nlohmann::json::parse(in).at("texts");
  const std::map<int16_t, std::string> says = {
      {kButtonNewGame, "Begin a new journey"},
      {kButtonLoadList, "Load a saved journey"},
      {kButtonSaveList, "Save the journey in progress"},
      {kButtonIntroAgain, "Hear the tale that came before"},
      {kButtonQuit, "Leave the game"},
      {kButtonCredits, "Those who made this game"},
      {kButtonBackToGame, "Return to the journey"},
      {kButtonLoad, "Load the chosen journey"},
      {kButtonSave, "Save the journey under this title"},
      {kButtonSaveListBack, "Back to the main menu without loading or saving"},
      {kButtonCreditsBack, "Back to the main menu"},
      {kButtonNextCharacter, "Show the next character"},
      {kButtonRollAgain, "Roll the leader's strength, wisdom and dexterity again"},
      {kButtonAcceptCharacter, "Take this character into the party"},
      {kButtonGameOverMenu, "Back to the main menu"},
      {kButtonGameOverLoad, "Load a saved journey"},
      {kButtonMapClose, "Back to the game"},
      {kButtonMagicBook, "Open the book of magic"},
      {kButtonInventoryClose, "Back to the game"},
      {kButtonSteal, "Try to steal the chosen ware"},
      {kButtonTrade, "Buy or sell the chosen item"},
      {kButtonLeaveShop, "Leave the shop"},
      {kButtonMagicBookBack, "Back to the inventory"},
      {kButtonDiaryClose, "Close the diary"},
      {kButtonDiaryPageBack, "Previous entry"},
      {kButtonDiaryPageOn, "Next entry"},
  };
  const auto textOf = [&](int16_t n) { return texts.value(std::to_string(n), std::string("(none)")); };
  for (const ButtonTable t : ButtonTables()) {
    for (const ScreenButton& b : t) {
      const auto it = says.find(b.id);
      if (it == says.end()) {
        EXPECT_EQ(b.tooltip, -1) << "button " << b.id << " has no tooltip";
      } else {
        EXPECT_EQ(textOf(b.tooltip), it->second) << "button " << b.id;
      }
    }
  }
  const std::map<int16_t, std::string> tabs = {{kSideScreenDiary, "Diary"},
                                               {kSideScreenAutomap, "Map"},
                                               {kSideScreenRest, "Rest"},
                                               {kSideScreenMainMenu, "Menu"}};
  for (const ScreenButton& b : kSideTabButtons)
    EXPECT_EQ(textOf(b.tooltip), tabs.at(b.id)) << "side tab " << b.id;
}

TEST_F(ScreenButtonsTest, NoKeyStandsForTwoButtonsOfAScreen) {
  for (const ButtonTable t : ButtonTables()) {
    std::set<int16_t> keys;
    for (const ScreenButton& b : t) {
      for (int16_t key : b.keys) {
        if (key != 0) {
          EXPECT_TRUE(keys.insert(key).second) << "key " << key << " of button " << b.id;
        }
      }
    }
  }
}

// Buttons of one screen never overlap; a press still marks every id under it, so these
// cross-screen overlaps are what the screens must tolerate.
TEST_F(ScreenButtonsTest, ButtonsOverlapOnlyAcrossScreens) {
  for (const ButtonTable t : ButtonTables()) {
    for (size_t a = 0; a < t.size(); ++a) {
      for (size_t b = a + 1; b < t.size(); ++b) {
        EXPECT_FALSE(Overlap(t[a].hit, t[b].hit)) << t[a].id << " " << t[b].id;
      }
    }
  }
  const auto& rects = g.shell.ButtonRects;
  for (int other :
       {kButtonNextCharacter, kButtonRollAgain, kButtonGameOverMenu, kButtonGameOverLoad, kButtonSteal})
    EXPECT_TRUE(Overlap(rects[kButtonIntroAgain], rects[other]));
  for (int other : {kButtonLoad, kButtonSave, kButtonCreditsBack, kButtonMapClose, kButtonMagicBook,
                    kButtonBackpackBack, kButtonMagicBookBack, kButtonDiaryClose}) {
    EXPECT_TRUE(Overlap(rects[kButtonCredits], rects[other])) << other;
  }
}

TEST_F(ScreenButtonsTest, PointOnTheRightEdgeOfAMainMenuButtonHitsNone) {
  for (int id = 0; id <= 4; ++id) {
    const RECT& r = g.shell.ButtonRects[id];
    EXPECT_FALSE(PtInRect(r, {520, static_cast<int16_t>(r.top + 10)})) << id;
    EXPECT_TRUE(PtInRect(r, PointerPoint(519.4f, static_cast<float>(r.top))));
    // 519.5 rounds to the even 520, outside.
    EXPECT_FALSE(PtInRect(r, PointerPoint(519.5f, static_cast<float>(r.top)))) << id;
  }
}

TEST_F(ScreenButtonsTest, AnswerPlacesStepLeftFromTheRight) {
  // Answer place p lies at 646 - 132p, its glow one pixel right, on slot p + 6.
  for (int p = 1; p <= 4; ++p) {
    const ScreenButton& b = kAnswerButtons[static_cast<size_t>(p - 1)];
    EXPECT_EQ(b.id, kButtonFirstAnswer - 1 + p);
    EXPECT_EQ(b.hit.left, 646 - 132 * p);
    EXPECT_EQ(b.at.x, 647 - 132 * p);
    EXPECT_EQ(b.glow, p + 6);
  }
}

}  // namespace
