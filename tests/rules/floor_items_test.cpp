// Floor, alcove and falling items: drops and pick-ups by quarter, view clicks, pits, alcoves,
// flying objects at the edge of their cell, landing everything, and purging removed entries.
#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "engine/directions.h"
#include "engine/projectiles.h"
#include "rules/floor_items.h"
#include "rules_fixture.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

namespace {

// Moves items between the hand, floors, alcoves, the air and the queue of items falling to another
// level, and checks where each one ends up. Clicks on view zones enter through ClickViewSpot,
// which throws, drops or picks up; projectiles come down through LandFlyingObject or
// LandFlyingItems. Flags and results use -1 for yes and 0 for no, while an index of -1 means none.
// Lists carry the index of their last entry beside the vector, and both must agree. Random numbers
// are queued beforehand, so each test pushes them in the order the code draws them.
constexpr int16_t kCursor = 77;
constexpr int16_t kPartyCell = 500;  // column 20, row 12
// Cells are numbered row by row, 40 to a row, so one step north is 40 less: 500 becomes 460.
constexpr int16_t kAhead = kPartyCell - 40;

// The helpers set up hand, floor and projectile state directly, so a test can start in the middle
// of an item's journey.
class FloorItemsTest : public RulesTest {
 protected:
  FloorItemsTest() {
    g.shell.GuiImages[kGuiCursor1] = kCursor;
    g.rules.HandItem = kCursor;
    g.rules.ActiveMember = 0;
    g.engine.PartyCell = kPartyCell;
    g.engine.PartyFacing = 0;
    // For facing 0 the map is the identity. Quarters 0 and 1 are the north half of a cell, 2 and 3
    // the south half, with the even numbers in the west.
    g.engine.QuadrantMap = {0, 1, 2, 3};
    g.engine.ViewCells.fill(-1);
    // Entry 7 of the view is the cell straight ahead, the target of zones 1 and 2; -1 marks a cell
    // that is not visible.
    g.engine.ViewCells[7] = kAhead;
    for (int16_t cell = 0; cell < kMapCellCount; ++cell) {
      MapCell& c = g.shell.MapCells[cell];
      c.Exists = -1;
      c.FloorItemLast = -1;
      // 0 would be a valid index and put monster 0 on every cell, which blocks throws.
      c.MonsterIndex = -1;
      for (CellSide& side : c.Sides) side.AlcoveItemLast = -1;
    }
    for (int16_t n = 1; n <= 40; ++n) Item(n).Class = 0;
    // The upper parameter is exclusive: a draw of 0 gives 5 gold and one of 0.5 gives 7.
    Item(31).Class = kClassCoins;  // 5 to 9 gold
    Item(31).Param[0] = 5;
    Item(31).Param[1] = 10;
  }
  static MapCell& Cell(int16_t cell) { return g.shell.MapCells[cell]; }
  // The item number and the flag belong together; the number alone does not mean that something is
  // held.
  static void Hold(int16_t item) {
    g.rules.HandItem = item;
    g.rules.HandHoldsItem = -1;
  }
  // An empty hand shows the cursor image in HandItem, so a drop has to put that back as well as
  // clear the flag.
  static bool HandEmpty() { return g.rules.HandHoldsItem == 0 && g.rules.HandItem == kCursor; }
  // Reads up to and including the last index, so -1 yields an empty list even if the vector were
  // not cleared.
  static std::vector<int16_t> FloorOf(int16_t cell) {
    std::vector<int16_t> items;
    for (int i = 0; i <= Cell(cell).FloorItemLast; ++i) items.push_back(Cell(cell).FloorItems[i].Item);
    return items;
  }
  // Drops without caring for the offsets.
  void Drop(int16_t cell, int16_t spot, int16_t item) {
    // Two draws, for the offsets across and down; 0.5 puts both at 0.
    fake.random.Push({0.5f, 0.5f});
    ASSERT_EQ(DropItemOnFloor(cell, spot, item, 0), -1);
  }
  // Puts the projectile straight into the list, without a launch and its sound or damage roll. The
  // returned reference points into the vector, so a later call may leave it dangling.
  static Projectile& Fly(int16_t cell, int16_t direction, uint8_t kind, int16_t item) {
    Projectile p;
    p.Cell = cell;
    p.Direction = direction;
    p.Kind = kind;
    p.Item = item;
    // With -1 there is no cell in which the flight has to end; obstacles and edges alone stop it.
    p.LandingCell = -1;
    g.engine.Projectiles.push_back(p);
    // Brings the last index in step with the vector, also after a test has cleared the vector
    // alone.
    ResizeUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, g.engine.Projectiles.size());
    return g.engine.Projectiles.back();
  }
};

TEST_F(FloorItemsTest, DropRefusalsByCellKind) {
  struct Case {
    std::string name;
    int16_t kind;
    int16_t allowKind4;
    int16_t result;
  };
  const std::vector<Case> cases = {
      {"floor", kCellFloor, 0, -1},
      {"plate", kCellPressurePlate, 0, -1},
      {"door mark", kCellDoorMark, 0, 0},
      {"door mark allowed", kCellDoorMark, -1, -1},
      {"chasm", kCellChasm, -1, 0},
      {"no floor", kCellNoFloor, -1, 0},
      {"no floor 7", kCellNoFloorOther, -1, 0},
      {"marker", kCellMarker, 0, -1},
      {"pit without target", kCellPit, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cell(600).Kind = c.kind;
    Cell(600).FloorItems.clear();
    Cell(600).FloorItemLast = -1;
    // Numbers are queued just for the drops that succeed. The check for none remaining then shows
    // that an accepted drop takes two.
    if (c.result == -1) fake.random.Push({0.5f, 0.5f});
    EXPECT_EQ(DropItemOnFloor(600, 1, 7, c.allowKind4), c.result);
    EXPECT_EQ(Cell(600).FloorItemLast, c.result == -1 ? 0 : -1);
    EXPECT_EQ(fake.random.Remaining(), 0u);
  }
  Cell(601).Exists = 0;
  EXPECT_EQ(DropItemOnFloor(601, 1, 7, -1), 0);
  // The map has cells 0 to 1599, so these two lie just outside either end.
  EXPECT_EQ(DropItemOnFloor(-1, 1, 7, -1), 0);
  EXPECT_EQ(DropItemOnFloor(1600, 1, 7, -1), 0);
}

// Across, the offset is R x 20 - 10; down, it is R x 10 - 5. So 0.125 gives -7.5, which goes to
// the even -8, and 0.75 gives 2.5, which goes to 2.
TEST_F(FloorItemsTest, DroppedItemsGetRandomOffsetsRoundedHalfToEven) {
  fake.random.Push({0.125f, 0.75f});  // -7.5 and 2.5
  DropItemOnFloor(600, 3, 9, 0);
  const FloorItem& f = Cell(600).FloorItems[0];
  EXPECT_EQ(f.Item, 9);
  EXPECT_EQ(f.Spot, 3);
  EXPECT_EQ(f.OffsetX, -8);
  EXPECT_EQ(f.OffsetY, 2);
  fake.random.Push({0.0f, 0.99999994f});
  DropItemOnFloor(600, 0, 10, 0);
  EXPECT_EQ(Cell(600).FloorItems[1].OffsetX, -10);
  EXPECT_EQ(Cell(600).FloorItems[1].OffsetY, 5);
}

// The last index stops at 254. The refused item leaves the list as it was.
TEST_F(FloorItemsTest, AFloorHoldsAtMost255Items) {
  for (int i = 0; i < 255; ++i) Drop(600, 0, 7);
  EXPECT_EQ(DropItemOnFloor(600, 0, 7, 0), 0);
  EXPECT_EQ(Cell(600).FloorItemLast, 254);
}

// A label is a map name, spaces and a cell number from 0 to 1599. An empty label, n/a in either
// case, a missing or non-numeric cell and 1600 all lead nowhere, and nothing is queued.
TEST_F(FloorItemsTest, PitLabelsNameTheTargetLevelAndCell) {
  struct Case {
    std::string label;
    int16_t result;
  };
  const std::vector<Case> cases = {
      {"mapa3 812", -1}, {"", 0},          {"n/a", 0},        {"N/A *", 0},       {"n/A", 0},
      {"mapa3", 0},      {"mapa3 x12", 0}, {"mapa3 1600", 0}, {"mapa3 1599", -1}, {"mapa3  7", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Emptied for each label, so a last index of 0 can come from this call alone.
    ClearUpperList(g.data.FallenItems, g.data.FallenItemsUpper);
    Cell(600).Label = c.label;
    EXPECT_EQ(QueueFallingItem(600, 2, 14), c.result);
    EXPECT_EQ(g.data.FallenItemsUpper, c.result == -1 ? 0 : -1);
  }
  Cell(600).Label = "mapa3 812";
  ClearUpperList(g.data.FallenItems, g.data.FallenItemsUpper);
  QueueFallingItem(600, 2, 14);
  const FallenItem& f = g.data.FallenItems[0];
  EXPECT_EQ(f.Item, 14);
  EXPECT_EQ(f.TargetCell, 812);
  EXPECT_EQ(f.Spot, 2);
  EXPECT_EQ(f.TargetMap, "mapa3");
}

// The drop counts as done although the floor stays empty, because the item now waits in the queue
// for its level.
TEST_F(FloorItemsTest, AnItemDroppedIntoAPitFallsToItsLevel) {
  Cell(600).Kind = kCellPit;
  Cell(600).Label = "mapa9 41";
  EXPECT_EQ(DropItemOnFloor(600, 1, 7, 0), -1);  // no offsets drawn
  EXPECT_EQ(Cell(600).FloorItemLast, -1);
  EXPECT_EQ(g.data.FallenItemsUpper, 0);
  EXPECT_EQ(g.data.FallenItems[0].TargetMap, "mapa9");
}

// The search runs from the newest entry back: quarter 2 holds 5 and 7, and 7 comes up first. The
// entries left behind keep their order.
TEST_F(FloorItemsTest, PickUpTakesTheItemDroppedLastInThatQuarter) {
  Drop(600, 2, 5);
  Drop(600, 1, 6);
  Drop(600, 2, 7);
  PickUpFloorItem(600, 2);
  EXPECT_EQ(g.rules.HandItem, 7);
  EXPECT_EQ(g.rules.HandHoldsItem, -1);
  EXPECT_EQ(FloorOf(600), (std::vector<int16_t>{5, 6}));
  g.rules.HandHoldsItem = 0;
  PickUpFloorItem(600, 3);  // nothing there
  EXPECT_EQ(g.rules.HandHoldsItem, 0);
  PickUpFloorItem(600, 1);
  // The hand still holds item 6 here, yet item 5 leaves the floor. Checking for a free hand is up
  // to the caller.
  PickUpFloorItem(600, 2);
  EXPECT_EQ(Cell(600).FloorItemLast, -1);
  EXPECT_TRUE(Cell(600).FloorItems.empty());
}

// Coins never reach the hand: they leave the floor, take one draw for their worth and are added to
// the party's gold.
TEST_F(FloorItemsTest, PickedUpCoinsBecomeGold) {
  Drop(600, 0, 31);
  fake.random.Push(0.5f);
  PickUpFloorItem(600, 0);
  EXPECT_EQ(g.rules.PartyGold, 7);
  EXPECT_EQ(g.rules.HandHoldsItem, 0);
  EXPECT_EQ(Cell(600).FloorItemLast, -1);
}

TEST_F(FloorItemsTest, PickingUpItem119TheFirstTimeSetsStoryFlag23) {
  Drop(600, 0, 119);
  PickUpFloorItem(600, 0);
  EXPECT_EQ(g.rules.StoryFlags[23], 1);
  // A flag that is already set keeps its value; a second pick-up must not put it back to 1.
  g.rules.StoryFlags[23] = 5;
  g.rules.HandHoldsItem = 0;
  Drop(600, 0, 119);
  PickUpFloorItem(600, 0);
  EXPECT_EQ(g.rules.StoryFlags[23], 5);
}

// Zones 1 and 2 are the near half of the cell ahead, map entries 2 and 3; zones 3 and 4 are the
// far half of the party's own cell, entries 0 and 1. Facing 2, zone 1 reads entry 2 of {1, 3, 0,
// 2} and gets quarter 0.
TEST_F(FloorItemsTest, ViewZonesMapToQuartersByFacing) {
  struct Case {
    int16_t facing;
    std::array<int16_t, 4> quadrants;
  };
  const std::vector<Case> cases = {
      {0, {0, 1, 2, 3}}, {2, {1, 3, 0, 2}}, {1, {3, 2, 1, 0}}, {3, {2, 0, 3, 1}}};
  for (const Case& c : cases) {
    g.engine.PartyFacing = c.facing;
    g.engine.QuadrantMap = c.quadrants;
    for (int16_t zone = 1; zone <= 4; ++zone) {
      SCOPED_TRACE(testing::Message() << "facing " << c.facing << " zone " << zone);
      Cell(kPartyCell).FloorItems.clear();
      Cell(kPartyCell).FloorItemLast = -1;
      Cell(kAhead).FloorItems.clear();
      Cell(kAhead).FloorItemLast = -1;
      Hold(8);
      fake.random.Push({0.5f, 0.5f});
      ClickViewSpot(zone);
      EXPECT_TRUE(HandEmpty());
      // The cell ahead comes from the view list and not from the facing, so it stays the same in
      // every row of the table.
      const int16_t cell = zone <= 2 ? kAhead : kPartyCell;
      ASSERT_EQ(Cell(cell).FloorItemLast, 0);
      const int16_t entry = zone <= 2 ? zone + 1 : zone - 3;
      EXPECT_EQ(Cell(cell).FloorItems[0].Spot, c.quadrants[entry]);
      // The hand is empty now, so the same click picks up, and it must look in the same quarter.
      ClickViewSpot(zone);  // and picked up again
      EXPECT_EQ(g.rules.HandItem, 8);
    }
  }
}

TEST_F(FloorItemsTest, FacingEastZone3IsQuarter1AndZone1IsQuarter0Ahead) {
  g.engine.PartyFacing = 2;
  g.engine.QuadrantMap = {1, 3, 0, 2};
  // Direction 2 is east, one cell further in the same row, so here the view agrees with the
  // facing.
  g.engine.ViewCells[7] = kPartyCell + 1;
  Hold(8);
  fake.random.Push({0.5f, 0.5f});
  ClickViewSpot(3);
  EXPECT_EQ(Cell(kPartyCell).FloorItems[0].Spot, 1);
  Hold(9);
  fake.random.Push({0.5f, 0.5f});
  ClickViewSpot(1);
  EXPECT_EQ(Cell(kPartyCell + 1).FloorItems[0].Spot, 0);
}

// The side looked at belongs to the party's cell in the direction it faces. These kinds block a
// drop ahead, and the item stays in the hand.
TEST_F(FloorItemsTest, ClosedSidesAheadStopDropsIntoTheNextCellOnly) {
  for (int16_t kind : {5, 6, 7, 10}) {
    SCOPED_TRACE(kind);
    Cell(kPartyCell).Sides[0].Kind = kind;
    Hold(8);
    ClickViewSpot(2);
    EXPECT_EQ(g.rules.HandItem, 8);
    EXPECT_EQ(Cell(kAhead).FloorItemLast, -1);
  }
  fake.random.Push({0.5f, 0.5f});
  ClickViewSpot(4);  // the party's own cell takes it
  EXPECT_TRUE(HandEmpty());
  // Zone 2 reads map entry 3, so quarter 3 ahead is the one the next click searches. The side
  // still has kind 10 from the loop.
  Drop(kAhead, 3, 6);
  ClickViewSpot(2);  // picking up is not stopped
  EXPECT_EQ(g.rules.HandItem, 6);
}

// The hand is emptied after a successful drop, not before, so a refusal cannot lose the item.
TEST_F(FloorItemsTest, ARefusedDropKeepsTheItemInTheHand) {
  Cell(kAhead).Kind = kCellNoFloor;
  Hold(8);
  ClickViewSpot(1);
  EXPECT_EQ(g.rules.HandItem, 8);
  EXPECT_EQ(g.rules.HandHoldsItem, -1);
  g.engine.ViewCells[7] = -1;  // nothing visible ahead
  ClickViewSpot(1);
  EXPECT_EQ(g.rules.HandItem, 8);
}

// Zone 0 would throw and the others would drop; both ways out are closed to these items.
TEST_F(FloorItemsTest, Items78And91CannotLeaveTheHand) {
  for (int16_t item : {78, 91}) {
    for (int16_t zone = 0; zone <= 4; ++zone) {
      Hold(item);
      ClickViewSpot(zone);
      EXPECT_EQ(g.rules.HandItem, item);
      EXPECT_EQ(g.rules.HandHoldsItem, -1);
    }
  }
  EXPECT_EQ(Cell(kPartyCell).FloorItemLast, -1);
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
}

// Classes 2, 8 and 9 fly as weapons and roll their damage at launch; the plain item rolls nothing.
// For thrown things DamageType carries a tag: 2 for the plain item, 1 for the star, 0 for knife
// and bolt.
TEST_F(FloorItemsTest, ThrowingLaunchesTheHandsItemAhead) {
  struct Case {
    std::string name;
    int16_t itemClass;
    uint8_t kind;
    int16_t tag;
  };
  const std::vector<Case> cases = {
      {"plain item", 12, kThrownObject, 2},
      {"knife", 2, kThrownWeapon, 0},
      {"bolt", 8, kThrownWeapon, 0},
      {"star", 9, kThrownWeapon, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves the new throw at index 0 in each round.
    ClearUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper);
    Item(20).Class = c.itemClass;
    Hold(20);
    if (c.kind == kThrownWeapon) fake.random.Push(0.5f);  // the weapon's damage roll
    ClickViewSpot(0);
    EXPECT_TRUE(HandEmpty());
    ASSERT_EQ(g.engine.ProjectilesUpper, 0);
    const Projectile& p = g.engine.Projectiles[0];
    EXPECT_EQ(p.Item, 20);
    EXPECT_EQ(p.Kind, c.kind);
    EXPECT_EQ(p.DamageType, c.tag);
    EXPECT_EQ(p.Cell, kPartyCell);
    EXPECT_EQ(p.Direction, 0);
    EXPECT_EQ(p.Owner, 0);
  }
}

// The projectile carries item 0, not 128, so it flies as magic and not as a thrown object. A draw
// of 0.5 lies halfway between 16 and 32 and gives 24.
TEST_F(FloorItemsTest, Item128FliesAsTheThrowersMagic) {
  Member(0).Thievery = 2;
  Hold(kItemSpellThrower);
  fake.random.Push(0.5f);  // power 16 to 32
  ClickViewSpot(0);
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  const Projectile& p = g.engine.Projectiles[0];
  EXPECT_EQ(p.Item, 0);
  EXPECT_EQ(p.Kind, kPartyMissile);
  EXPECT_EQ(p.DamageType, 4);
  EXPECT_FLOAT_EQ(p.Power, 24);
}

// Each obstacle is set up alone and removed before the next, so that every refusal has one cause.
// The item stays in the hand throughout.
TEST_F(FloorItemsTest, NoThrowAgainstAWallAClosedSideOrWhenDead) {
  Hold(20);
  for (int16_t kind : {5, 7}) {
    Cell(kPartyCell).Sides[0].Kind = kind;
    ClickViewSpot(0);
  }
  Cell(kPartyCell).Sides[0].Kind = kSidePlain;
  Cell(kPartyCell).Sides[0].Wall = -1;
  ClickViewSpot(0);
  Cell(kPartyCell).Sides[0].Wall = 0;
  Member(0).Health = 0;
  ClickViewSpot(0);
  EXPECT_EQ(g.rules.HandItem, 20);
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
  g.rules.HandHoldsItem = 0;
  // The member lives again, which leaves the empty hand as the one reason not to throw.
  Member(0).Health = 10;
  ClickViewSpot(0);  // nothing in the hand, nothing to throw
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
}

// An alcove works as a stack: the item put in last comes out first. One draw sets the offset
// across, R x 16 - 8, so 0 gives -8 and 0.5 gives 0; the offset down stays 0.
TEST_F(FloorItemsTest, AlcovesKeepTheirItemsInOrder) {
  fake.random.Push({0.0f, 0.5f});
  PutItemInAlcove(kPartyCell, 3, 5);
  PutItemInAlcove(kPartyCell, 3, 31);
  const CellSide& side = Cell(kPartyCell).Sides[3];
  ASSERT_EQ(side.AlcoveItemLast, 1);
  EXPECT_EQ(side.AlcoveItems[0].OffsetX, -8);
  EXPECT_EQ(side.AlcoveItems[1].OffsetX, 0);
  EXPECT_EQ(side.AlcoveItems[1].OffsetY, 0);
  fake.random.Push(0.0f);
  TakeItemFromAlcove(3);  // the coins on top become gold
  EXPECT_EQ(g.rules.PartyGold, 5);
  // The coins left the hand empty, so the next take reaches the item under them.
  TakeItemFromAlcove(3);
  EXPECT_EQ(g.rules.HandItem, 5);
  EXPECT_EQ(side.AlcoveItemLast, -1);
  EXPECT_TRUE(side.AlcoveItems.empty());
  g.rules.HandHoldsItem = 0;
  TakeItemFromAlcove(3);  // empty: nothing
  EXPECT_EQ(g.rules.HandHoldsItem, 0);
}

// Entries with item -1 are marked as removed. The first argument picks the list: 1 for a cell's
// floor, 0 for an alcove, 2 for a monster's loot. Two marks in a row and one at the end catch a
// loop that skips an entry after erasing.
TEST_F(FloorItemsTest, PurgeRemovesEveryMarkedEntry) {
  for (int16_t item : {5, -1, -1, 7, -1}) Drop(600, 0, item);
  PurgeRemovedItems(1, 600, 0);
  EXPECT_EQ(FloorOf(600), (std::vector<int16_t>{5, 7}));

  CellSide& side = Cell(600).Sides[2];
  side.AlcoveItems = {{-1, 0, 0, 0}, {4, 0, 0, 0}, {-1, 0, 0, 0}};
  side.AlcoveItemLast = 2;
  PurgeRemovedItems(0, 600, 2);
  ASSERT_EQ(side.AlcoveItemLast, 0);
  EXPECT_EQ(side.AlcoveItems[0].Item, 4);

  ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 2);
  g.level.Monsters[1].Loot = {-1, -1};
  // The assignment filled the vector alone; this sets the last index to match before the purge
  // reads it.
  ResizeUpperList(g.level.Monsters[1].Loot, g.level.Monsters[1].LootUpper, 2);
  PurgeRemovedItems(2, 1, 0);
  EXPECT_EQ(g.level.Monsters[1].LootUpper, -1);
  EXPECT_TRUE(g.level.Monsters[1].Loot.empty());
}

// Adds nothing to the fixture; it groups the flight tests under their own name.
class FlyingObjectTest : public FloorItemsTest {};

// Positions in a cell run from 0 to 15. Crossing an edge puts the object at the opposite edge of
// the next cell and leaves the other axis alone: going north it enters at 15 down and stays at 7
// across. A result of 0 means it is still flying.
TEST_F(FlyingObjectTest, ObjectsCrossIntoTheNextCell) {
  struct Case {
    int16_t direction;
    int16_t cell;
    int16_t offsetX, offsetY;
  };
  const std::vector<Case> cases = {{0, 460, 7, 15}, {1, 540, 7, 0}, {2, 501, 0, 7}, {3, 499, 15, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    g.engine.Projectiles.clear();
    Projectile& p = Fly(500, c.direction, kThrownObject, 8);
    p.OffsetX = p.OffsetY = 7;
    EXPECT_EQ(LandFlyingObject(0), 0);
    EXPECT_EQ(p.Cell, c.cell);
    EXPECT_EQ(p.OffsetX, c.offsetX);
    EXPECT_EQ(p.OffsetY, c.offsetY);
  }
}

TEST_F(FlyingObjectTest, WhatStopsAtTheEdge) {
  struct Case {
    std::string name;
    int16_t cell;
    int16_t direction;
    uint8_t kind;
    int16_t sideKind;
    int16_t wall;
    int16_t cellKind;
    bool stops;
  };
  // The edge rows need a check of row and column, not just of the number: east of 39 would be 40,
  // the first cell of the next row, and west of 40 would be 39.
  const std::vector<Case> cases = {
      {"open door stops a thrown item", 500, kNorth, kThrownObject, kSideOpenDoor, 0, kCellFloor, true},
      {"open door stops a thrown weapon", 500, kNorth, kThrownWeapon, kSideOpenDoor, 0, kCellFloor, true},
      {"open door lets a shot pass", 500, kNorth, kShot, kSideOpenDoor, 0, kCellFloor, false},
      {"open door lets a spell pass", 500, kNorth, kMissile18, kSideOpenDoor, 0, kCellFloor, false},
      {"wall", 500, kNorth, kShot, kSidePlain, -1, kCellFloor, true},
      {"closed door", 500, kNorth, kShot, kSideClosedDoor, 0, kCellFloor, true},
      {"forward-only side", 500, kNorth, kShot, kSideForwardOnly, 0, kCellFloor, true},
      {"opaque side lets it pass", 500, kNorth, kShot, kSideOpaque, 0, kCellFloor, false},
      {"chasm below", 500, kNorth, kShot, kSidePlain, 0, kCellChasm, true},
      {"north edge of the grid", 5, kNorth, kShot, kSidePlain, 0, kCellFloor, true},
      {"east edge wraps no more", 39, kEast, kShot, kSidePlain, 0, kCellFloor, true},
      {"west edge", 40, kWest, kShot, kSidePlain, 0, kCellFloor, true},
      {"south edge", 1590, kSouth, kShot, kSidePlain, 0, kCellFloor, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.engine.Projectiles.clear();
    MapCell& cell = Cell(c.cell);
    cell.Kind = c.cellKind;
    cell.Label = "0";
    cell.Sides[c.direction].Kind = c.sideKind;
    cell.Sides[c.direction].Wall = c.wall;
    Fly(c.cell, c.direction, c.kind, 8);
    // Thrown things use three draws as they come down: one for the quarter and two for the
    // offsets. Shots and spells use none.
    if (c.stops && c.kind <= kThrownWeapon) fake.random.Push({0.5f, 0.5f, 0.5f});  // it comes down
    EXPECT_EQ(LandFlyingObject(0), c.stops ? -1 : 0);
    cell.Kind = kCellFloor;
    // Most rows share cell 500, so its side must be open again before the next one.
    cell.Sides[c.direction] = CellSide{};
  }
}

TEST_F(FlyingObjectTest, AThrowStopsInItsStopCell) {
  Projectile& p = Fly(500, 0, kThrownObject, 8);
  // The way north is open, so the stop cell alone ends this flight.
  p.LandingCell = 500;
  fake.random.Push({0.2f, 0.5f, 0.5f});
  EXPECT_EQ(LandFlyingObject(0), -1);
  EXPECT_EQ(FloorOf(500), (std::vector<int16_t>{8}));
  EXPECT_EQ(Cell(500).FloorItems[0].Spot, 0);
}

// The quarter is taken from the half at the edge ahead. A draw below 0.5 picks the first of its
// two quarters: flying east, 0.0 gives 1 and 0.9 gives 3.
TEST_F(FlyingObjectTest, StoppedItemsLandInTheHalfTheyFlewTowards) {
  struct Case {
    int16_t direction;
    float draw;
    int16_t quarter;
  };
  const std::vector<Case> cases = {{0, 0.4f, 0}, {0, 0.5f, 1}, {1, 0.4f, 2}, {1, 0.6f, 3},
                                   {2, 0.0f, 1}, {2, 0.9f, 3}, {3, 0.3f, 0}, {3, 0.7f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " draw " << c.draw);
    g.engine.Projectiles.clear();
    Cell(500).FloorItems.clear();
    Cell(500).FloorItemLast = -1;
    Cell(500).Sides[c.direction].Wall = -1;
    Fly(500, c.direction, kThrownObject, 8);
    fake.random.Push({c.draw, 0.5f, 0.5f});
    EXPECT_EQ(LandFlyingObject(0), -1);
    EXPECT_EQ(Cell(500).FloorItems[0].Spot, c.quarter);
    Cell(500).Sides[c.direction] = CellSide{};
  }
}

// With -1 the far half is used, with 0 the half the object came from. Going north these are
// quarters 0 and 1, or 2 and 3.
TEST_F(FlyingObjectTest, LandingSpotHalves) {
  struct Case {
    int16_t direction;
    int16_t farHalf;
    int16_t first, second;
  };
  const std::vector<Case> cases = {{0, -1, 0, 1}, {1, -1, 2, 3}, {2, -1, 1, 3}, {3, -1, 0, 2},
                                   {0, 0, 2, 3},  {1, 0, 0, 1},  {2, 0, 0, 2},  {3, 0, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " far half " << c.farHalf);
    g.engine.Projectiles.clear();
    Fly(500, c.direction, kThrownObject, 8);
    fake.random.Push({0.49f, 0.5f});
    EXPECT_EQ(ChooseLandingSpot(0, c.farHalf), c.first);
    EXPECT_EQ(ChooseLandingSpot(0, c.farHalf), c.second);
  }
  // A direction outside 0 to 3 falls back to quarter 0.
  g.engine.Projectiles[0].Direction = 7;
  EXPECT_EQ(ChooseLandingSpot(0, -1), 0);
}

TEST_F(FlyingObjectTest, OverAPitMarkedWithAStarItLandsInTheNearHalf) {
  Cell(500).Kind = kCellPit;
  // The star asks for the near half, and n/a means the pit has no target, so the item stays on
  // this cell's floor. North with 0.9 gives quarter 3.
  Cell(500).Label = "n/a *";
  Cell(500).Sides[0].Wall = -1;
  Fly(500, 0, kThrownObject, 8);
  fake.random.Push({0.9f, 0.5f, 0.5f});
  EXPECT_EQ(LandFlyingObject(0), -1);
  EXPECT_EQ(Cell(500).FloorItems[0].Spot, 3);
}

// A chasm refuses drops, so the item goes to the cell in the label, on the same level. The quarter
// is still chosen from the flight: east with 0.8 gives 3.
TEST_F(FlyingObjectTest, AnItemStoppingOverAChasmFallsToTheCellItNames) {
  Cell(500).Kind = kCellChasm;
  Cell(500).Label = "812";
  Fly(500, 2, kThrownWeapon, 8);
  fake.random.Push({0.8f, 0.5f, 0.5f});
  EXPECT_EQ(LandFlyingObject(0), -1);
  EXPECT_EQ(FloorOf(812), (std::vector<int16_t>{8}));
  EXPECT_EQ(Cell(812).FloorItems[0].Spot, 3);
  EXPECT_EQ(Cell(500).FloorItemLast, -1);
}

TEST_F(FlyingObjectTest, StoppedShotsAndSpellsLeaveNothing) {
  Cell(500).Sides[0].Wall = -1;
  Fly(500, 0, kShot, 8);
  Fly(500, 0, kMissile18, 8);
  EXPECT_EQ(LandFlyingObject(0), -1);
  // Index 1 still names the second projectile, so landing the first did not take it off the list.
  EXPECT_EQ(LandFlyingObject(1), -1);
  EXPECT_EQ(Cell(500).FloorItemLast, -1);
}

TEST_F(FlyingObjectTest, LandingEverythingUsesQuarters0To2AndEmptiesTheList) {
  Cell(300).Kind = kCellPit;
  Cell(300).Label = "mapa2 20";
  Cell(301).Kind = kCellPit;
  Cell(301).Label = "n/a";
  Fly(600, 0, kThrownObject, 5);
  Fly(600, 1, kShot, 6);
  Fly(600, 2, kThrownWeapon, 7);
  Fly(300, 0, kThrownObject, 9);
  Fly(301, 0, kThrownObject, 10);
  // Drawn in list order: three for item 5, none for the shot, three for item 7, one for item 9,
  // which needs a quarter but no offsets as it falls, and three for item 10.
  fake.random.Push({0.99999994f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.4f, 0.5f, 0.5f});
  LandFlyingItems();
  EXPECT_EQ(fake.random.Remaining(), 0u);
  EXPECT_EQ(FloorOf(600), (std::vector<int16_t>{5, 7}));
  EXPECT_EQ(Cell(600).FloorItems[0].Spot, 2);
  EXPECT_EQ(Cell(600).FloorItems[1].Spot, 0);
  ASSERT_EQ(g.data.FallenItemsUpper, 0);
  EXPECT_EQ(g.data.FallenItems[0].Item, 9);
  EXPECT_EQ(g.data.FallenItems[0].Spot, 1);
  // A pit that leads nowhere keeps the item on its floor.
  EXPECT_EQ(FloorOf(301), (std::vector<int16_t>{10}));
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
  EXPECT_TRUE(g.engine.Projectiles.empty());
}

TEST_F(FloorItemsTest, NoThrowAtAMonsterAhead) {
  Hold(20);
  ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
  g.level.Monsters[0].Cell = kAhead;
  // The cell's index is what links it to the monster; 0 is a valid entry.
  Cell(kAhead).MonsterIndex = 0;
  ClickViewSpot(0);
  EXPECT_EQ(g.rules.HandItem, 20);
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
}

// The active member's colour is used for the notice. Refusals show text 48 for an item that cannot
// leave the hand and text 49 for a dead thrower.
TEST_F(FloorItemsTest, ThrowSoundsAndRefusalTexts) {
  FillStringTable();
  SoundOn();
  g.shell.MemberColours[0] = 55;
  Item(20).Class = 12;
  Item(21).Class = 2;
  Hold(20);
  fake.random.Push(0.5f);  // the throw's random pitch
  ClickViewSpot(0);
  Hold(21);
  fake.random.Push(0.5f);  // the knife's damage roll; it flies with its own launch sound only
  ClickViewSpot(0);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"throw_item", "throw_knife"}));
  Hold(kItemAnvil);
  ClickViewSpot(3);
  EXPECT_EQ(g.covers.NoticeText, "text 48 ");
  EXPECT_EQ(g.covers.NoticeColour, 55);
  EXPECT_EQ(g.covers.NoticeDuration, 950);
  Member(0).Health = 0;
  Hold(20);
  g.covers.NoticeDuration = 0;
  ClickViewSpot(0);
  EXPECT_EQ(g.covers.NoticeText, "text 49 ");
}

TEST_F(FloorItemsTest, PickUpsAreNamedAndDropsTick) {
  SoundOn();
  Item(8).Name = "Torch";
  Hold(8);
  fake.random.Push({0.5f, 0.5f});
  ClickViewSpot(3);
  // The first click dropped the torch in this quarter; the second takes it back, and the pick-up
  // is what shows its name.
  ClickViewSpot(3);
  EXPECT_EQ(g.covers.NoticeText, "Torch  ");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_taked", "gui_take"}));
}

}  // namespace
