// The puzzles of the middle levels: levers that must be pulled together or in order, offerings,
// a door with two locks, the alcove that must hold three stones, and the scene in which Korax comes.
#include <algorithm>
#include <tuple>
#include <utility>

#include "core/upper_list.h"
#include "story/cell_entry_events.h"
#include "story/level_story_fixture.h"
#include "story/wall_object_clicks.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

namespace {

// Plays single clicks and cell entries against the story code and reads the world back to see
// which lever, door, wall or flag has moved. A test names its level first, since a cell number
// means something only within a level, then builds the sides it needs, fills or empties the hand,
// and acts. Everything happens in the global g, which the base fixture's constructor resets, so no
// test inherits the state of another. The tests run no door animation between clicks; where a
// later step looks at a door's leaf, the test puts the leaf on frame 3 itself.
class PuzzleTest : public LevelStoryTest {
 protected:
  // The base fixture already puts the cursor image 77 in HandItem; with this flag at 0 as well,
  // both halves of HandIsEmpty hold when a test starts.
  PuzzleTest() { g.rules.HandHoldsItem = 0; }
  // Each click first stands the party in the clicked cell, facing the clicked side, so a test can
  // go from one wall to another without walking and without setting off cell entry events.
  void Click(int16_t cell, int16_t side, int16_t object) {
    PlaceParty(cell, side);
    HandleWallObjectClick(cell, side, object);
  }
  // Reads the frame as a plain number. A lever shows 0 for off and 1 for on; on a door, object 0
  // is the leaf with frames 0 to 3 and object 2 the marker with 0 for shut and 1 for open.
  static int16_t FrameOf(int16_t cell, int16_t side, int16_t object) {
    return Object(cell, side, object).Frame;
  }
};

// The order is side 0, then 3, then 1, and flag 28 counts the progress from 0 to 3. Each lever's
// gate asks for the count left by the one before it and for the frames of the other two levers.
TEST_F(PuzzleTest, TheCombinationLockOpensOnlyForTheLeversInTheirOrder) {
  Level("mapa21");
  for (int16_t side : {0, 3, 1}) Objects(654, side, 2);
  MakeDoor(655, 0, false);
  Click(654, 3, 0);  // out of order: no progress
  EXPECT_EQ(g.rules.StoryFlags[28], 0);
  // This click is needed: the lever on side 0 counts as the first step only while the levers on
  // sides 3 and 1 are both off.
  Click(654, 3, 0);  // off again: everything starts over
  Click(654, 0, 0);
  EXPECT_EQ(g.rules.StoryFlags[28], 1);
  EXPECT_EQ(FrameOf(654, 0, 1), 1);  // the lever's mark follows it
  Click(654, 3, 0);
  EXPECT_EQ(g.rules.StoryFlags[28], 2);
  // Side 1 raises the count from 2 to 3, and the last gate of the same row then finds 3 and moves
  // the door, so no further click is needed.
  Click(654, 1, 0);
  EXPECT_EQ(g.rules.StoryFlags[28], 3);
  EXPECT_EQ(FrameOf(655, 0, 2), 1);
  // Puts the leaf on the last of its four frames, so that the closing tested next starts from a
  // fully open door.
  Object(655, 0, 0).Frame = 3;
  Click(654, 3, 0);  // any lever off shuts the door
  EXPECT_EQ(g.rules.StoryFlags[28], 0);
  EXPECT_EQ(FrameOf(655, 0, 2), 0);
  EXPECT_EQ(FrameOf(654, 3, 1), 0);
}

// One row serves all three levers. It works the clicked one, then asks for three lever frames of 1
// and a door leaf of 0, so it makes no difference which lever comes last.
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
  // With 446 back at 0 the gate no longer holds, and the row's notgate step shuts the door
  // although the other two levers are still on.
  Click(446, 3, 0);
  EXPECT_EQ(FrameOf(1210, 2, 2), 0);
}

TEST_F(PuzzleTest, TheThreeOfferingsOpenTheWallWhicheverComesLast) {
  Level("mapa21");
  for (int16_t cell : {425, 348, 431}) {
    Objects(cell, 0, 1);
    SideOf(cell, 0).Kind = kSideAlcove;
    SideOf(cell, 0).AlcoveItemLast = -1;
  }
  Objects(628, 2, 1);
  // Queues fixed values for the random draws made on the way, so that the run comes out the same
  // each time.
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  Hold(269);
  Click(425, 0, 0);  // the wrong offering: an ordinary alcove
  EXPECT_EQ(SideOf(425, 0).Kind, kSideAlcove);
  EXPECT_EQ(SideOf(425, 0).AlcoveItemLast, 0);
  // The hand is empty after the item was stored, so this click takes 269 out again. The next click
  // relies on it: 269 is what 431 wants, and there is no Hold in between.
  Click(425, 0, 0);  // taken back
  Click(431, 0, 0);
  EXPECT_EQ(SideOf(431, 0).Kind, kSidePlain);
  Hold(270);
  Click(425, 0, 0);
  // Two offerings are in, but 348 is still an alcove, so the gate on the other two sides fails and
  // the wall keeps its -1; 0 would mean it is open.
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
  // The hand's item is judged by its class as well as its number, so both keys must be given the
  // key class before they are used.
  g.data.Items[276].Class = kClassKey;
  g.data.Items[277].Class = kClassKey;
  Hold(277);
  Click(849, 3, 0);  // the other lock's key
  EXPECT_EQ(g.rules.StoryFlags[30], 0);
  // The wrong lock left key 277 in the hand, so it can be used here without another Hold. Flag 31
  // is now set, but the door's gate also wants flag 30.
  Click(769, 3, 0);
  EXPECT_EQ(g.rules.StoryFlags[31], 1);
  EXPECT_EQ(FrameOf(809, 3, 2), 0);
  Hold(276);
  Click(849, 3, 0);
  EXPECT_EQ(FrameOf(809, 3, 2), 1);
  // Flag 30 is already 1, so a row ahead of the unlocking one answers a pick or key with text 65
  // and the lock is not tried again.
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
  // This is the index of the last item, so 2 means three items. The count is right for the first
  // click, and it is the odd item 5 that keeps the wall shut.
  alcove.AlcoveItemLast = 2;
  Click(453, 3, 0);
  EXPECT_EQ(SideOf(493, 3).Wall, -1);
  // Turns the lever off again, because the alcove is checked only on a click that turns it on.
  Click(453, 3, 0);
  alcove.AlcoveItems[2].Item = 269;
  Click(453, 3, 0);
  EXPECT_EQ(SideOf(493, 3).Wall, 0);
  EXPECT_EQ(g.rules.StoryFlags[29], 1);
  Click(453, 3, 0);  // done: the row no longer answers
  EXPECT_EQ(FrameOf(453, 3, 0), 1);
}

TEST_F(PuzzleTest, KoraxComesOnlyFromHisOwnCellToAFreeOne) {
  Level("mapa17");
  g.level.Monsters.assign(1, MonsterInstance{});
  ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
  g.level.Monsters[0].FrightenedTime = -1;
  g.level.Monsters[0].Cell = 41;
  // The monster's own Cell and the cell's MonsterIndex describe the same place and must agree; the
  // scene has to change both, which is why both are checked below.
  At(41).MonsterIndex = 0;
  g.rules.StoryFlags[23] = 3;
  // Side 2 is one cell up in number, so a party in 808 facing 2 looks at 809. Korax arrives there
  // with facing 3, the opposite side, and so looks back at the party.
  PlaceParty(808, 2);
  RunCellEntryEvents();
  const MonsterInstance& korax = g.level.Monsters[0];
  EXPECT_EQ(korax.Cell, 809);
  EXPECT_EQ(At(809).MonsterIndex, 0);
  EXPECT_EQ(At(41).MonsterIndex, -1);
  EXPECT_EQ(korax.Facing, 3);
  EXPECT_EQ(korax.Aware, -1);  // woken at the end of the scene, hunting
  EXPECT_EQ(g.rules.StoryFlags[23], 4);
  EXPECT_EQ(g.rules.StoryFlags[57], 1);
  EXPECT_EQ(korax.Active, -1);

  // Elsewhere, or with the cell taken, he stays where he is; the rest of the scene still runs.
  g.level.Monsters[0].Cell = 300;
  // Frees 809 and winds both flags back so that the row matches again. What keeps him away this
  // time is his Cell of 300 in place of 41.
  At(809).MonsterIndex = -1;
  g.rules.StoryFlags[23] = 3;
  g.rules.StoryFlags[57] = 0;
  RunCellEntryEvents();
  EXPECT_EQ(g.level.Monsters[0].Cell, 300);
  EXPECT_EQ(At(809).MonsterIndex, -1);
  EXPECT_EQ(g.rules.StoryFlags[23], 4);
}

TEST_F(PuzzleTest, TheFirstWayThroughTheHoleLeavesAGiftForAPartyWithoutItsNinthFace) {
  Level("mapa21");
  // The row for 631 asks for a pit that shows, and SceneryVisible at -1 is what it reads for that.
  At(631).SceneryVisible = -1;
  fake.random.Push({0.5f, 0.5f});
  PlaceParty(631, 0);
  RunCellEntryEvents();
  EXPECT_EQ(g.rules.StoryFlags[40], 1);
  EXPECT_EQ(SideOf(659, 1).AlcoveItemLast, 0);
  g.rules.StoryFlags[40] = 0;
  // The fixture gives the members faces 0 to 3, so the first run found no face 9 and left the
  // gift. Now member 2 has it, and the alcove must stay at one item, last index 0.
  g.party.Party[2].Face = 9;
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
    SideOf(cells[i], sides[i]).Kind = kSideAlcove;
    SideOf(cells[i], sides[i]).AlcoveItemLast = -1;
    // Items 60 to 63 get classes 3, 12, 14 and 15, one for each alcove. The first alcove accepts a
    // range of classes, 0 to 7, and 3 lies inside it.
    g.data.Items[60 + i].Class = classes[i];
  }
  Objects(942, 0, 1);
  Object(942, 0, 0).Visible = 0;
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  for (int i : {3, 0, 2, 1}) {
    // Checked before each offering, so on the last round it proves that three offerings are not
    // enough.
    EXPECT_EQ(Object(942, 0, 0).Visible, 0);
    Hold(static_cast<int16_t>(60 + i));
    Click(cells[i], sides[i], 0);
    EXPECT_EQ(SideOf(cells[i], sides[i]).Kind, kSidePlain);
  }
  EXPECT_EQ(Object(942, 0, 0).Visible, -1);
  EXPECT_EQ(SideOf(942, 0).Kind, kSideAlcove);
}

TEST_F(PuzzleTest, OfTheTwoDoorsOfOneCellOnlyOneOpens) {
  Level("mapa22");
  MakeDoor(672, 0, false);
  MakeDoor(672, 2, false);
  Click(672, 0, 2);
  EXPECT_EQ(FrameOf(672, 0, 2), 1);
  // The row for the other door looks at this leaf, object 0, and not at the marker that has just
  // changed, so the leaf must leave frame 0 before the second door can be refused.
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
  SideOf(1344, 0).Kind = kSideAlcove;  // one offering alcove still open
  // One lever of the pair is put on by hand, so that the next click completes the pair.
  Object(1264, 1, 1).Frame = 1;
  Click(1266, 1, 1);
  // An upper index of 0 means one event is waiting. The check is an ASSERT because the lines below
  // read entry 0, which must exist.
  ASSERT_EQ(g.engine.TimedEventsUpper, 0);
  EXPECT_EQ(g.engine.TimedEvents[0].EventId, 8);
  EXPECT_EQ(g.engine.TimedEvents[0].KeepOnLevelChange, 0);
  EXPECT_EQ(FrameOf(1385, 1, 2), 0);
  EXPECT_EQ(g.rules.StoryFlags[41], 0);

  SideOf(1344, 0).Kind = kSidePlain;
  Object(1266, 1, 1).Frame = 0;  // as the timed event leaves it
  Click(1266, 1, 1);
  EXPECT_EQ(FrameOf(1385, 1, 2), 1);
  EXPECT_EQ(g.rules.StoryFlags[41], 1);
  // The index is still 0: this time the pair took the full row and did not queue a second event 8.
  EXPECT_EQ(g.engine.TimedEventsUpper, 0);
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
    SideOf(cell, 0).Kind = kSideAlcove;
    SideOf(cell, 0).AlcoveItemLast = -1;
  }
  Hold(269);
  Click(1345, 0, 0);
  EXPECT_EQ(g.rules.StoryFlags[33], 1);
  EXPECT_EQ(SideOf(1345, 0).Kind, kSidePlain);
  EXPECT_EQ(Object(1345, 0, 0).Visible, 0);
  EXPECT_TRUE(HandIsEmpty());
  // Flag 33 records that stone 269 has been given, so the offering row for it no longer matches at
  // any of the three alcoves, and the click falls through to plain storing.
  Hold(269);  // a second copy is only stored, the alcove stays open
  Click(1344, 0, 0);
  EXPECT_EQ(SideOf(1344, 0).Kind, kSideAlcove);
  EXPECT_EQ(Object(1344, 0, 0).Visible, -1);
  EXPECT_EQ(SideOf(1344, 0).AlcoveItemLast, 0);
}

TEST_F(PuzzleTest, TheThreeSocketsOpenTheirDoorsWhicheverIsSetLast) {
  Level("mapa23");
  for (int16_t cell : {1063, 1065, 1067}) {
    // Four frames are needed because a filled socket shows its own number: 1 at 1063, 2 at 1065
    // and 3 at 1067.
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
  // Fills the middle socket by hand, since a click with its item 264 would run the check at once.
  // The set now reads 1, 2, 3 with the doors still shut.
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
  // The lever flips the shown state of the other side's object on each click, so -1 becomes 0 here
  // and returns to -1 on the second one.
  Click(740, 0, 0);
  EXPECT_EQ(Object(740, 1, 0).Visible, 0);
  Click(740, 0, 0);
  EXPECT_EQ(Object(740, 1, 0).Visible, -1);
}

TEST_F(PuzzleTest, AnItemHolderTakesOnlyItsItemAndMovesItsDoorBothWays) {
  Level("mapa30");
  Objects(663, 3, 1);
  MakeDoor(703, 3, false);
  Click(663, 3, 0);  // empty hand, empty holder
  Hold(294);
  Click(663, 3, 0);  // the wrong item
  EXPECT_EQ(FrameOf(663, 3, 0), 0);
  EXPECT_EQ(FrameOf(703, 3, 2), 0);
  Hold(293);
  Click(663, 3, 0);
  EXPECT_EQ(FrameOf(663, 3, 0), 1);
  EXPECT_TRUE(HandIsEmpty());
  EXPECT_EQ(FrameOf(703, 3, 2), 1);
  Hold(293);
  Click(663, 3, 0);  // a second copy at a full holder stays in the hand
  EXPECT_EQ(g.rules.HandItem, 293);
  EXPECT_EQ(FrameOf(703, 3, 2), 1);
  // Empties the hand by its flag alone; HandItem still reads 293 from the refused copy.
  g.rules.HandHoldsItem = 0;
  Object(703, 3, 0).Frame = 3;
  Click(663, 3, 0);  // taken out: the door moves again
  EXPECT_EQ(g.rules.HandItem, 293);
  // This is the check that proves the item was picked up, since HandItem was 293 before the click
  // too.
  EXPECT_EQ(g.rules.HandHoldsItem, -1);
  EXPECT_EQ(FrameOf(663, 3, 0), 0);
  EXPECT_EQ(FrameOf(703, 3, 2), 0);
}

TEST_F(PuzzleTest, ThreeSharedHoldersToggleTheirDoorOnEveryClickOnceFullAndShutItOnlyWhileThePlatesAreUp) {
  Level("mapa31");
  for (int16_t cell : {1297, 1300, 1303}) Objects(cell, 1, 1);
  MakeDoor(1132, 3, false);
  Hold(293);
  Click(1297, 1, 0);
  Hold(295);
  Click(1303, 1, 0);
  EXPECT_EQ(FrameOf(1132, 3, 2), 0);
  Hold(294);
  Click(1300, 1, 0);
  EXPECT_EQ(FrameOf(1132, 3, 2), 1);
  Hold(5);
  // The holder refuses item 5, but the gate after it only asks whether all three frames are 1.
  // They are, so the door moves even though nothing was placed.
  Click(1297, 1, 0);  // a wrong item at a full set toggles the door again
  EXPECT_EQ(FrameOf(1132, 3, 2), 0);
  Click(1297, 1, 0);
  Object(1132, 3, 0).Frame = 3;
  g.rules.StoryFlags[44] = 1;  // the plates hold the door
  g.rules.HandHoldsItem = 0;
  Click(1300, 1, 0);
  EXPECT_EQ(g.rules.HandItem, 294);
  EXPECT_EQ(FrameOf(1132, 3, 2), 1);
  g.rules.StoryFlags[44] = 0;
  g.rules.HandHoldsItem = 0;
  // Holder 1300 is already empty, so the set is not full. Taking an item out uses a different row,
  // which asks for flag 44 at 0 and a leaf above 0, and that row shuts the door.
  Click(1303, 1, 0);
  EXPECT_EQ(g.rules.HandItem, 295);
  EXPECT_EQ(FrameOf(1132, 3, 2), 0);
}

TEST_F(PuzzleTest, SharedHoldersMakeTheFloorATriggerOnlyWhileAllThreeAreFull) {
  Level("mapa32");
  Objects(684, 0, 1);
  Objects(766, 2, 1);
  Objects(762, 3, 1);
  for (auto [cell, side, item] : {std::tuple{684, 0, 294}, {766, 2, 295}, {762, 3, 293}}) {
    EXPECT_EQ(At(764).Kind, kCellFloor);
    Hold(static_cast<int16_t>(item));
    Click(static_cast<int16_t>(cell), static_cast<int16_t>(side), 0);
  }
  EXPECT_EQ(At(764).Kind, kCellChasm);
  EXPECT_EQ(At(764).SceneryVisible, -1);
  // The third item went into its holder, so the hand is empty and this click takes 295 out, which
  // turns the chasm back into floor.
  Click(766, 2, 0);
  EXPECT_EQ(At(764).Kind, kCellFloor);
  EXPECT_EQ(At(764).SceneryVisible, 0);
}

TEST_F(PuzzleTest, AnExclusiveLeverShutsTheOtherOpenDoorsAndTurnsTheirLeversOff) {
  Level("mapa31");
  Objects(1105, 3, 1);
  Objects(1146, 1, 1);
  Objects(1107, 2, 1);
  for (int16_t cell : {670, 872, 1032}) MakeDoor(cell, 2, false);
  // Sets leaf and marker together, as on a door that stands fully open; the lever's row decides by
  // the leaf, the test by the marker.
  auto open = [](int16_t cell) {
    Object(cell, 2, 0).Frame = 3;
    Object(cell, 2, 2).Frame = 1;
  };
  open(670);
  Object(1105, 3, 0).Frame = 1;
  open(1032);
  Object(1107, 2, 0).Frame = 1;
  Click(1146, 1, 0);
  EXPECT_EQ(FrameOf(872, 2, 2), 1);
  EXPECT_EQ(FrameOf(670, 2, 2), 0);
  EXPECT_EQ(FrameOf(1105, 3, 0), 0);
  EXPECT_EQ(FrameOf(1032, 2, 2), 0);
  EXPECT_EQ(FrameOf(1107, 2, 0), 0);
  // Opens a rival door again while lever 1146 is on, to show that the steps against the other
  // doors belong to switching on and are skipped when it goes off.
  open(670);
  open(872);
  Click(1146, 1, 0);  // switched off: only its own door moves
  EXPECT_EQ(FrameOf(1146, 1, 0), 0);
  EXPECT_EQ(FrameOf(872, 2, 2), 0);
  EXPECT_EQ(FrameOf(670, 2, 2), 1);
}

TEST_F(PuzzleTest, TheFourSocketsTellTheOtherSocketsItemsFromAnythingElseAndOpenTheDoorWhenFull) {
  Level("mapa35");
  const int16_t cells[4] = {1164, 1192, 752, 724};
  for (int16_t cell : cells) Objects(cell, 1, 1, 5);
  MakeDoor(178, 0, false);
  Hold(303);
  Click(1164, 1, 0);
  EXPECT_EQ(Notice(), "text 159 ");
  EXPECT_EQ(g.rules.HandItem, 303);
  Hold(5);
  Click(1164, 1, 0);
  EXPECT_EQ(Notice(), "text 160 ");
  g.rules.HandHoldsItem = 0;
  // Cleared because the wrong item has just left the same text there; otherwise the empty hand's
  // answer could not be told from the old one.
  g.covers.NoticeText.clear();
  Click(1164, 1, 0);
  EXPECT_EQ(Notice(), "text 160 ");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(FrameOf(178, 0, 2), 0);
    Hold(static_cast<int16_t>(302 + i));
    Click(cells[i], 1, 0);
    EXPECT_EQ(FrameOf(cells[i], 1, 0), i + 1);
  }
  EXPECT_EQ(FrameOf(178, 0, 2), 1);
}

TEST_F(PuzzleTest, ALockedAlcoveOpensForAPickAndStaysShutWhenTheLockHolds) {
  Level("mapa33");
  Objects(856, 1, 2);
  Object(856, 1, 1).Visible = 0;
  Hold(229);  // a key opens nothing here
  Click(856, 1, 0);
  EXPECT_EQ(FrameOf(856, 1, 0), 0);
  EXPECT_EQ(SideOf(856, 1).Kind, kSidePlain);
  EXPECT_EQ(Object(856, 1, 1).Visible, 0);
  // The row's lock has difficulty 16. Member 0 gets 16 in both skills and the draws are fixed at
  // 0.5, so the attempt succeeds in the same way on each run.
  g.party.Party[0].Thievery = 16;
  g.party.Party[0].Dexterity = 16;
  fake.random.Push({0.5f, 0.5f, 0.5f});
  Hold(1);
  Click(856, 1, 0);
  EXPECT_EQ(FrameOf(856, 1, 0), 1);
  EXPECT_EQ(SideOf(856, 1).Kind, kSideAlcove);
  EXPECT_EQ(Object(856, 1, 1).Visible, -1);
}

TEST_F(PuzzleTest, TheTeleportLeversOpenTheDoorBelowTheirTargetAndCarryThePartyThere) {
  Level("mapa35");
  Objects(738, 3, 1);
  Objects(738, 1, 1);
  MakeDoor(1058, 1, false);
  MakeDoor(378, 0, false);
  Click(738, 3, 0);
  EXPECT_EQ(FrameOf(1058, 1, 2), 1);
  EXPECT_EQ(g.covers.TransitionActive, -1);
  EXPECT_EQ(g.covers.TransitionAction, 4);
  EXPECT_EQ(g.covers.TransitionTargetCell, 1058);
  EXPECT_EQ(g.covers.TransitionFacing, 1);
  // The first lever has already started a transition, so the flag is cleared to let the check
  // after the south lever mean something.
  g.covers.TransitionActive = 0;
  Click(738, 1, 0);  // the south lever only works its door
  EXPECT_EQ(FrameOf(378, 0, 2), 1);
  EXPECT_EQ(g.covers.TransitionActive, 0);
}

TEST_F(PuzzleTest, TheNorthSideOf871OpensTheAlcoveOnlyOnceEverythingIsPrepared) {
  Level("mapa24");
  // Four objects with three frames each: object 3 counts the gems, from 0 to 2, and object 1 stays
  // hidden until item 266 is used.
  Objects(871, 0, 4, 3);
  Object(871, 0, 1).Visible = 0;
  for (auto [cell, side] : {std::pair{871, 2}, {871, 3}, {911, 3}}) {
    Objects(static_cast<int16_t>(cell), static_cast<int16_t>(side), 1);
    SideOf(static_cast<int16_t>(cell), static_cast<int16_t>(side)).Kind = kSideAlcove;
  }
  Objects(911, 1, 1);
  Object(911, 1, 0).Visible = 0;
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  Click(871, 0, 2);
  EXPECT_EQ(Notice(), "text 151 ");
  Hold(266);
  Click(871, 0, 0);
  EXPECT_EQ(Object(871, 0, 1).Visible, -1);
  for (int gem = 0; gem < 3; ++gem) {
    Hold(284);
    Click(871, 0, 3);
  }
  EXPECT_EQ(FrameOf(871, 0, 3), 2);
  EXPECT_EQ(g.rules.HandItem, 284);  // the third gem is refused
  // The stones are dealt to the sides in mixed order, since each of these alcoves accepts any
  // stone that has not been given yet; flags 37 to 39 remember which ones have.
  const int16_t stones[3] = {270, 271, 269};
  int i = 0;
  for (auto [cell, side] : {std::pair{911, 3}, {871, 2}, {871, 3}}) {
    Hold(stones[i++]);
    PlaceParty(static_cast<int16_t>(cell), static_cast<int16_t>(side));
    HandleWallObjectClick(static_cast<int16_t>(cell), static_cast<int16_t>(side), 0);
    EXPECT_EQ(SideOf(static_cast<int16_t>(cell), static_cast<int16_t>(side)).Kind, kSidePlain)
        << cell << "/" << side;
  }
  EXPECT_EQ(g.rules.StoryFlags[37] + g.rules.StoryFlags[38] + g.rules.StoryFlags[39], 3);
  g.rules.HandHoldsItem = 0;
  Click(871, 0, 2);
  EXPECT_EQ(FrameOf(871, 0, 2), 1);
  EXPECT_EQ(SideOf(911, 1).Kind, kSideAlcove);
  EXPECT_EQ(Object(911, 1, 0).Visible, -1);
  g.covers.NoticeText.clear();
  // The lever's own frame is now 1, so the row for the prepared state no longer matches and the
  // plain refusal below it answers.
  Click(871, 0, 2);
  EXPECT_EQ(Notice(), "text 151 ");
}

TEST_F(PuzzleTest, TheQuakeLeverClearsTheRubbleOnEveryClickAndShootsOnlyWhenItGoesOn) {
  Level("mapa24");
  Objects(1113, 0, 1);
  Objects(1033, 0, 1);
  Objects(993, 0, 1);
  At(993).Kind = kCellNoFloorOther;
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  Click(1113, 0, 0);
  EXPECT_EQ(At(993).Kind, kCellFloor);
  EXPECT_EQ(SideOf(993, 0).Wall, 0);
  EXPECT_EQ(Object(1033, 0, 0).Visible, 0);
  EXPECT_EQ(g.engine.ProjectilesUpper, 0);
  At(993).Kind = kCellNoFloorOther;
  Click(1113, 0, 0);  // off: no missile, the cell is cleared again
  EXPECT_EQ(At(993).Kind, kCellFloor);
  // The index of the last missile is still 0, so there is one missile, the one from the first
  // click. Clearing cell 993 is not tied to the lever's answer, but the shot is.
  EXPECT_EQ(g.engine.ProjectilesUpper, 0);
}

}  // namespace
