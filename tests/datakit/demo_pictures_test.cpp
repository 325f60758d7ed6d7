// The demo's pictures against what the play screen cuts from them and where it puts them: a sheet
// too small leaves a bar, an icon or a compass letter cut off, one too large spills over the panel.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "rules/conditions.h"
#include "world/spell_record.h"

namespace {

using nlohmann::json;

struct Size {
  int width, height;
};

std::map<std::string, Size> DemoPictureSizes() {
  std::ifstream in(std::string(VELMORATH_SOURCE_DIR) + "/demo/pictures.json");
  EXPECT_TRUE(in);
  std::map<std::string, Size> sizes;
  for (const json& e : json::parse(in)) sizes[e.at("path")] = {e.at("width"), e.at("height")};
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

}  // namespace
