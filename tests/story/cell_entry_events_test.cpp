// The cell-entry events: the reaction patterns, the order rows are tested in, and arrivals by a step.
#include "story/cell_entry_events.h"
#include "core/upper_list.h"
#include "engine/projectiles.h"
#include "story/level_story_fixture.h"
#include "story/party_movement.h"
#include "world/level_kinds.h"

namespace {

class CellEntryTest : public LevelStoryTest {
 protected:
  static void Arrive(const std::string& level, int16_t cell, int16_t facing = 0) {
    Level(level);
    PlaceParty(cell, facing);
    RunCellEntryEvents();
  }
  static void Monsters(int count) {
    g.level.Monsters.assign(count, MonsterInstance{});
    for (MonsterInstance& m : g.level.Monsters) m.FrightenedTime = -1;
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, count);
  }
  static void OpenCells(std::initializer_list<int16_t> cells) {
    for (int16_t c : cells) At(c).Exists = -1;
  }
};

TEST_F(CellEntryTest, AOnceTextShowsOnTheFirstArrivalOnly) {
  Arrive("mapa5", 732);
  EXPECT_EQ(Notice(), "text 162 ");
  EXPECT_EQ(g.covers.NoticeDuration, 2500);
  EXPECT_EQ(g.covers.NoticeColour, 1000);
  g.covers.NoticeText.clear();
  Arrive("mapa5", 732);
  EXPECT_EQ(Notice(), "");
}

TEST_F(CellEntryTest, TheSpinnerOfTheFifthLevelTurnsThePartyThreeQuartersToTheRight) {
  // Entered from the west, facing east: three quarter turns right leave it facing north.
  Level("mapa5");
  OpenCells({1057, 1058});
  PlaceParty(1057, 2);
  MoveParty(kMoveForward);
  EXPECT_EQ(g.engine.PartyCell, 1058);
  EXPECT_EQ(g.engine.PartyFacing, 0);
  EXPECT_EQ(Notice(), "text 161 ");
  EXPECT_EQ(g.covers.NoticeDuration, 600);
  // Turning on the cell does not spin the party again.
  MoveParty(kTurnLeft);
  EXPECT_EQ(g.engine.PartyFacing, 3);
}

TEST_F(CellEntryTest, ATrapShootsWhileItsLeverIsOffWithTheFixedPower) {
  Objects(808, 1, 1);
  Arrive("mapa6", 849);
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  const Projectile& p = g.engine.Projectiles[0];
  EXPECT_EQ(p.Cell, 929);
  EXPECT_EQ(p.Direction, 0);
  EXPECT_EQ(p.Owner, kLevelOwner);
  EXPECT_EQ(p.Kind, kPartyMissile);
  EXPECT_FLOAT_EQ(p.Power, 10.0f);
  Object(808, 1, 0).Frame = 1;
  Arrive("mapa6", 849);
  EXPECT_EQ(g.engine.ProjectilesUpper, 0);
}

TEST_F(CellEntryTest, ArrivingOnAPlatePressesIt) {
  Plate(1185, "1");
  MakeDoor(1185, 3, false);
  Object(1185, 3, 0).Frame = 3;
  Object(1185, 3, 2).Frame = 1;
  Arrive("mapa5", 1185);
  EXPECT_EQ(At(1185).SceneryFrame, 1);
  EXPECT_EQ(Object(1185, 3, 2).Frame, 0);  // the open door behind it shuts
}

TEST_F(CellEntryTest, AHoleLetsThePartyFallOnlyWhileOpen) {
  // A shut hole is plain floor: nothing happens, and a later row for another cell does not run.
  Arrive("mapa5", 1196);
  EXPECT_EQ(g.covers.TransitionActive, 0);
}

TEST_F(CellEntryTest, FlagsMakeAnEventHappenOnce) {
  Monsters(1);
  Arrive("mapa1", 1018);
  EXPECT_EQ(g.rules.StoryFlags[15], 1);
  EXPECT_EQ(g.level.Monsters[0].Active, -1);
  g.level.Monsters[0].Active = 0;
  Arrive("mapa1", 1018);
  EXPECT_EQ(g.level.Monsters[0].Active, 0);
}

TEST_F(CellEntryTest, ThePassageOfTheFourteenthLevelOpensForEitherFlag) {
  Objects(816, 0, 2);
  Objects(736, 1, 2);
  Object(816, 0, 1).Visible = 0;
  Object(736, 1, 1).Visible = 0;
  SideOf(816, 0).Kind = kSideClosedDoor;
  SideOf(736, 1).Kind = kSideClosedDoor;
  Arrive("mapa14", 731);
  EXPECT_EQ(g.rules.StoryFlags[25], 0);
  g.rules.StoryFlags[kMonstersRousedFlag] = 1;
  Arrive("mapa14", 731);
  EXPECT_EQ(g.rules.StoryFlags[25], 1);
  for (int16_t cell : {816, 736}) {
    const int16_t side = cell == 816 ? 0 : 1;
    EXPECT_EQ(Object(cell, side, 0).Visible, 0);
    EXPECT_EQ(Object(cell, side, 1).Visible, -1);
    EXPECT_EQ(SideOf(cell, side).Kind, kSidePlain);
  }
}

TEST_F(CellEntryTest, TheGuardsWakeOnlyOnceTheirWayIsOpen) {
  Monsters(3);
  Arrive("mapa13", 979);
  EXPECT_EQ(g.level.Monsters[0].Active, 0);
  SideOf(979, 1).Kind = kSideOpenDoor;
  Arrive("mapa13", 979);
  EXPECT_EQ(g.level.Monsters[0].Active, -1);
  EXPECT_EQ(g.level.Monsters[1].Active, -1);
  // The third guard's own story shuts the way instead of waking it.
  EXPECT_EQ(g.level.Monsters[2].Active, 0);
  EXPECT_EQ(SideOf(979, 1).Kind, kSidePlain);
}

TEST_F(CellEntryTest, LevelsWithoutEventsAndUnknownNamesDoNothing) {
  for (const char* level : {"mapa7", "mapa99", "", "town"}) {
    Arrive(level, 941);
    EXPECT_EQ(Notice(), "");
  }
}

TEST_F(CellEntryTest, AStepOntoAnExitFinishesOnTheCellSteppedOnto) {
  Level("mapa4");
  OpenCells({940, 941});
  PlaceParty(940, 2);
  MoveParty(kMoveForward);
  EXPECT_EQ(g.engine.PartyCell, 941);
  EXPECT_EQ(g.engine.PreviousPartyCell, 940);
  EXPECT_EQ(g.engine.PartyPosX, At(941).X);
  EXPECT_EQ(g.engine.PartyFacing, 2);
}

TEST_F(CellEntryTest, AStepFromOnePlateToTheNextReleasesTheFirstBeforePressingTheSecond) {
  // mapa6 869 and 871 are twin plates of the door at 870; the lever at 790 is off.
  Level("mapa6");
  OpenCells({869, 870, 871});
  Plate(869, "1");
  Plate(870, "1");
  Plate(871, "1");
  Objects(790, 0, 1);
  MakeDoor(870, 0, false);
  PlaceParty(869, 2);
  RunCellEntryEvents();
  EXPECT_EQ(At(869).SceneryFrame, 1);
  At(871).SceneryFrame = 1;  // an item holds the far plate
  PutOnFloor(871, 1);
  MoveParty(kMoveForward);  // onto 870: 869 rises while 871 is down, the door toggles
  EXPECT_EQ(At(869).SceneryFrame, 0);
  EXPECT_EQ(Object(870, 0, 2).Frame, 1);
}

}  // namespace
