// The live monster table: spawning with loot, health rolls, removal with its story hooks and the
// cell invariant, how monsters are seen, and where they stand.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "monster_fixture.h"
#include "rules/conditions.h"
#include "rules/live_monsters.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

namespace {

using MonsterTableTest = MonsterTest;

// The order of the draws is part of the behaviour tested: swapping two of them would give other
// values from the same queue. The ranges are chosen so that each draw can be followed to its
// field.
TEST_F(MonsterTableTest, SpawnDrawsMirrorThenFirstActionThenHealth) {
  MonsterType& t = Type(4);
  t.HealthMin = 5;
  t.HealthMax = 9;
  t.Ammunition = 6;
  t.PictureHandle = 33;
  const int16_t cell = Cell(3, 4);
  // The first 0.5 decides the mirroring, 0.75 delays the first action by 0.75 * 2000 = 1500, and
  // the last 0.5 gives a health of 0.5 * (9 - 5) + 5 = 7.
  fake.random.Push({0.5f, 0.75f, 0.5f});
  SpawnMonster(cell, 4, 2);
  ASSERT_EQ(g.level.MonstersUpper, 0);
  const MonsterInstance& m = Mon(0);
  EXPECT_EQ(m.Cell, cell);
  EXPECT_EQ(At(cell).MonsterIndex, 0);
  EXPECT_EQ(m.Type, 4);
  EXPECT_EQ(m.Facing, 2);
  EXPECT_EQ(m.ViewFacing, 3) << "party facing north, monster looking east";
  EXPECT_EQ(m.Mirrored, -1) << "a draw of exactly 0.5 mirrors";
  EXPECT_EQ(m.PictureHandle, 33);
  EXPECT_EQ(m.ActionTick, Now() + 1500);
  EXPECT_EQ(m.Active, -1);
  EXPECT_EQ(m.Ammo, 6);
  EXPECT_FLOAT_EQ(m.Health, 7.0f) << "a fraction of the span, no whole-number step";
  EXPECT_FLOAT_EQ(m.MaxHealth, 7.0f);
  EXPECT_EQ(m.CameFrom, -1);
  EXPECT_EQ(m.PendingDir, -1);
  EXPECT_EQ(m.ParalysisTime, -1);
  EXPECT_EQ(m.FrightenedTime, -1);
  // An upper bound of -1 stands for an empty list, the same convention as in the monster table.
  EXPECT_EQ(m.LootUpper, -1);
  EXPECT_EQ(fake.random.Remaining(), 0u);

  // A draw just under 0.5 leaves the picture unmirrored, and a draw of 0 makes the first action
  // due at once.
  fake.random.Push({0.4999f, 0.0f, 0.99f});
  SpawnMonster(Cell(5, 5), 4, 0);
  EXPECT_EQ(Mon(1).Mirrored, 0);
  EXPECT_EQ(Mon(1).ActionTick, Now());
  EXPECT_TRUE(TableIsDense());
}

TEST_F(MonsterTableTest, HealthRollsKeepTheirFraction) {
  Type(1).HealthMin = Type(1).HealthMax = 10;
  Type(2).HealthMin = 5;
  Type(2).HealthMax = 9;
  AddMonster(Cell(1, 1), 1);
  AddMonster(Cell(2, 1), 2);
  AddMonster(Cell(3, 1), 2);
  // One number is taken for each monster in table order. The first monster uses up 0.3 although
  // its range is empty: 0.3 * 0 + 10 = 10.
  fake.random.Push({0.3f, 0.0f, 0.999f});
  RollMonsterHealth();
  EXPECT_FLOAT_EQ(Mon(0).Health, 10.0f);
  EXPECT_FLOAT_EQ(Mon(1).Health, 5.0f);
  // The largest draw gives 8.996, so HealthMax itself is not reached while the range is not empty.
  // Health and MaxHealth both replace the 100 set by AddMonster.
  EXPECT_FLOAT_EQ(Mon(2).MaxHealth, 0.999f * 4 + 5);
  EXPECT_LT(Mon(2).Health, 9.0f);
}

// A carried item is resolved step by step until it is no longer a group, and then variants are
// applied. An entry that ends in nothing is left out of the loot without a gap.
TEST_F(MonsterTableTest, SpawnedLootResolvesGroupsAndItsOwnVariantWindow) {
  // Item 200 is a group whose candidates are item 201 (another group) and nothing; 201 gives 27.
  Item(200).Class = kClassRandomGroup;
  Item(201).Class = kClassRandomGroup;
  for (int i = 0; i < 10; ++i) {
    // A draw picks one of ten slots: 0.0 reads slot 0 and finds 201, while 0.9 reads slot 9 and
    // finds -1, which is nothing.
    Item(200).Param[i] = i < 5 ? 201 : -1;
    Item(201).Param[i] = 27;
  }
  Item(27).Class = kClassVariant;
  Item(33).Class = kClassVariant;  // outside the window of monsters made during play
  Type(3).CarriedItems = {200, 200, 33, 50};
  ResizeUpperList(Type(3).CarriedItems, Type(3).CarriedItemsUpper, 4);
  fake.random.Push({0.9f, 0.0f, 0.5f});  // mirror, first action, health
  fake.random.Push(0.0f);                // 200 -> 201
  fake.random.Push(0.0f);                // 201 -> 27
  // The variant adds 0.75 * 4 = 3, so item 27 becomes 108 - 102 + 3 = 9, the first entry of the
  // expected loot.
  fake.random.Push(0.75f);               // variant 27 * 4 - 102 + 3
  fake.random.Push(0.9f);                // 200 -> nothing
  SpawnMonster(Cell(6, 6), 3, 0);
  EXPECT_EQ(Mon(0).Loot, (std::vector<int16_t>{9, 33, 50}));
  EXPECT_EQ(Mon(0).LootUpper, 2);
  // An empty queue shows that items 33 and 50 were copied without a draw.
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

// Five monsters stand side by side on (1, 2) to (5, 2), and monster i has type i + 1. The type
// therefore still identifies a monster after removal has changed its index.
class MonsterRemovalTest : public MonsterTest {
 protected:
  MonsterRemovalTest() {
    for (int i = 0; i < 5; ++i) AddMonster(Cell(i + 1, 2), static_cast<int16_t>(i + 1));
  }
};

TEST_F(MonsterRemovalTest, RemovingMovesTheLastMonsterIntoTheSlot) {
  // The last monster gets loot so that the test sees the whole instance move, lists included, and
  // not just its type.
  Mon(4).Loot = {77, 78};
  ResizeUpperList(Mon(4).Loot, Mon(4).LootUpper, 2);
  RemoveMonster(2);
  EXPECT_EQ(g.level.MonstersUpper, 3);
  EXPECT_EQ(Mon(2).Type, 5);
  EXPECT_EQ(Mon(2).Loot, (std::vector<int16_t>{77, 78}));
  // The moved monster keeps its cell but has a new index, so its cell must be rewritten from 4 to
  // 2. Otherwise it would point past the end of the table.
  EXPECT_EQ(At(Cell(5, 2)).MonsterIndex, 2);
  EXPECT_EQ(At(Cell(3, 2)).MonsterIndex, -1);
  EXPECT_TRUE(TableIsDense());

  // Here the removed slot is also the last, so no monster takes its place and its cell must end up
  // at -1.
  RemoveMonster(3);  // the last one
  EXPECT_EQ(g.level.MonstersUpper, 2);
  EXPECT_EQ(At(Cell(4, 2)).MonsterIndex, -1);
  EXPECT_TRUE(TableIsDense());

  // Index 0 is used each time because the slot is refilled from the end until the table is empty.
  for (int i = 0; i < 3; ++i) RemoveMonster(0);
  EXPECT_EQ(g.level.MonstersUpper, -1);
  EXPECT_TRUE(g.level.Monsters.empty());
  EXPECT_TRUE(TableIsDense());
}

TEST_F(MonsterRemovalTest, OnlyTheFirstMonsterOnThePartysCellGoes) {
  // A level file may leave a monster where the party arrives.
  At(Cell(3, 2)).MonsterIndex = -1;
  // The monster is moved by hand, so its old cell is cleared first and the party's cell set
  // afterwards. The table has to be consistent before the removal.
  Mon(2).Cell = g.engine.PartyCell;
  At(g.engine.PartyCell).MonsterIndex = 2;
  RemoveMonsterOnPartyCell();
  EXPECT_EQ(g.level.MonstersUpper, 3);
  for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) EXPECT_NE(Mon(i).Cell, g.engine.PartyCell);
  EXPECT_TRUE(TableIsDense());
  // With no monster left on the cell, a second call must change nothing.
  RemoveMonsterOnPartyCell();
  EXPECT_EQ(g.level.MonstersUpper, 3);
}

// Each hook depends on the level name, compared without regard to case, and some also on the
// monster's type or the flag's current value. A hook that expects a certain value must not reset a
// story that has moved on.
TEST_F(MonsterTableTest, RemovalStoryHooksByLevelAndFlags) {
  struct Case {
    std::string name;
    std::string level;
    int16_t type;
    int flag;
    int16_t before;
    int16_t after;
  };
  const std::vector<Case> cases = {
      {"mapa1 moves flag 15 from 1 to 2", "MAPA1", 1, 15, 1, 2},
      {"mapa1 leaves another value", "mapa1", 1, 15, 3, 3},
      {"mapa17 sets 57 for type 23 whatever it was", "mapa17", 23, 57, 7, 2},
      {"mapa17 ignores other types", "mapa17", 22, 57, 7, 7},
      {"mapa24 sets 14 once", "mapa24", 23, 14, 0, 1},
      {"mapa24 keeps a later value", "mapa24", 23, 14, 5, 5},
      {"mapa32 moves 47 for type 50", "mapa32", 50, 47, 1, 2},
      {"mapa32 ignores other types", "mapa32", 49, 47, 1, 1},
      {"another level changes nothing", "mapa2", 23, 57, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.data.CurrentMapName = c.level;
    g.rules.StoryFlags[c.flag] = c.before;
    AddMonster(Cell(1, 1), c.type);
    // This empties the table again, so the next case's monster also gets index 0.
    RemoveMonster(0);
    EXPECT_EQ(g.rules.StoryFlags[c.flag], c.after);
    EXPECT_TRUE(TableIsDense());
  }
}

// The removal goes through RemoveMonsterOnPartyCell to show that this route triggers the level's
// hook too, not just a direct call of RemoveMonster.
TEST_F(MonsterRemovalTest, Mapa36EndsEveryMembersTimedEffectsOnEveryRemoval) {
  g.data.CurrentMapName = "mapa36";
  for (int16_t s = 0; s < kPartySize; ++s) {
    Member(s).HasteTime = 60000;
    Member(s).HasteStart = Now();
    AddCondition(s, kConditionHasted);
  }
  Mon(1).Cell = g.engine.PartyCell;
  At(Cell(2, 2)).MonsterIndex = -1;
  At(g.engine.PartyCell).MonsterIndex = 1;
  RemoveMonsterOnPartyCell();
  for (int16_t s = 0; s < kPartySize; ++s) {
    EXPECT_EQ(Member(s).HasteTime, -1) << s;
    EXPECT_EQ(Member(s).StatusEffectCount, 0) << s;
  }
}

TEST_F(MonsterTableTest, ViewFacingFollowsBothFacings) {
  // Rows are the party's facing and columns the monster's. The values are relative to the party: 0
  // looks the same way, 1 to its left, 2 towards it and 3 to its right. For a party facing south,
  // a monster facing east looks left and gives 1.
  const int16_t expected[4][4] = {{0, 2, 3, 1}, {2, 0, 1, 3}, {1, 3, 0, 2}, {3, 1, 2, 0}};
  const int16_t m = AddMonster(Cell(5, 5));
  for (int16_t party = 0; party < 4; ++party) {
    for (int16_t facing = 0; facing < 4; ++facing) {
      PlaceParty(Cell(20, 20), party);
      Mon(m).Facing = facing;
      UpdateMonsterViewFacing(m);
      EXPECT_EQ(Mon(m).ViewFacing, expected[party][facing]) << party << " " << facing;
    }
  }
  PlaceParty(Cell(20, 20), 2);
  Mon(m).Facing = 0;
  UpdateMonsterViewFacing(m);
  EXPECT_EQ(Mon(m).ViewFacing, 1) << "a party facing east sees a monster facing north look to its left";
}

TEST_F(MonsterTableTest, MonsterInFrontStopsAtWallsAndTheGridsEdge) {
  const int16_t here = Cell(10, 10);
  AddMonster(Cell(11, 10));
  EXPECT_EQ(MonsterInFront(2, here), 0);
  EXPECT_EQ(MonsterInFront(3, here), -1);
  SideOf(here, 2).Wall = -1;
  EXPECT_EQ(MonsterInFront(2, here), -1) << "through a wall";
  // The wall is removed again so that the door is tested alone.
  SideOf(here, 2).Wall = 0;
  SideOf(here, 2).Kind = kSideClosedDoor;
  EXPECT_EQ(MonsterInFront(2, here), 0) << "a closed door does not hide it";

  // Cell (0, 11) is number 440, directly after (39, 10) with 439, so stepping by number would find
  // this monster in the next row.
  AddMonster(Cell(0, 11));
  EXPECT_EQ(MonsterInFront(2, Cell(39, 10)), -1) << "east of the last column lies no cell";
  AddMonster(Cell(5, 0));
  EXPECT_EQ(MonsterInFront(0, Cell(5, 0) + 0), -1);
  // South of the last row the number would be 1565 + 40 = 1605, beyond the 1600 cells of the grid.
  EXPECT_EQ(MonsterInFront(1, Cell(5, 39) - 0), -1);
}

// The argument is relative to the party: 0 ahead, 1 behind, 2 left, and other values right. A
// result of -1 means a monster is there and 0 means none.
TEST_F(MonsterTableTest, MonsterBesidePartyByRelativeDirection) {
  const int16_t p = Cell(20, 20);
  PlaceParty(p, 2);  // east: ahead +1, behind -1, left -40, right +40
  AddMonster(p + 1);
  AddMonster(p - 40);
  EXPECT_EQ(IsMonsterBesideParty(0), -1);
  EXPECT_EQ(IsMonsterBesideParty(1), 0);
  EXPECT_EQ(IsMonsterBesideParty(2), -1);
  EXPECT_EQ(IsMonsterBesideParty(3), 0);
  SideOf(p, 2).Wall = -1;
  EXPECT_EQ(IsMonsterBesideParty(0), -1) << "sides are not looked at";

  // Turning the party leaves the monsters in place but changes what each direction means: the
  // monster on p + 1 was ahead and is now on the left.
  PlaceParty(p, 1);  // south: right is west
  EXPECT_EQ(IsMonsterBesideParty(2), -1) << "left of south is east";
  EXPECT_EQ(IsMonsterBesideParty(7), 0);
  AddMonster(p - 1);
  EXPECT_EQ(IsMonsterBesideParty(7), -1) << "any other value is right";
}

// The rows at the edge are excluded as a whole. The monster on p + 1 lies on the grid and straight
// ahead, yet the answer is 0.
TEST_F(MonsterTableTest, PartyInTheFirstOrLastRowNeverFindsAMonsterBesideIt) {
  for (int row : {0, 39}) {
    SCOPED_TRACE(row);
    ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
    InitMapCells();
    const int16_t p = Cell(10, row);
    PlaceParty(p, 2);
    AddMonster(p + 1);
    EXPECT_EQ(IsMonsterBesideParty(0), 0);
  }
}

TEST_F(MonsterTableTest, MonsterOnCellNamesOnlyALiveMonsterOfAPlaceOnTheGrid) {
  const int16_t m = AddMonster(Cell(3, 3));
  // The cell names index 1 while the table ends at 0. Such an index has to be rejected before it
  // is used to read the table.
  At(Cell(4, 3)).MonsterIndex = static_cast<int16_t>(m + 1);  // past the live monsters
  EXPECT_EQ(MonsterOnCell(Cell(3, 3)), m);
  EXPECT_EQ(MonsterOnCell(Cell(4, 3)), -1);
  EXPECT_EQ(MonsterOnCell(Cell(5, 3)), -1);
  EXPECT_EQ(MonsterOnCell(-1), -1);  // a hidden view entry
  EXPECT_EQ(MonsterOnCell(kMapCellCount), -1);
}

TEST_F(MonsterTableTest, MonstersInViewComeNearestFirstAheadLeftRightBehindAndTwiceWhenSeenTwice) {
  EngineState& e = g.engine;
  // All four lists are emptied first, so that the entries set below are the only ones visited.
  e.ViewCells.fill(-1);
  e.ViewCellsLeft.fill(-1);
  e.ViewCellsRight.fill(-1);
  e.ViewCellsBack.fill(-1);
  // The monsters are added in the reverse of the expected order, so a walk through the monster
  // table itself would fail.
  const int16_t far = AddMonster(Cell(1, 1));
  const int16_t behind = AddMonster(Cell(2, 1));
  const int16_t left = AddMonster(Cell(3, 1));
  const int16_t ahead = AddMonster(Cell(4, 1));
  // The position in a list is the depth. Everything at depth 0 comes before depth 9, and within
  // one depth the order is ahead, left, right, behind.
  e.ViewCells[9] = Cell(1, 1);
  e.ViewCellsBack[0] = Cell(2, 1);
  e.ViewCellsLeft[0] = Cell(3, 1);
  e.ViewCells[0] = Cell(4, 1);
  e.ViewCellsRight[9] = Cell(1, 1);  // the far monster is in two lists
  e.ViewCellsRight[4] = Cell(5, 1);  // an empty cell
  std::vector<int16_t> seen;
  ForEachMonsterInView([&](int16_t monster) { seen.push_back(monster); });
  EXPECT_EQ(seen, (std::vector<int16_t>{ahead, left, behind, far, far}));
}

TEST_F(MonsterTableTest, DistanceInWholeCellsTruncated) {
  PlaceParty(Cell(20, 20), 0);
  struct Case {
    int dx, dy;
    int16_t distance;
  };
  // The straight-line distance is cut off, not rounded: (6, 3) is about 6.7 and gives 6, while
  // (-5, -5) is about 7.07 and gives 7.
  const std::vector<Case> cases = {{0, 0, 0}, {1, 1, 1}, {2, 1, 2},  {0, 3, 3},
                                   {6, 2, 6}, {6, 3, 6}, {-5, -5, 7}};
  const int16_t m = AddMonster(Cell(1, 1));
  for (const Case& c : cases) {
    Mon(m).Cell = Cell(20 + c.dx, 20 + c.dy);
    EXPECT_EQ(MonsterDistanceToParty(m), c.distance) << c.dx << "," << c.dy;
  }
}

}  // namespace
