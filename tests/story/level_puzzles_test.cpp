// The puzzles of the middle levels: levers that must be pulled together or in order, offerings,
// a door with two locks, the alcove that must hold three stones, and the scene in which Korax comes.
#include <algorithm>

#include "story/cell_entry_events.h"
#include "story/level_story_fixture.h"
#include "story/wall_object_clicks.h"

namespace {

class PuzzleTest : public LevelStoryTest {
 protected:
  PuzzleTest() { g.rules.HandHoldsItem = 0; }
  void Click(int16_t cell, int16_t side, int16_t object) {
    PlaceParty(cell, side);
    HandleWallObjectClick(cell, side, object);
  }
  static int16_t FrameOf(int16_t cell, int16_t side, int16_t object) {
    return Object(cell, side, object).Frame;
  }
};

TEST_F(PuzzleTest, TheCombinationLockOpensOnlyForTheLeversInTheirOrder) {
  Level("mapa21");
  for (int16_t side : {0, 3, 1}) Objects(654, side, 2);
  MakeDoor(655, 0, false);
  Click(654, 3, 0);  // out of order: no progress
  EXPECT_EQ(g.story.StoryFlags[28], 0);
  Click(654, 3, 0);  // off again: everything starts over
  Click(654, 0, 0);
  EXPECT_EQ(g.story.StoryFlags[28], 1);
  EXPECT_EQ(FrameOf(654, 0, 1), 1);  // the lever's mark follows it
  Click(654, 3, 0);
  EXPECT_EQ(g.story.StoryFlags[28], 2);
  Click(654, 1, 0);
  EXPECT_EQ(g.story.StoryFlags[28], 3);
  EXPECT_EQ(FrameOf(655, 0, 2), 1);
  Object(655, 0, 0).Frame = 3;
  Click(654, 3, 0);  // any lever off shuts the door
  EXPECT_EQ(g.story.StoryFlags[28], 0);
  EXPECT_EQ(FrameOf(655, 0, 2), 0);
  EXPECT_EQ(FrameOf(654, 3, 1), 0);
}

TEST_F(PuzzleTest, ThreeLeversOpenTheDoorOnTheClickThatTurnsTheLastOnAndAnyOneOffShutsIt) {
  Level("mapa16");
  Objects(1073, 2, 1);
  Objects(446, 3, 1);
  Objects(1209, 1, 1);
  MakeDoor(1210, 2, false);
  Click(1073, 2, 0);
  Click(446, 3, 0);
  EXPECT_EQ(FrameOf(1210, 2, 2), 0);
  Click(1209, 1, 0);
  EXPECT_EQ(FrameOf(1210, 2, 2), 1);
  Object(1210, 2, 0).Frame = 3;
  Click(446, 3, 0);
  EXPECT_EQ(FrameOf(1210, 2, 2), 0);
}

TEST_F(PuzzleTest, TheThreeOfferingsOpenTheWallWhicheverComesLast) {
  Level("mapa21");
  for (int16_t cell : {425, 348, 431}) {
    Objects(cell, 0, 1);
    SideOf(cell, 0).Kind = 1;
    SideOf(cell, 0).AlcoveItemLast = -1;
  }
  Objects(628, 2, 1);
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  Hold(269);
  Click(425, 0, 0);  // the wrong offering: an ordinary alcove
  EXPECT_EQ(SideOf(425, 0).Kind, 1);
  EXPECT_EQ(SideOf(425, 0).AlcoveItemLast, 0);
  Click(425, 0, 0);  // taken back
  Click(431, 0, 0);
  EXPECT_EQ(SideOf(431, 0).Kind, 0);
  Hold(270);
  Click(425, 0, 0);
  EXPECT_EQ(SideOf(628, 2).Wall, -1);
  Hold(271);
  Click(348, 0, 0);
  EXPECT_EQ(SideOf(628, 2).Wall, 0);
}

TEST_F(PuzzleTest, TheDoorWithTwoLocksOpensOnceBothAreOpen) {
  Level("mapa21");
  Objects(849, 3, 1);
  Objects(769, 3, 1);
  MakeDoor(809, 3, false);
  g.data.Items[276].Class = 18;
  g.data.Items[277].Class = 18;
  Hold(277);
  Click(849, 3, 0);  // the other lock's key
  EXPECT_EQ(g.story.StoryFlags[30], 0);
  Click(769, 3, 0);
  EXPECT_EQ(g.story.StoryFlags[31], 1);
  EXPECT_EQ(FrameOf(809, 3, 2), 0);
  Hold(276);
  Click(849, 3, 0);
  EXPECT_EQ(FrameOf(809, 3, 2), 1);
  Hold(1);
  Click(849, 3, 0);
  EXPECT_EQ(Notice(), "text 65 ");
}

TEST_F(PuzzleTest, TheLeverOpensTheWallOnlyOverThreeStonesAndNothingElse) {
  Level("mapa21");
  Objects(453, 3, 1);
  Objects(493, 3, 1);
  CellSide& alcove = SideOf(453, 0);
  alcove.AlcoveItems = {AlcoveItem{269, 0, 0, 0}, AlcoveItem{269, 0, 0, 0}, AlcoveItem{5, 0, 0, 0}};
  alcove.AlcoveItemLast = 2;
  Click(453, 3, 0);
  EXPECT_EQ(SideOf(493, 3).Wall, -1);
  Click(453, 3, 0);
  alcove.AlcoveItems[2].Item = 269;
  Click(453, 3, 0);
  EXPECT_EQ(SideOf(493, 3).Wall, 0);
  EXPECT_EQ(g.story.StoryFlags[29], 1);
  Click(453, 3, 0);  // done: the row no longer answers
  EXPECT_EQ(FrameOf(453, 3, 0), 1);
}

TEST_F(PuzzleTest, KoraxComesOnlyFromHisOwnCellToAFreeOne) {
  Level("mapa17");
  g.rules.Monsters.assign(1, MonsterInstance{});
  g.rules.MonstersUpper = 0;
  g.rules.Monsters[0].FrightenedTime = -1;
  g.rules.Monsters[0].Cell = 41;
  At(41).MonsterIndex = 0;
  g.story.StoryFlags[23] = 3;
  PlaceParty(808, 2);
  RunCellEntryEvents();
  const MonsterInstance& korax = g.rules.Monsters[0];
  EXPECT_EQ(korax.Cell, 809);
  EXPECT_EQ(At(809).MonsterIndex, 0);
  EXPECT_EQ(At(41).MonsterIndex, -1);
  EXPECT_EQ(korax.Facing, 3);
  EXPECT_EQ(korax.Aware, -1);  // woken at the end of the scene, hunting
  EXPECT_EQ(g.story.StoryFlags[23], 4);
  EXPECT_EQ(g.story.StoryFlags[57], 1);
  EXPECT_EQ(korax.Active, -1);

  // Elsewhere, or with the cell taken, he stays where he is; the rest of the scene still runs.
  g.rules.Monsters[0].Cell = 300;
  At(809).MonsterIndex = -1;
  g.story.StoryFlags[23] = 3;
  g.story.StoryFlags[57] = 0;
  RunCellEntryEvents();
  EXPECT_EQ(g.rules.Monsters[0].Cell, 300);
  EXPECT_EQ(At(809).MonsterIndex, -1);
  EXPECT_EQ(g.story.StoryFlags[23], 4);
}

TEST_F(PuzzleTest, TheFirstWayThroughTheHoleLeavesAGiftForAPartyWithoutItsNinthFace) {
  Level("mapa21");
  At(631).SceneryVisible = -1;
  fake.random.Push({0.5f, 0.5f});
  PlaceParty(631, 0);
  RunCellEntryEvents();
  EXPECT_EQ(g.story.StoryFlags[40], 1);
  EXPECT_EQ(SideOf(659, 1).AlcoveItemLast, 0);
  g.story.StoryFlags[40] = 0;
  g.rules.Party[2].Face = 9;
  RunCellEntryEvents();
  EXPECT_EQ(SideOf(659, 1).AlcoveItemLast, 0);
}

TEST_F(PuzzleTest, TheFourOfferingsShowTheAlcoveWhicheverIsMadeLast) {
  Level("mapa22");
  const int16_t cells[4] = {1060, 1067, 1220, 1227};
  const int16_t sides[4] = {2, 3, 2, 3};
  const int16_t classes[4] = {3, 12, 14, 15};
  for (int i = 0; i < 4; ++i) {
    Objects(cells[i], sides[i], 1);
    SideOf(cells[i], sides[i]).Kind = 1;
    SideOf(cells[i], sides[i]).AlcoveItemLast = -1;
    g.data.Items[60 + i].Class = classes[i];
  }
  Objects(942, 0, 1);
  Object(942, 0, 0).Visible = 0;
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  for (int i : {3, 0, 2, 1}) {
    EXPECT_EQ(Object(942, 0, 0).Visible, 0);
    Hold(static_cast<int16_t>(60 + i));
    Click(cells[i], sides[i], 0);
    EXPECT_EQ(SideOf(cells[i], sides[i]).Kind, 0);
  }
  EXPECT_EQ(Object(942, 0, 0).Visible, -1);
  EXPECT_EQ(SideOf(942, 0).Kind, 1);
}

TEST_F(PuzzleTest, OfTheTwoDoorsOfOneCellOnlyOneOpens) {
  Level("mapa22");
  MakeDoor(672, 0, false);
  MakeDoor(672, 2, false);
  Click(672, 0, 2);
  EXPECT_EQ(FrameOf(672, 0, 2), 1);
  Object(672, 0, 0).Frame = 3;
  Click(672, 2, 2);
  EXPECT_EQ(FrameOf(672, 2, 2), 0);
  EXPECT_EQ(Notice(), "text 151 ");
}

TEST_F(PuzzleTest, TheLeverPairFiresOnlyOnceTheThreeAlcovesAreClosedAndThenNeverAgain) {
  Level("mapa23");
  fake.random.Push(
      {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});  // sounds, shots
  Objects(1264, 1, 2);
  Objects(1266, 1, 2);
  MakeDoor(1385, 1, false);
  SideOf(1344, 0).Kind = 1;  // one offering alcove still open
  Object(1264, 1, 1).Frame = 1;
  Click(1266, 1, 1);
  ASSERT_EQ(g.story.TimedEventsUpper, 0);
  EXPECT_EQ(g.story.TimedEvents[0].EventId, 8);
  EXPECT_EQ(g.story.TimedEvents[0].KeepOnLevelChange, 0);
  EXPECT_EQ(FrameOf(1385, 1, 2), 0);
  EXPECT_EQ(g.story.StoryFlags[41], 0);

  SideOf(1344, 0).Kind = 0;
  Object(1266, 1, 1).Frame = 0;  // as the timed event leaves it
  Click(1266, 1, 1);
  EXPECT_EQ(FrameOf(1385, 1, 2), 1);
  EXPECT_EQ(g.story.StoryFlags[41], 1);
  EXPECT_EQ(g.story.TimedEventsUpper, 0);
  const std::vector<std::string> sounds = Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "spell23b"), sounds.end());

  Object(1385, 1, 0).Frame = 3;  // the door stands open: the pair is dead
  Click(1264, 1, 1);
  EXPECT_EQ(FrameOf(1264, 1, 1), 1);
}

TEST_F(PuzzleTest, EachStoneIsTakenOnceByWhicheverOfTheThreeAlcovesItIsGiven) {
  Level("mapa23");
  fake.random.Push(
      {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});  // sounds, shots
  for (int16_t cell : {1344, 1345}) {
    Objects(cell, 0, 1);
    SideOf(cell, 0).Kind = 1;
    SideOf(cell, 0).AlcoveItemLast = -1;
  }
  Hold(269);
  Click(1345, 0, 0);
  EXPECT_EQ(g.story.StoryFlags[33], 1);
  EXPECT_EQ(SideOf(1345, 0).Kind, 0);
  EXPECT_EQ(Object(1345, 0, 0).Visible, 0);
  EXPECT_TRUE(HandIsEmpty());
  Hold(269);  // a second copy is only stored, the alcove stays open
  Click(1344, 0, 0);
  EXPECT_EQ(SideOf(1344, 0).Kind, 1);
  EXPECT_EQ(Object(1344, 0, 0).Visible, -1);
  EXPECT_EQ(SideOf(1344, 0).AlcoveItemLast, 0);
}

TEST_F(PuzzleTest, TheThreeSocketsOpenTheirDoorsWhicheverIsSetLast) {
  Level("mapa23");
  for (int16_t cell : {1063, 1065, 1067}) {
    Objects(cell, 0, 1, 4);
    MakeDoor(cell, 1, false);
  }
  Click(1065, 0, 0);  // an empty hand on an unset socket
  EXPECT_EQ(Notice(), "text 156 ");
  Hold(265);
  Click(1067, 0, 0);
  EXPECT_EQ(FrameOf(1067, 0, 0), 3);
  EXPECT_TRUE(HandIsEmpty());
  Hold(264);
  Click(1063, 0, 0);  // the wrong item changes nothing
  EXPECT_EQ(FrameOf(1063, 0, 0), 0);
  Hold(263);
  Click(1063, 0, 0);
  EXPECT_EQ(FrameOf(1063, 1, 2), 0);
  Object(1065, 0, 0).Frame = 2;
  Hold(99);  // a wrong item still checks the combination
  Click(1065, 0, 0);
  for (int16_t cell : {1063, 1065, 1067}) EXPECT_EQ(FrameOf(cell, 1, 2), 1) << cell;
  EXPECT_FALSE(HandIsEmpty());
}

TEST_F(PuzzleTest, TheNorthLeverOfTheTwentyFifthLevelFlipsTheSouthOneBack) {
  Level("mapa25");
  Objects(740, 0, 2);
  Objects(740, 1, 1);
  Click(740, 0, 0);
  EXPECT_EQ(Object(740, 1, 0).Visible, 0);
  Click(740, 0, 0);
  EXPECT_EQ(Object(740, 1, 0).Visible, -1);
}

}  // namespace
