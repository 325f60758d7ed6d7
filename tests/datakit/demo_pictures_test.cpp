// The demo's pictures against what the play screen cuts from them and where it puts them: a sheet
// too small leaves a bar, an icon or a compass letter cut off, one too large spills over the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "datakit/demo_builder.h"
#include "rules/conditions.h"
#include "world/spell_record.h"
#include "world/view_area.h"

namespace {

using nlohmann::json;

struct Size {
  int width, height;
};

json DemoPictureEntries() {
  std::ifstream in(std::string(VELMORATH_SOURCE_DIR) + "/demo/pictures.json");
  EXPECT_TRUE(in);
  return json::parse(in);
}

std::map<std::string, Size> DemoPictureSizes() {
  std::map<std::string, Size> sizes;
  for (const json& e : DemoPictureEntries()) sizes[e.at("path")] = {e.at("width"), e.at("height")};
  return sizes;
}

// The longest bar MemberBarLength gives, for full health or mana.
constexpr int kLongestBar = 85;
constexpr int kConditionCodes = kConditionItemEffects + 1;
// The view's far corner: the game over picture at (231, 153) stays inside it.
constexpr int kViewRight = 608, kViewBottom = 419;

TEST(DemoPictures, HoldEveryCellThePlayScreenCutsAndFitWhereTheyAreDrawn) {
  struct Case {
    const char* path;
    Size least, most;
    const char* why;
  };
  const Case cases[] = {
      {"data/obr/gui/gui-lifebott.plx",
       {12, kLongestBar},
       {12, 200},
       "the health bar of a member in full health"},
      {"data/obr/gui/gui-manabott.plx",
       {12, kLongestBar},
       {12, 200},
       "the mana bar of a member with full mana"},
      {"data/obr/other/icons.plx",
       {16 * kConditionCodes, 16},
       {16 * kConditionCodes, 16},
       "an icon per condition"},
      {"data/obr/gui/gui-compas.plx", {4 * 33, 25}, {4 * 33, 25}, "a cell of 33 by 25 per facing"},
      {"data/obr/magic/icons.plx", {kSpellCount * 34, 34}, {kSpellCount * 34, 34}, "an icon per spell"},
      {"data/obr/gui/gui-gameover.plx",
       {457 - 231, 279 - 153},
       {kViewRight - 231, kViewBottom - 153},
       "around its two buttons and inside the view"},
      {"data/obr/gui/gui-dialogbox.plx",
       {614 - 89, 557 - 431},
       {800 - 89, 600 - 431},
       "under the four answers"},
  };
  const std::map<std::string, Size> sizes = DemoPictureSizes();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + ": " + c.why);
    ASSERT_EQ(sizes.count(c.path), 1u);
    const Size s = sizes.at(c.path);
    EXPECT_GE(s.width, c.least.width);
    EXPECT_GE(s.height, c.least.height);
    EXPECT_LE(s.width, c.most.width);
    EXPECT_LE(s.height, c.most.height);
  }
}

// A button's caption is a strip of 99 by 20 pixels cut from the caption sheet, one row of it per
// caption, and laid over the button's face from its left edge: a caption lit to the strip's edges
// runs into the face's frame.
TEST(DemoPictures, EveryButtonCaptionKeepsAMarginWithinItsButton) {
  constexpr int kStripWidth = 99, kRowHeight = 20, kMargin = 3;
  const json entries = DemoPictureEntries();
  const auto entry = std::find_if(entries.begin(), entries.end(), [](const json& e) {
    return e.at("path") == "data/obr/gui/gui-buttontext.plx";
  });
  ASSERT_NE(entry, entries.end());
  const datakit::Picture sheet = datakit::DrawPictureEntry(*entry, entries);
  int captions = 0;
  for (int row = 0; row + kRowHeight <= sheet.Height(); row += kRowHeight) {
    int left = kStripWidth, right = -1;
    for (int y = row; y < row + kRowHeight; ++y) {
      for (int x = 0; x < kStripWidth; ++x) {
        if ((sheet.At(x, y) & 0xFFFFFFu) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (right < 0) continue;
    ++captions;
    EXPECT_GE(left, kMargin) << "the caption of row " << row;
    EXPECT_LT(right, kStripWidth - kMargin) << "the caption of row " << row;
  }
  EXPECT_EQ(captions, 13) << "from Credits to Steal";
}

// The book page is drawn at the view's corner, and the game lays the mask over an unknown spell's
// place and the readied border round a known one: what a known spell's place shows is the page,
// which must be that spell's icon cell, the page's own pixels showing through the cell's key colour.
TEST(DemoPictures, TheBookPageShowsEachSpellsIconCellAtItsPlace) {
  constexpr int kIconCell = 34;
  constexpr uint32_t kIconKey = 0xFFFF00FFu;
  struct Case {
    const char* spell;
    int number;
    int screenX, screenY;  // the place the game's table of spells gives it
  };
  const Case cases[] = {
      {"Healing touch", 0, 227, 50}, {"Fireball", 8, 413, 380}, {"Haste", 12, 288, 187},
      {"Negate", 17, 267, 381},      {"Storm", 23, 342, 277},
  };
  const json entries = DemoPictureEntries();
  const auto entryOf = [&](const char* path) {
    const auto e =
        std::find_if(entries.begin(), entries.end(), [&](const json& j) { return j.at("path") == path; });
    EXPECT_NE(e, entries.end()) << path;
    return e == entries.end() ? json::object() : *e;
  };
  json magic = entryOf("data/obr/gui/gui-magic.plx");
  const datakit::Picture page = datakit::DrawPictureEntry(magic, entries);
  magic.erase("stamps");
  const datakit::Picture unstamped = datakit::DrawPictureEntry(magic, entries);
  const datakit::Picture icons = datakit::DrawPictureEntry(entryOf("data/obr/magic/icons.plx"), entries);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    const int x = c.screenX - kViewArea.X, y = c.screenY - kViewArea.Y;
    int keyed = 0;
    for (int dy = 0; dy < kIconCell; ++dy) {
      for (int dx = 0; dx < kIconCell; ++dx) {
        const uint32_t icon = icons.At(kIconCell * c.number + dx, dy);
        keyed += icon == kIconKey ? 1 : 0;
        const uint32_t expected = icon == kIconKey ? unstamped.At(x + dx, y + dy) : icon;
        ASSERT_EQ(page.At(x + dx, y + dy), expected) << "at (" << dx << ", " << dy << ") of the cell";
      }
    }
    EXPECT_GT(keyed, 0) << "the cell's margin shows the page";
    EXPECT_LT(keyed, kIconCell * kIconCell) << "the cell holds an icon";
  }
}

}  // namespace
