// Clicks on wall objects: the kind's own answer first, then the level's rows.
#include "story/wall_object_clicks.h"
#include "story/level_story_fixture.h"
#include "world/level_kinds.h"

namespace {

// Clicks wall objects through HandleWallObjectClick and checks what follows. A kind with an answer
// of its own may end the click there; otherwise the click is recorded in the engine's clicked
// cell, side and object, and the rows of the current level are tried. A test names the level,
// places the party, prepares the object with Clicked and, where needed, puts an item in the hand
// before it clicks. Results show in the notice, the hand, the story flags and the changed cells.
// Tests that click repeatedly rely on the state the earlier clicks left behind.
class ClickTest : public LevelStoryTest {
 protected:
  ClickTest() { g.rules.HandHoldsItem = 0; }
  // Prepares the object without clicking it. Objects are made only when the index lies beyond the
  // side's last one, so a repeated call on the same object just sets its kind again.
  static void Clicked(int16_t cell, int16_t side, int16_t object, int16_t kind = 0) {
    if (SideOf(cell, side).WallObjectLast < object) Objects(cell, side, object + 1);
    Object(cell, side, object).Kind = kind;
  }
  static bool Recorded(int16_t cell, int16_t side, int16_t object) {
    return g.engine.ClickedCell == cell && g.engine.ClickedSide == side && g.engine.ClickedObject == object;
  }
};

TEST_F(ClickTest, KindsWithATextAnswerAndNeverReachTheLevel) {
  // Each pair is an object kind and the string table number of the notice it shows.
  const std::pair<int16_t, int16_t> kinds[] = {{1, 90},   {8, 97},   {9, 64},   {10, 98},
                                               {14, 102}, {16, 103}, {25, 112}, {27, 113},
                                               {29, 114}, {33, 118}, {36, 119}, {38, 121}};
  Level("mapa1");
  PlaceParty(939, 2);
  for (auto [kind, text] : kinds) {
    SCOPED_TRACE(kind);
    Clicked(939, 2, 0, kind);
    // Cleared before each click, so that a 0 afterwards proves the click was not recorded; 939
    // left from elsewhere would hide that.
    g.engine.ClickedCell = 0;
    HandleWallObjectClick(939, 2, 0);
    EXPECT_EQ(Notice(), "text " + std::to_string(text) + " ");
    EXPECT_EQ(g.covers.NoticeDuration, 1000);
    EXPECT_EQ(g.engine.ClickedCell, 0);
    EXPECT_EQ(g.rules.HandHoldsItem, 0);  // the take-once row did not run
  }
}

TEST_F(ClickTest, KindsWithoutAnAnswerReachTheLevel) {
  Level("mapa1");
  PlaceParty(820, 3);
  for (int16_t kind : {0, -4, 26, 39, 200}) {
    SCOPED_TRACE(kind);
    // Sets the kind anew on each pass, because the row has turned the object into kind 4 on the
    // pass before.
    Clicked(820, 3, 0, kind);
    g.rules.HandHoldsItem = 0;
    HandleWallObjectClick(820, 3, 0);
    EXPECT_TRUE(Recorded(820, 3, 0));
    // The take-once row gives its item and turns the object into a sign of kind 4.
    EXPECT_EQ(g.rules.HandItem, 184);
    EXPECT_EQ(Object(820, 3, 0).Kind, 4);
  }
  // The object is still of kind 4 from the last pass. The hand is emptied so that its staying
  // empty shows the item is not given twice.
  g.rules.HandHoldsItem = 0;
  HandleWallObjectClick(820, 3, 0);
  EXPECT_EQ(Notice(), "text 93 ");
  EXPECT_EQ(g.rules.HandHoldsItem, 0);
}

TEST_F(ClickTest, AnAlcoveObjectSwapsOnlyOnThePartysOwnWallAndGoesOnToTheLevel) {
  Level("mapa12");
  PlaceParty(500, 1);
  Clicked(500, 1, 0, 15);
  SideOf(500, 1).AlcoveItemLast = -1;
  Hold(40);
  // Queued beforehand because a draw from an empty queue fails the test.
  fake.random.Push({0.5f, 0.5f});
  HandleWallObjectClick(500, 1, 0);
  EXPECT_EQ(SideOf(500, 1).AlcoveItemLast, 0);
  EXPECT_TRUE(Recorded(500, 1, 0));
  // A thrown object stopping at another cell's alcove moves nothing into or out of it.
  Clicked(600, 1, 0, 15);
  // The party still stands at 500, so this alcove is not on its own wall: item 41 stays in the
  // hand, though the click is recorded all the same.
  SideOf(600, 1).AlcoveItemLast = -1;
  Hold(41);
  HandleWallObjectClick(600, 1, 0);
  EXPECT_EQ(SideOf(600, 1).AlcoveItemLast, -1);
  EXPECT_EQ(g.rules.HandItem, 41);
  EXPECT_TRUE(Recorded(600, 1, 0));
}

TEST_F(ClickTest, ADoorObjectTogglesTheDoorThePartyFaces) {
  PlaceParty(860, 0);
  MakeDoor(860, 0, false);
  // The clicked object is in cell 700 while the door is in 860, where the party stands. The door
  // is found from the party's place and not from the click.
  Clicked(700, 2, 0, 28);
  HandleWallObjectClick(700, 2, 0);
  EXPECT_EQ(Object(860, 0, 2).Frame, 1);
}

TEST_F(ClickTest, RelicObjectsGiveTheirItemOnce) {
  PlaceParty(500, 0);
  Objects(500, 0, 2);
  Clicked(500, 0, 0, 34);
  Clicked(500, 0, 1, 35);
  HandleWallObjectClick(500, 0, 0);
  EXPECT_EQ(g.rules.HandItem, 290);
  EXPECT_EQ(Object(500, 0, 0).Visible, 0);
  // Emptied between the two clicks so that the second item, 291, can be told from the first, 290.
  g.rules.HandHoldsItem = 0;
  HandleWallObjectClick(500, 0, 1);
  EXPECT_EQ(g.rules.HandItem, 291);
  EXPECT_EQ(Object(500, 0, 1).Visible, 0);
}

TEST_F(ClickTest, TheLevelNameIsComparedInLowerCase) {
  Level("MAPA3");
  PlaceParty(939, 2);
  Clicked(939, 2, 0);
  HandleWallObjectClick(939, 2, 0);
  EXPECT_EQ(g.rules.HandItem, 227);
}

TEST_F(ClickTest, TheKeySlotTakesItsItemOnceAndThenLeadsOn) {
  Level("mapa3");
  PlaceParty(1253, 1);
  Clicked(1253, 1, 0);
  // With an empty hand the slot only shows its text; with item 88 it takes the item, sets flag 18
  // and plays the lock sound.
  HandleWallObjectClick(1253, 1, 0);
  EXPECT_EQ(Notice(), "text 64 ");
  Hold(88);
  HandleWallObjectClick(1253, 1, 0);
  EXPECT_EQ(g.rules.StoryFlags[18], 1);
  EXPECT_TRUE(HandIsEmpty());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_lock_suc"}));
}

TEST_F(ClickTest, TheLeverOverThePitClosesItOnlyTheFirstTimeItIsSwitchedOn) {
  Level("mapa5");
  PlaceParty(1156, 0);
  Clicked(1156, 0, 0);
  // An open pit here is kCellPit with SceneryVisible -1; closing it makes the cell floor and sets
  // SceneryVisible to 0.
  At(1196).Kind = kCellPit;
  At(1196).SceneryVisible = -1;
  HandleWallObjectClick(1156, 0, 0);
  EXPECT_EQ(SideOf(1156, 0).Kind, kSideMapSymbolFirst);
  EXPECT_EQ(At(1196).Kind, kCellFloor);
  EXPECT_EQ(At(1196).SceneryVisible, 0);
  EXPECT_EQ(g.rules.StoryFlags[17], 1);
  HandleWallObjectClick(1156, 0, 0);  // off: its side answers thrown objects again
  EXPECT_EQ(SideOf(1156, 0).Kind, kSideMissileTrigger);
  // Opens the pit again by hand. The third click switches the lever on once more, but flag 17 is
  // already 1, so the pit must stay open.
  At(1196).Kind = kCellPit;
  At(1196).SceneryVisible = -1;
  HandleWallObjectClick(1156, 0, 0);
  EXPECT_EQ(At(1196).SceneryVisible, -1);
}

TEST_F(ClickTest, TheLeverOfThePitsOpensTwoAndShutsOneWhileTheFirstIsShut) {
  Level("mapa5");
  PlaceParty(1155, 1);
  Clicked(1155, 1, 0);
  // Cell 1194 starts as the open pit. The first click shuts it and opens 1154 and 1196.
  At(1194).Kind = kCellPit;
  At(1194).SceneryVisible = -1;
  HandleWallObjectClick(1155, 1, 0);
  EXPECT_EQ(At(1154).SceneryVisible, -1);
  EXPECT_EQ(At(1154).Kind, kCellPit);
  EXPECT_EQ(At(1194).SceneryVisible, 0);
  EXPECT_EQ(At(1196).SceneryVisible, -1);
  // Reopened by hand to see whether the second click shuts it again. It does not, since 1154 is
  // open by now, yet the lever still returns to frame 0.
  At(1194).SceneryVisible = -1;
  HandleWallObjectClick(1155, 1, 0);
  EXPECT_EQ(Object(1155, 1, 0).Frame, 0);  // the lever moves on every click
  EXPECT_EQ(At(1194).SceneryVisible, -1);
}

TEST_F(ClickTest, TheDoubleDoorOpensWithItsKeyAndRefusesKeysOnceOpen) {
  Level("mapa5");
  PlaceParty(1223, 1);
  Clicked(1223, 1, 0);
  Objects(1222, 1, 1, 4);
  Objects(1302, 0, 1, 4);
  // The wrong key, 231, gives text 71 and starts no animation. Key 229 starts two, giving upper
  // index 1, and is used up.
  Hold(231);
  HandleWallObjectClick(1223, 1, 0);
  EXPECT_EQ(Notice(), "text 71 ");
  EXPECT_EQ(g.level.AnimationsUpper, -1);
  Hold(229);
  HandleWallObjectClick(1223, 1, 0);
  EXPECT_EQ(g.level.AnimationsUpper, 1);
  EXPECT_TRUE(HandIsEmpty());
  // The frame is set by hand because no animation is run in this test. In this state a key is
  // refused with text 65 and stays in the hand.
  Object(1222, 1, 0).Frame = 3;
  Hold(231);
  HandleWallObjectClick(1223, 1, 0);
  EXPECT_EQ(Notice(), "text 65 ");
  EXPECT_EQ(g.rules.HandItem, 231);
}

TEST_F(ClickTest, TheOfferingAlcoveTakesOnlyItsClassAndThenOpensTheWall) {
  Level("mapa6");
  PlaceParty(707, 3);
  Clicked(707, 3, 0);
  SideOf(707, 3).Kind = kSideAlcove;
  SideOf(707, 3).AlcoveItemLast = -1;
  Objects(627, 3, 1);
  // The alcove accepts class 10. Item 61 of class 11 can be laid in and taken back without effect,
  // while item 60 turns the side plain, hides the object and changes the far wall from -1 to 0.
  g.data.Items[60].Class = 10;
  g.data.Items[61].Class = 11;
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f});
  Hold(61);
  HandleWallObjectClick(707, 3, 0);
  EXPECT_EQ(SideOf(707, 3).AlcoveItemLast, 0);
  EXPECT_EQ(SideOf(627, 3).Wall, -1);
  HandleWallObjectClick(707, 3, 0);  // the empty hand takes it back
  EXPECT_EQ(g.rules.HandItem, 61);
  Hold(60);
  HandleWallObjectClick(707, 3, 0);
  EXPECT_EQ(SideOf(707, 3).Kind, kSidePlain);
  EXPECT_EQ(Object(707, 3, 0).Visible, 0);
  EXPECT_EQ(SideOf(627, 3).Wall, 0);
}

TEST_F(ClickTest, TheTrappedWallHurtsOnEveryClickAndTheHiddenThingsGiveOneEach) {
  Level("mapa8");
  PlaceParty(842, 3);
  Clicked(842, 3, 0);
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  HandleWallObjectClick(842, 3, 0);
  HandleWallObjectClick(842, 3, 0);
  // Member 0 started at 100 health, so the two clicks with draws of 0.5 took 4 together.
  EXPECT_EQ(g.party.Party[0].Health, 96);
  EXPECT_EQ(Notice(), "text 127 ");

  PlaceParty(802, 0);
  for (int16_t side : {0, 2, 3}) {
    Clicked(802, side, 0);
    g.rules.HandHoldsItem = 0;
    HandleWallObjectClick(802, side, 0);
    EXPECT_EQ(g.rules.HandItem, 237);
    EXPECT_EQ(Object(802, side, 0).Visible, 0);
    // Emptied again so that the second click has room to give an item; the hand staying empty then
    // shows that the thing is used up.
    g.rules.HandHoldsItem = 0;
    HandleWallObjectClick(802, side, 0);
    EXPECT_EQ(g.rules.HandHoldsItem, 0);
  }
}

TEST_F(ClickTest, ALevelWithoutRowsOnlyRecordsTheClick) {
  // On mapa3 the same cell, side and object give item 227, so an empty hand here shows that rows
  // belong to their level.
  Level("mapa12");
  Clicked(939, 2, 0);
  HandleWallObjectClick(939, 2, 0);
  EXPECT_TRUE(Recorded(939, 2, 0));
  EXPECT_EQ(g.rules.HandHoldsItem, 0);
}

}  // namespace
