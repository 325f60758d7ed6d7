// Monster movement and reach: the side kinds, the cells a monster may enter, turning and stepping,
// hunting, fleeing and wandering choices, melee reach and the open line for a shot.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "engine/directions.h"
#include "monster_fixture.h"
#include "rules/monster_movement.h"
#include "world/level_kinds.h"
#include "world/monster_type.h"

namespace {

// These tests place monsters around a party on cell (20, 20) and check which moves, blows and
// shots the grid allows. Directions are 0 north, 1 south, 2 east and 3 west, and they also index
// the sides of a cell. CanMonsterStep judges a single direction, MoveMonster turns a monster and
// then moves it on a second call, and MonsterStepTowardParty and MonsterStepAside choose the
// direction. A monster's Facing, PendingDir and CameFrom carry the decision from one call to the
// next, so tests that reuse a monster reset them.
class MonsterMovementTest : public MonsterTest {
 protected:
  MonsterMovementTest() { PlaceParty(Cell(20, 20), 0); }
  // The result is 0 when the step is allowed and -1 when it is refused, the reverse of the yes and
  // no of CanMonsterReachParty.
  int16_t Step(int16_t m, int16_t dir) { return CanMonsterStep(Mon(m), dir, m); }
};

TEST_F(MonsterMovementTest, SideKindsForAStep) {
  struct Case {
    int16_t kind;
    int16_t aware;
    int32_t fright;
    int16_t result;
  };
  // An opaque side is the one kind here that depends on the monster's state: it opens to an aware
  // monster that is not frightened. Closed doors and forward-only sides refuse even an aware one.
  const std::vector<Case> cases = {
      {kSidePlain, 0, -1, 0},          {kSideClosedDoor, -1, -1, -1}, {kSideOpaque, 0, -1, -1},
      {kSideOpaque, -1, -1, 0},        {kSideOpaque, -1, 5000, -1},   {kSideForwardOnly, -1, -1, -1},
      {kSideMissileTrigger, 0, -1, 0}, {kSideOpenDoor, 0, -1, 0},     {kSideAlcove, 0, -1, 0},
  };
  const int16_t m = AddMonster(Cell(5, 5));
  for (const Case& c : cases) {
    SCOPED_TRACE("side kind " + std::to_string(c.kind) + " aware " + std::to_string(c.aware) + " fright " +
                 std::to_string(c.fright));
    SideOf(Cell(5, 5), 2).Kind = c.kind;
    Mon(m).Aware = c.aware;
    Mon(m).FrightenedTime = c.fright;
    EXPECT_EQ(Step(m, 2), c.result);
  }
  // The kind goes back to plain so that the wall is the sole reason for the refusal.
  SideOf(Cell(5, 5), 2).Kind = kSidePlain;
  SideOf(Cell(5, 5), 2).Wall = -1;
  EXPECT_EQ(Step(m, 2), -1) << "a wall";
}

// A side of this kind lets a monster through when the step leads straight onto the party's cell,
// whichever side of the party it comes from.
TEST_F(MonsterMovementTest, KindNineOnlyFromThePartysNeighbourTowardsIt) {
  const int16_t ahead = Cell(20, 19);
  const int16_t m = AddMonster(ahead);
  // Both sides get the same kind, so the two different answers can come from the direction alone.
  SideOf(ahead, 1).Kind = kSideTowardsParty;
  SideOf(ahead, 0).Kind = kSideTowardsParty;
  EXPECT_EQ(Step(m, 1), 0) << "towards the party";
  EXPECT_EQ(Step(m, 0), -1) << "away from it";

  // The step west from column 22 ends in column 21, which is beside the party and not on its cell.
  const int16_t aside = Cell(22, 20);
  const int16_t n = AddMonster(aside);
  SideOf(aside, 3).Kind = kSideTowardsParty;
  EXPECT_EQ(Step(n, 3), -1) << "two cells away";

  struct Case {
    std::string name;
    int16_t cell;
    int16_t dir;
  };
  // The names are relative to a party facing north. Each direction points from the monster's cell
  // to the party's, such as east (2) from the cell on the left.
  const std::vector<Case> cases = {
      {"behind", Cell(20, 21), 0}, {"left", Cell(19, 20), 2}, {"right", Cell(21, 20), 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int16_t k = AddMonster(c.cell);
    SideOf(c.cell, c.dir).Kind = kSideTowardsParty;
    EXPECT_EQ(Step(k, c.dir), 0);
  }
}

TEST_F(MonsterMovementTest, CellsThatRefuseAMonster) {
  const int16_t here = Cell(5, 5);
  const int16_t m = AddMonster(here);
  AddMonster(Cell(6, 5));
  EXPECT_EQ(Step(m, 2), -1) << "another monster";
  At(Cell(4, 5)).Kind = kCellChasm;
  EXPECT_EQ(Step(m, 3), -1) << "a chasm";
  At(Cell(5, 4)).Kind = kCellPit;
  EXPECT_EQ(Step(m, 0), -1) << "a pit";
  // This lifts the refusal for pits on the same cell that was refused a moment ago.
  Type(1).CrossesPits = -1;
  EXPECT_EQ(Step(m, 0), 0) << "a pit for a type that crosses pits";
  At(Cell(5, 6)).Kind = kCellNoFloor;
  EXPECT_EQ(Step(m, 1), 0) << "no floor is no obstacle";

  // Cells are numbered row by row, so one east of (39, 8) is 359 + 1 = 360, which is column 0 of
  // row 9. The step must be refused by column, since the number itself is valid.
  const int16_t edge = AddMonster(Cell(39, 8));
  EXPECT_EQ(Step(edge, 2), -1) << "east of the last column counts as a wall";
  // North of row 0 the number turns negative: 8 - 40 = -32. The check has to come before that
  // number is used as an index.
  const int16_t top = AddMonster(Cell(8, 0));
  EXPECT_EQ(Step(top, 0), -1);
}

TEST_F(MonsterMovementTest, ThePartysCellRefusesAFrightenedOrBlindMonster) {
  const int16_t m = AddMonster(Cell(20, 19), 1, 1);
  EXPECT_EQ(Step(m, 1), 0);
  Mon(m).FrightenedTime = 100;
  EXPECT_EQ(Step(m, 1), -1);
  // Fright is removed before the party turns invisible, so each refusal has one cause.
  Mon(m).FrightenedTime = -1;
  g.party.PartyInvisibleTime = 5000;
  EXPECT_EQ(Step(m, 1), -1);
  Mon(m).KeepsTrack = -1;
  EXPECT_EQ(Step(m, 1), 0);
  // KeepsTrack is cleared again to show that SeesInvisible alone is enough to enter an invisible
  // party's cell.
  Mon(m).KeepsTrack = 0;
  Type(1).SeesInvisible = -1;
  EXPECT_EQ(Step(m, 1), 0);
}

TEST_F(MonsterMovementTest, TurnFirstThenStepKeepingTheTable) {
  const int16_t m = AddMonster(Cell(5, 5), kTypeWalksByFlipping, 0);
  // The monster faces north and is sent east, so the first call spends itself on the turn and
  // remembers the direction in PendingDir.
  MoveMonster(m, 2);
  EXPECT_EQ(Mon(m).Cell, Cell(5, 5));
  EXPECT_EQ(Mon(m).Facing, 2);
  EXPECT_EQ(Mon(m).PendingDir, 2);
  EXPECT_EQ(Mon(m).ViewFacing, 3);
  EXPECT_EQ(Mon(m).Mirrored, -1) << "the flipping walker flips on a turn";
  // Now that the facing matches, the same call moves the monster. CameFrom becomes 3, the opposite
  // of the step, and PendingDir is cleared.
  MoveMonster(m, 2);
  EXPECT_EQ(Mon(m).Cell, Cell(6, 5));
  EXPECT_EQ(Mon(m).CameFrom, 3);
  EXPECT_EQ(Mon(m).PendingDir, -1);
  EXPECT_EQ(Mon(m).Mirrored, 0) << "and on a step";
  // A step must clear the index on the old cell and write it on the new one, or the table and the
  // grid would disagree.
  EXPECT_TRUE(TableIsDense());

  const int16_t n = AddMonster(Cell(9, 9), 1, 0);
  MoveMonster(n, 1);
  EXPECT_EQ(Mon(n).Mirrored, 0) << "other types keep their picture";
}

TEST_F(MonsterMovementTest, HuntingChoicesByTheLongerAxis) {
  struct Case {
    std::string name;
    int column, row;
    int16_t facing;
    int16_t cameFrom;
    bool frightened;
    std::vector<int16_t> walls;
    int16_t expected;  // the direction it turns to
  };
  // The party is at (20, 20). The longer offset chooses the first direction: (22, 25) is 2 east
  // and 5 south, so north comes before west. A wall or the way back makes the monster take the
  // second choice. Each starting facing differs from the expected one, so a missing turn would be
  // noticed.
  const std::vector<Case> cases = {
      {"east on the same row: west first", 25, 20, 0, -1, false, {}, 3},
      {"then north, the default of the other axis", 25, 20, 2, -1, false, {3}, 0},
      {"south-east, farther south: north first", 22, 25, 2, -1, false, {}, 0},
      {"equal offsets: the vertical first", 23, 23, 2, -1, false, {}, 0},
      {"the first choice is the way back: the second", 23, 23, 2, 0, false, {}, 3},
      {"frightened north of the party: north", 20, 15, 2, -1, true, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
    // The grid is rebuilt because some cases share a cell, and an index left from the case before
    // would still name a monster there.
    InitMapCells();
    for (MapCell& cell : g.shell.MapCells) cell.Exists = -1;
    const int16_t here = Cell(c.column, c.row);
    for (int16_t w : c.walls) SideOf(here, w).Wall = -1;
    const int16_t m = AddMonster(here, 1, c.facing);
    Mon(m).Aware = -1;
    Mon(m).CameFrom = c.cameFrom;
    if (c.frightened) Mon(m).FrightenedTime = 1000;
    MonsterStepTowardParty(m);
    EXPECT_EQ(Mon(m).Facing, c.expected);
    EXPECT_EQ(Mon(m).Cell, here) << "it only turns";
  }
}

// Fright reverses the hunt. The column offset is 0, so the other axis offers no different way, and
// once south is closed the monster has to draw a direction.
TEST_F(MonsterMovementTest, AFrightenedMonsterSouthOfThePartyFleesSouthOrAtRandom) {
  const int16_t here = Cell(20, 24);
  const int16_t m = AddMonster(here, 1, 2);
  Mon(m).FrightenedTime = 1000;
  MonsterStepTowardParty(m);
  EXPECT_EQ(Mon(m).Facing, 1) << "both choices are south";

  Mon(m).Facing = 0;
  Mon(m).PendingDir = -1;
  SideOf(here, 1).Wall = -1;
  Mon(m).CameFrom = 3;
  // A draw becomes a direction by multiplying by 4 and truncating: 0.8 gives 3, 0.3 gives 1 and
  // 0.6 gives 2. Draws that hit a refused direction are repeated.
  fake.random.Push({0.8f, 0.3f, 0.6f});  // west is the way back, south a wall, east is free
  MonsterStepTowardParty(m);
  EXPECT_EQ(Mon(m).Facing, 2);
  EXPECT_EQ(Mon(m).Cell, here);
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

TEST_F(MonsterMovementTest, WanderingAvoidsTheWayBackUnlessItIsTheOnlyWay) {
  const int16_t here = Cell(5, 5);
  SideOf(here, 0).Wall = -1;
  SideOf(here, 1).Wall = -1;
  const int16_t m = AddMonster(here, 1, 0);
  Mon(m).CameFrom = 3;
  // The way back is drawn twice and rejected twice, because east is still open: 0.8 and 0.9 both
  // give 3, 0.1 gives 0 and 0.5 gives 2.
  fake.random.Push({0.8f, 0.9f, 0.1f, 0.5f});  // west (back), west again, north (wall), east
  MonsterStepAside(m);
  EXPECT_EQ(Mon(m).Facing, 2);
  EXPECT_EQ(fake.random.Remaining(), 0u);

  // With east closed too, west is the one open side, and the way back is now accepted on the first
  // draw.
  SideOf(here, 2).Wall = -1;
  Mon(m).Facing = 0;
  // The earlier turn must not stay pending, or it could influence the next choice.
  Mon(m).PendingDir = -1;
  fake.random.Push(0.8f);  // west, the only way
  MonsterStepAside(m);
  EXPECT_EQ(Mon(m).Facing, 3);

  WallIn(here);
  Mon(m).Facing = 0;
  Mon(m).PendingDir = -1;
  MonsterStepAside(m);  // walled in: no draw, no turn
  EXPECT_EQ(Mon(m).Facing, 0);
}

TEST_F(MonsterMovementTest, ATurnedMonsterStepsThatWayWhileItIsFree) {
  const int16_t here = Cell(25, 20);
  const int16_t m = AddMonster(here, 1, 1);
  Mon(m).Aware = -1;
  // PendingDir matches the facing, so the monster completes this step before it chooses anew. A
  // fresh choice from (25, 20) would be west.
  Mon(m).PendingDir = 1;  // turned south earlier; the party lies west now
  Mon(m).Facing = 1;
  MonsterStepTowardParty(m);
  EXPECT_EQ(Mon(m).Cell, Cell(25, 21));

  // The step above cleared PendingDir, so it is set again to test a turn that has become blocked.
  // From (25, 21) the offsets are 5 and 1, which makes west the new choice.
  Mon(m).PendingDir = 1;
  SideOf(Cell(25, 21), 1).Wall = -1;
  MonsterStepTowardParty(m);
  EXPECT_EQ(Mon(m).Cell, Cell(25, 21));
  EXPECT_EQ(Mon(m).Facing, 3) << "a blocked turn is forgotten";
}

TEST_F(MonsterMovementTest, MeleeReach) {
  struct Case {
    std::string name;
    int16_t facing;
    int16_t sideKind;
    int16_t wall;
    int32_t invisible;
    int16_t keepsTrack;
    int32_t fright;
    int16_t result;
  };
  // Here -1 means the party can be struck. Reach differs from stepping: a forward-only side lets
  // the blow through but refuses a step. An opaque side stops the blow, although an aware monster
  // may walk through it.
  const std::vector<Case> cases = {
      {"facing the party", kSouth, kSidePlain, 0, -1, 0, -1, -1},
      {"looking aside", kEast, kSidePlain, 0, -1, 0, -1, 0},
      {"through a wall", kSouth, kSidePlain, -1, -1, 0, -1, 0},
      {"through a closed door", kSouth, kSideClosedDoor, 0, -1, 0, -1, 0},
      {"through an opaque side", kSouth, kSideOpaque, 0, -1, 0, -1, 0},
      {"through a forward-only side", kSouth, kSideForwardOnly, 0, -1, 0, -1, -1},
      {"through a side towards the party", kSouth, kSideTowardsParty, 0, -1, 0, -1, -1},
      {"through an open door", kSouth, kSideOpenDoor, 0, -1, 0, -1, -1},
      {"an invisible party", kSouth, kSidePlain, 0, 5000, 0, -1, 0},
      {"an invisible party it keeps track of", kSouth, kSidePlain, 0, 5000, -1, -1, -1},
      {"frightened", kSouth, kSidePlain, 0, -1, 0, 1000, 0},
  };
  const int16_t ahead = Cell(20, 19);
  const int16_t m = AddMonster(ahead);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every field a case depends on is written each time, so nothing is left over from the case
    // before.
    Mon(m).Facing = c.facing;
    SideOf(ahead, 1).Kind = c.sideKind;
    SideOf(ahead, 1).Wall = c.wall;
    g.party.PartyInvisibleTime = c.invisible;
    Mon(m).KeepsTrack = c.keepsTrack;
    Mon(m).FrightenedTime = c.fright;
    EXPECT_EQ(CanMonsterReachParty(m), c.result);
  }
}

TEST_F(MonsterMovementTest, TheGridsEdgeIsNoWayToTheParty) {
  PlaceParty(Cell(0, 11), 0);
  // The monster is on cell 439 and the party on 440, so comparing numbers alone would make them
  // neighbours. The last column has to end the reach.
  const int16_t m = AddMonster(Cell(39, 10), 1, 2);  // one more cell east wraps into the party's row
  EXPECT_EQ(CanMonsterReachParty(m), 0);
}

// The base for shots gives type 1 a ranged attack, and Shooter adds awareness and ammunition.
// Every condition is therefore met at the start, and a test can take one away at a time.
class MonsterShotLineTest : public MonsterTest {
 protected:
  MonsterShotLineTest() {
    PlaceParty(Cell(20, 20), 0);
    Type(1).RangedAttack = -1;
  }
  int16_t Shooter(int column, int row, int16_t facing) {
    const int16_t m = AddMonster(Cell(column, row), 1, facing);
    Mon(m).Aware = -1;
    Mon(m).Ammo = 3;
    return m;
  }
};

TEST_F(MonsterShotLineTest, TwoToFiveCellsStraightAheadOfTheMonster) {
  struct Case {
    std::string name;
    int column, row;
    int16_t facing;
    int16_t result;
  };
  // The result is the direction of the shot, equal to the monster's facing, or -1 for none. From
  // row 15 the distance is 5 and still allowed; from row 14 it is 6 and too far.
  const std::vector<Case> cases = {
      {"adjacent", 20, 19, 1, -1},  {"two north", 20, 18, 1, 1},      {"five north", 20, 15, 1, 1},
      {"six north", 20, 14, 1, -1}, {"three west", 17, 20, 2, 2},     {"four east", 24, 20, 3, 3},
      {"two south", 20, 22, 0, 0},  {"looking aside", 20, 18, 2, -1}, {"diagonal", 22, 18, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset the shooter of an earlier case would block a later one: the monster on
    // (20, 18) stands between (20, 15) and the party.
    ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
    InitMapCells();
    for (MapCell& cell : g.shell.MapCells) cell.Exists = -1;
    const int16_t m = Shooter(c.column, c.row, c.facing);
    EXPECT_EQ(MonsterRangedLine(m), c.result);
  }
}

TEST_F(MonsterShotLineTest, WhatStopsTheLine) {
  const int16_t m = Shooter(20, 17, 1);
  // The line must be open at first, or each -1 below would prove nothing.
  ASSERT_EQ(MonsterRangedLine(m), 1);
  struct Case {
    std::string name;
    int16_t kind;
    int16_t result;
  };
  // Shots are stricter than blows: an open door and a forward-only side both stop a shot, while
  // melee passes through either.
  const std::vector<Case> sides = {
      {"open door", kSideOpenDoor, -1},       {"towards the party", kSideTowardsParty, 1},
      {"forward only", kSideForwardOnly, -1}, {"opaque", kSideOpaque, -1},
      {"door", kSideClosedDoor, -1},          {"alcove", kSideAlcove, 1}};
  for (const Case& c : sides) {
    SCOPED_TRACE(c.name);
    // This is a side in the middle of the path, which runs from row 17 through rows 18 and 19 to
    // the party in row 20.
    SideOf(Cell(20, 18), 1).Kind = c.kind;
    EXPECT_EQ(MonsterRangedLine(m), c.result);
  }
  SideOf(Cell(20, 18), 1).Kind = kSidePlain;
  SideOf(Cell(20, 19), 1).Wall = -1;
  EXPECT_EQ(MonsterRangedLine(m), -1) << "a wall on the last side before the party";
  // Each obstacle is removed before the next is set, so that every refusal has a single cause.
  SideOf(Cell(20, 19), 1).Wall = 0;
  At(Cell(20, 18)).Kind = kCellChasm;
  EXPECT_EQ(MonsterRangedLine(m), -1) << "a chasm on the way";
  At(Cell(20, 18)).Kind = kCellFloor;
  AddMonster(Cell(20, 19));
  EXPECT_EQ(MonsterRangedLine(m), -1) << "another monster in between";
}

TEST_F(MonsterShotLineTest, OnlyAwareShootersWithMissilesOrSpells) {
  const int16_t m = Shooter(20, 17, 1);
  Mon(m).Aware = 0;
  EXPECT_EQ(MonsterRangedLine(m), -1);
  Mon(m).Aware = -1;
  Mon(m).Ammo = 0;
  EXPECT_EQ(MonsterRangedLine(m), -1) << "out of missiles";
  // Ammo is still 0 here, so casting alone makes the shot possible.
  Type(1).CastsSpells = -1;
  EXPECT_EQ(MonsterRangedLine(m), 1) << "a caster needs none";
  Type(1).RangedAttack = 0;
  Type(1).CastsSpells = 0;
  // Ammunition is back, which shows that it counts for nothing unless the type has a ranged
  // attack.
  Mon(m).Ammo = 3;
  EXPECT_EQ(MonsterRangedLine(m), -1) << "neither throws nor casts";
}

}  // namespace
