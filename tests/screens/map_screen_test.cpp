// The map screen: which cells the plan shows, the level's colours, the arrows, the dust and the
// back button.
#include <cmath>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "screens/map_screen.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/level_kinds.h"
#include "world/level_model.h"
#include "world/requests.h"

namespace {

using Lines = std::vector<std::string>;

class MapScreenTest : public ScreensTest {
 protected:
  static constexpr int16_t kCell = 43;  // column 3, row 1: map corner (45, 15)

  MapScreenTest() {
    InitMapCells();
    g.data.MapColourRed = g.data.MapColourGreen = g.data.MapColourBlue = 255;
    g.screens.AutomapOffsetX = 100;
    g.screens.AutomapOffsetY = 200;
    // The party stands far off on an unexplored cell facing west.
    g.engine.PartyCell = 1599;
    g.engine.PartyFacing = 3;
    // sin(t) = 0.5: the arrows pulse at 50.
    fake.clock.SetSecondsSinceMidnight(static_cast<float>(M_PI / 6));
    fake.graphics.Clear();
  }
  static MapCell& At(int16_t cell) { return g.shell.MapCells[cell]; }
  // The plan's calls without the party's arrow, which ends every plan.
  Lines PlanDraws() {
    DrawAutomap();
    Lines lines = Draws();
    lines.pop_back();
    return lines;
  }
};

constexpr const char* kTile = "DrawImageCell(marksg.plx, 142, 212, 1, 1, 0, 0, 20, 20, #C8FFFFFF)";

TEST_F(MapScreenTest, OnlyExistingCellsThatWereSeenOrRevealedAreDrawn) {
  struct Case {
    const char* name;
    int16_t exists, explored;
    int32_t reveal;
    bool drawn;
  };
  const std::vector<Case> cases = {
      {"explored", -1, -1, -1, true},
      {"unexplored", -1, 0, -1, false},
      {"unexplored while the map is revealed", -1, 0, 0, true},
      {"explored but not part of the level", 0, -1, 3000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    At(kCell).Exists = c.exists;
    At(kCell).Explored = c.explored;
    g.party.MapRevealTime = c.reveal;
    EXPECT_EQ(PlanDraws(), c.drawn ? Lines{kTile} : Lines{});
  }
}

TEST_F(MapScreenTest, WallsAreHalfTheLevelColourAndOpaqueSidesLighterAndTranslucent) {
  At(kCell).Exists = At(kCell).Explored = -1;
  for (int16_t side = 0; side < 4; ++side) At(kCell).Sides[side].Wall = -1;
  At(kCell).Sides[2].Kind = kSideOpaque;
  EXPECT_EQ(PlanDraws(), (Lines{
                             kTile,
                             "DrawImage(gui-dot.plx, 145, 214, 15, 2, #FF808080)",
                             "DrawImage(gui-dot.plx, 145, 230, 15, 2, #FF808080)",
                             "DrawImage(gui-dot.plx, 160, 215, 2, 15, #FF808080)",
                             "DrawImage(gui-dot.plx, 144, 215, 2, 15, #FF808080)",
                             "DrawImage(gui-dot.plx, 160, 215, 2, 15, #B4A5A5A5)",
                         }));
}

TEST_F(MapScreenTest, SymbolsComeAfterWallsAndSideMarksAfterSymbols) {
  At(kCell).Exists = At(kCell).Explored = -1;
  At(kCell).Kind = kCellPit;
  At(kCell).Sides[1].Kind = kSideAlcove;
  EXPECT_EQ(PlanDraws(), (Lines{
                             kTile,
                             "DrawImageCell(marksg.plx, 142, 212, 1, 1, 100, 0, 20, 20, #FFFFFFFF)",
                             "DrawImageCell(marksg.plx, 142, 234, 1, -1, 20, 0, 20, 20, #FFFFFFFF)",
                         }));
}

TEST_F(MapScreenTest, MonstersShowOnlyWhileSensed) {
  At(kCell).Exists = At(kCell).Explored = -1;
  ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
  g.level.Monsters[0].Facing = 0;
  At(kCell).MonsterIndex = 0;
  EXPECT_EQ(PlanDraws(), Lines{kTile});
  g.party.MonsterSenseTime = 0;
  EXPECT_EQ(PlanDraws(),
            (Lines{kTile, "DrawImageCell(marksg.plx, 142, 212, 1, 1, 180, 0, 20, 20, #FF000032)"}));
}

// The map picture and the frame cover the plan beyond the map's window (133, 61) to (581, 379);
// a cell's drawing covers pixels from 3 before its corner to 18 after it. A cell whose drawing
// reaches into the window by a single pixel is drawn whole; one that stops at the window's edge
// draws nothing.
TEST_F(MapScreenTest, CellsWhollyUnderTheMapPictureAreSkippedAndTheRestDrawnWhole) {
  At(kCell).Exists = At(kCell).Explored = -1;
  for (int16_t side = 0; side < 4; ++side) At(kCell).Sides[side].Wall = -1;
  At(kCell).Sides[2].Kind = kSideAlcove;
  struct Case {
    const char* name;
    int16_t x, y;  // the cell's corner on screen
    bool drawn;
  };
  const Case cases[] = {
      {"left of the window", 114, 200, false},
      {"reaching one pixel in from the left", 115, 200, true},
      {"right of the window", 584, 200, false},
      {"reaching one pixel in from the right", 583, 200, true},
      {"above the window", 300, 42, false},
      {"reaching one pixel in from above", 300, 43, true},
      {"below the window", 300, 382, false},
      {"reaching one pixel in from below", 300, 381, true},
      {"off the frame altogether", -400, 900, false},
      {"in the middle", 349, 212, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.screens.AutomapOffsetX = static_cast<int16_t>(c.x - 45);
    g.screens.AutomapOffsetY = static_cast<int16_t>(c.y - 15);
    // Tile, four walls and the side mark.
    EXPECT_EQ(PlanDraws().size(), c.drawn ? 6u : 0u);
  }
}

TEST_F(MapScreenTest, PartyArrowPointsTheWayThePartyFacesOnAnyCell) {
  const int16_t party = 41;  // corner (15, 15): on screen (115, 215)
  g.engine.PartyCell = party;
  const Lines arrows = {
      "DrawImageCell(marksg.plx, 112, 212, 1, 1, 180, 0, 20, 20, #FF320000)",
      "DrawImageCell(marksg.plx, 112, 234, 1, -1, 180, 0, 20, 20, #FF320000)",
      "DrawImageCellRotated(marksg.plx, 114, 212, 1, 1, 180, 0, 20, 20, 10, 10, -1.57, #FF320000)",
      "DrawImageCellRotated(marksg.plx, 112, 213, 1, 1, 180, 0, 20, 20, 10, 10, 1.57, #FF320000)",
  };
  for (int16_t facing = 0; facing < 4; ++facing) {
    g.engine.PartyFacing = facing;
    DrawAutomap();
    EXPECT_EQ(Draws(), Lines{arrows[facing]}) << "facing " << facing;
  }
  g.engine.PartyFacing = 4;
  DrawAutomap();
  EXPECT_EQ(Draws(), Lines{});
}

TEST_F(MapScreenTest, DustTwinklesWarmYellowByItsPhase) {
  fake.clock.SetSecondsSinceMidnight(0);
  g.screens.GlowDots = {{140, static_cast<float>(M_PI / 2), 70}, {500, 0, 300}};
  DrawMapOverlayDot();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(gui-dot.plx, 140, 70, 1, 1, #FFFFD278)",
                            "DrawImage(gui-dot.plx, 500, 300, 1, 1, #FF000000)"}));
}

TEST_F(MapScreenTest, BackButtonNamesItselfAndReturnsToPlay) {
  g.data.StringTable.assign(40, "");
  g.data.StringTable[26] = "Back";
  g.screens.ButtonHover[kButtonMapClose] = -1;
  DrawMapButtons();
  EXPECT_EQ(g.covers.NoticeText, "Back ");
  const Lines draws = Draws();
  ASSERT_FALSE(draws.empty());
  // At rest (the glow just risen to 10) the caption is yellow going cyan, at full size.
  EXPECT_EQ(draws.back(), "DrawImageCell(gui-buttontext.plx, 306, 390, 1, 1, 0, 20, 99, 20, #FFF5FF0A)");

  g.shell.GameMode = kModeMap;
  g.shell.TimeFrozenSince = fake.clock.GetTickCount();
  g.screens.GlowDots.resize(50);
  ExecuteMenuCommand(kButtonMapClose);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_TRUE(g.screens.GlowDots.empty());
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
}

}  // namespace
