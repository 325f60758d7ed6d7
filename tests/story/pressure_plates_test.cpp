// Pressure plates: thresholds from their labels, silent non-changes, and the levels' reactions.
#include "story/pressure_plates.h"
#include "story/level_story_fixture.h"
#include "world/level_kinds.h"

namespace {

class PlateTest : public LevelStoryTest {
 protected:
  PlateTest() { Level("mapa5"); }
  // Frame 1 is a plate that is down, frame 0 one that is up.
  static int16_t Frame(int16_t cell) { return At(cell).SceneryFrame; }
  // Counts the plate's own sound alone, so sounds from the level's reactions do not disturb the
  // totals.
  int Plat1Sounds() const {
    int n = 0;
    for (const std::string& s : Sounds()) n += s == "plat1" ? 1 : 0;
    return n;
  }
};

TEST_F(PlateTest, LeavingAPlateKeepsItDownWhileItsLabelsCountOfItemsLiesOnIt) {
  struct Case {
    const char* label;
    int items;
    int16_t frame;  // after the party left
  };
  // The plate stays down while the item count reaches the label's number, with halves rounded to
  // the even neighbour: "1.5" needs 2 items, so 1 lets it rise, and "2.5" also needs 2. A label
  // that is no number counts as 0, which an empty plate already meets.
  const Case cases[] = {
      {"2", 2, 1},  {"2", 3, 1},   {"2", 1, 0},   {"1", 0, 0},   {"1", 1, 1},   {"0", 0, 1},
      {"-3", 0, 1}, {"1.5", 1, 0}, {"2.5", 1, 0}, {"2.5", 2, 1}, {"n/a", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " with " + std::to_string(c.items));
    // A fresh cell drops the items and label of the previous case; FloorItemLast of -1 then means
    // an empty floor.
    At(1342) = MapCell{};
    Plate(1342, c.label);
    At(1342).FloorItemLast = -1;
    PutOnFloor(1342, c.items);
    At(1342).SceneryFrame = 1;
    fake.audio.Clear();
    CheckPlateOnLeave(1342);
    EXPECT_EQ(Frame(1342), c.frame);
    EXPECT_EQ(Plat1Sounds(), c.frame == 1 ? 0 : 1);
  }
}

// The plate at 1342 is empty throughout and would rise if checked. It stays down without a label
// and on mapa12, and rises at last on MAPA5, which shows that the level name's case does not
// matter.
TEST_F(PlateTest, OnlyTheLevelsListedPlatesWithALabelAreReChecked) {
  Plate(1342, "1");
  At(1342).SceneryFrame = 1;
  At(1342).FloorItemLast = -1;
  Plate(700, "1");  // not a plate of this level
  At(700).SceneryFrame = 1;
  At(700).FloorItemLast = -1;
  CheckPlateOnLeave(700);
  EXPECT_EQ(Frame(700), 1);
  At(1342).Label.clear();
  CheckPlateOnLeave(1342);
  EXPECT_EQ(Frame(1342), 1);
  Level("mapa12");
  At(1342).Label = "1";
  CheckPlateOnLeave(1342);
  EXPECT_EQ(Frame(1342), 1);
  Level("MAPA5");
  CheckPlateOnLeave(1342);
  EXPECT_EQ(Frame(1342), 0);
}

// State 0 presses a plate and any other value used here releases it, 5 as well as 1.
// ProjectilesUpper is the last index, so 0 means a single shot, and the repeated press must not
// add another.
TEST_F(PlateTest, AChangeSoundsAndReactsOnceAndANonChangeDoesNothing) {
  fake.random.Push(0.5f);
  SetPlateState(1342, 0);
  EXPECT_EQ(Frame(1342), 1);
  EXPECT_EQ(g.engine.ProjectilesUpper, 0);
  SetPlateState(1342, 0);
  EXPECT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(Plat1Sounds(), 1);
  SetPlateState(1342, 5);
  EXPECT_EQ(Frame(1342), 0);
  SetPlateState(1342, 1);
  EXPECT_EQ(Plat1Sounds(), 2);
}

TEST_F(PlateTest, TheTrapShotOfAPlateFliesFromItsCellWithARandomPower) {
  fake.random.Push(0.5f);
  SetPlateState(1342, 0);
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  const Projectile& p = g.engine.Projectiles[0];
  // The shot starts five cells east of the plate, in the same row, and flies west towards it.
  EXPECT_EQ(p.Cell, 1347);
  EXPECT_EQ(p.Direction, 3);
  EXPECT_EQ(p.Owner, 5);
  EXPECT_FLOAT_EQ(p.Power, 3.0f);
}

TEST_F(PlateTest, TwoPlatesOpenTheDoorOnTheFirstAndCloseItWhenBothAreUp) {
  // mapa5: plates 589 and 627 work the door on the west of 629.
  MakeDoor(629, 3, false);
  SetPlateState(589, 0);
  EXPECT_EQ(Object(629, 3, 2).Frame, 1);
  Object(629, 3, 0).Frame = 3;  // fully open
  SetPlateState(627, 0);
  EXPECT_EQ(Object(629, 3, 2).Frame, 1);
  SetPlateState(589, 1);
  EXPECT_EQ(Object(629, 3, 2).Frame, 1);
  SetPlateState(627, 1);
  EXPECT_EQ(Object(629, 3, 2).Frame, 0);
}

// The hole is both a visible scenery picture and a cell kind, and the two must change together.
TEST_F(PlateTest, FourPlatesOpenTheHoleOnlyTogetherAndAnyOneShutsIt) {
  Level("mapa21");
  const int16_t plates[4] = {603, 802, 882, 635};
  for (int i = 0; i < 3; ++i) {
    SetPlateState(plates[i], 0);
    EXPECT_EQ(At(631).SceneryVisible, 0);
  }
  SetPlateState(635, 0);
  EXPECT_EQ(At(631).SceneryVisible, -1);
  EXPECT_EQ(At(631).Kind, kCellChasm);
  SetPlateState(802, 1);
  EXPECT_EQ(At(631).SceneryVisible, 0);
  EXPECT_EQ(At(631).Kind, kCellFloor);
}

TEST_F(PlateTest, ItemsOnAPlateTheStoryNeverReChecksStillPressIt) {
  // mapa25 presses 834 and 914 on entry; only items move them afterwards.
  Level("mapa25");
  MakeDoor(874, 2, false);
  Plate(834, "1");
  // The frame is written directly, so 834 is down without any reaction; the door opens only when
  // 914 joins it.
  At(834).SceneryFrame = 1;
  At(834).FloorItemLast = -1;
  CheckPlateOnLeave(834);
  EXPECT_EQ(Frame(834), 1);
  PutOnFloor(914, 1);
  UpdatePlateFromItems(914, 1);
  EXPECT_EQ(Frame(914), 1);
  EXPECT_EQ(Object(874, 2, 2).Frame, 1);
}

// The plate is pressed twice, yet each alcove's last index stays 0, meaning one item. Story flag
// 49 records that the offering has been made.
TEST_F(PlateTest, TheOfferingPlateFillsThreeAlcovesOnce) {
  Level("mapa34");
  Objects(510, 0, 1);
  Object(510, 0, 0).Frame = 1;
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  SetPlateState(511, 0);
  SetPlateState(511, 1);
  SetPlateState(511, 0);
  EXPECT_EQ(g.rules.StoryFlags[49], 1);
  EXPECT_EQ(SideOf(225, 3).AlcoveItemLast, 0);
  EXPECT_EQ(SideOf(695, 0).AlcoveItemLast, 0);
  EXPECT_EQ(SideOf(285, 2).AlcoveItemLast, 0);
}

}  // namespace
