// The monster behaviour tick: every timer at its boundary, the waits between actions, dying with
// loot, awareness, activation with its story hooks, fright and paralysis, and the spawner.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "monster_fixture.h"
#include "rules/live_monsters.h"
#include "rules/monster_tick.h"
#include "world/game_modes.h"
#include "world/level_kinds.h"

namespace {

// A monster walled in far from the party: acting moves nothing and draws nothing, so its
// ActionTick shows when it acted.
class MonsterTickTest : public MonsterTest {
 protected:
  // Sets home before the other two calls use it. The monster lands in slot 0 and is of type 1,
  // which is why the tests below set up its kind through Type(1).
  MonsterTickTest() {
    home = Cell(5, 5);
    WallIn(home);
    AddMonster(home);
  }
  void Rest() { g.shell.GameMode = kModeRest; }
  int16_t home = 0;
};

// The wait depends on Aware, the type and resting together. Type 23 halves the wait of an aware
// monster from 1000 to 500, but leaves an unaware one at 2000. Type 50 at rest waits 500 instead
// of the usual 250.
TEST_F(MonsterTickTest, ActionWaitsAtTheirExactBoundaries) {
  struct Case {
    std::string name;
    int16_t aware;
    int16_t type;
    bool resting;
    int32_t wait;
  };
  const std::vector<Case> cases = {
      {"unaware", 0, 1, false, 2000},          {"unaware resting", 0, 1, true, 700},
      {"aware", -1, 1, false, 1000},           {"aware resting", -1, 1, true, 250},
      {"aware type 23", -1, 23, false, 500},   {"type 50 resting", -1, 50, true, 500},
      {"type 55", -1, 55, false, 500},         {"type 56", -1, 56, false, 500},
      {"unaware type 23", 0, 23, false, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.shell.GameMode = c.resting ? kModeRest : kModePlay;
    Mon(0).Aware = c.aware;
    Mon(0).Type = c.type;
    const int32_t start = Now();
    // Restarting the timer here keeps the cases independent, since they all share one monster and
    // one running clock.
    Mon(0).ActionTick = start;
    // The comparison is strict: with a wait of 2000, an age of exactly 2000 ms leaves ActionTick
    // alone and 2001 ms lets the monster act.
    fake.clock.Advance(c.wait);
    UpdateMonsters();
    EXPECT_EQ(Mon(0).ActionTick, start) << "not before the wait has passed";
    fake.clock.Advance(1);
    UpdateMonsters();
    EXPECT_EQ(Mon(0).ActionTick, Now());
  }
}

// The drawn wait fits 2000 + 2000 x the random number. The clock stands still at 3000 ms over the
// first three updates, so the draw alone decides: 3000 and 3999 are not exceeded, 2999 is.
TEST_F(MonsterTickTest, AfterAnAttackTheWaitIsDrawnEveryFrame) {
  Mon(0).JustAttacked = -1;
  const int32_t start = Now();
  fake.clock.Advance(3000);
  fake.random.Push(0.5f);  // 3000 ms
  UpdateMonsters();
  EXPECT_EQ(Mon(0).ActionTick, start);
  fake.random.Push(0.9995f);  // 3999 ms
  UpdateMonsters();
  EXPECT_EQ(Mon(0).ActionTick, start);
  fake.random.Push(0.4995f);  // 2999 ms
  UpdateMonsters();
  EXPECT_EQ(Mon(0).ActionTick, Now());
  EXPECT_EQ(Mon(0).JustAttacked, 0) << "acting clears it";
  // With JustAttacked cleared the fixed 2000 ms of an unaware monster applies again, so 2001 ms is
  // enough and no number has to be pushed.
  fake.clock.Advance(2001);
  UpdateMonsters();  // no draw any more
  EXPECT_EQ(Mon(0).ActionTick, Now());
}

// An ActionTick ahead of the clock is replaced by the current time. Left at 1500 ms ahead, it
// would hold the second action back beyond the 2001 ms allowed here.
TEST_F(MonsterTickTest, AFutureFirstActionIsPulledBackToNow) {
  Mon(0).ActionTick = Now() + 1500;
  UpdateMonsters();
  EXPECT_EQ(Mon(0).ActionTick, Now());
  fake.clock.Advance(2001);
  UpdateMonsters();
  EXPECT_EQ(Mon(0).ActionTick, Now());
}

// The 5000 ms are well beyond the 2000 ms wait of an unaware monster, so an unchanged ActionTick
// shows that acting was skipped and not merely still waiting. The 80 ms hurt flash runs out all
// the same.
TEST_F(MonsterTickTest, ADormantMonsterOnlyRunsItsTimers) {
  Mon(0).Active = 0;
  const int32_t start = Now();
  Mon(0).HurtFlashTick = start;
  fake.clock.Advance(5000);
  UpdateMonsters();
  EXPECT_EQ(Mon(0).ActionTick, start);
  EXPECT_EQ(Mon(0).HurtFlashTick, 0);
}

// Zero in these fields means that no timer runs. Each one survives an age equal to its time and is
// cleared one millisecond later. The monster has health left, so the end of its hurt time does not
// kill it.
TEST_F(MonsterTickTest, PoseFlashAndHurtTimersClearJustAfterTheirTime) {
  struct Case {
    std::string name;
    int32_t MonsterInstance::*field;
    int32_t time;
  };
  const std::vector<Case> cases = {
      {"attack pose", &MonsterInstance::AttackTick, 450},
      {"hurt flash", &MonsterInstance::HurtFlashTick, 80},
      {"hurt splash", &MonsterInstance::HurtTick, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mon(0).*c.field = Now();
    const int32_t set = Now();
    fake.clock.Advance(c.time);
    UpdateMonsters();
    EXPECT_EQ(Mon(0).*c.field, set);
    fake.clock.Advance(1);
    UpdateMonsters();
    EXPECT_EQ(Mon(0).*c.field, 0);
  }
}

// The 5000 ms lie inside the 10000 ms of paralysis but beyond the 450 ms pose, the 800 ms idle
// interval and the 2000 ms action wait. No random number is scripted, so a sway would fail the
// test as well.
TEST_F(MonsterTickTest, AParalysedMonsterKeepsItsPoseAndNeitherSwaysNorActs) {
  Mon(0).ParalysisTime = 10000;
  Mon(0).ParalysisStart = Now();
  Mon(0).AttackTick = Now();
  Mon(0).IdleInterval = 800;
  g.shell.SoundOn = -1;
  Type(1).RandomSoundCount = 2;  // an ambient draw would fail the test
  const int32_t start = Now();
  fake.clock.Advance(5000);
  UpdateMonsters();
  EXPECT_EQ(Mon(0).AttackTick, start);
  EXPECT_EQ(Mon(0).ActionTick, start);
}

// This limit is inclusive, unlike the pose, hurt and fright timers: paralysis of 3000 ms is over
// at an age of exactly 3000. Afterwards ParalysisTime is -1, the mark for none, and ParalysisStart
// is 0.
TEST_F(MonsterTickTest, ParalysisEndsWhenItsTimeIsReached) {
  Mon(0).ParalysisTime = 3000;
  Mon(0).ParalysisStart = Now();
  const int32_t start = Now();
  fake.clock.Advance(2999);
  UpdateMonsters();
  EXPECT_EQ(Mon(0).ParalysisTime, 3000);
  fake.clock.Advance(1);
  UpdateMonsters();
  EXPECT_EQ(Mon(0).ParalysisTime, -1);
  EXPECT_EQ(Mon(0).ParalysisStart, 0);
  // The action wait of 2000 ms has also passed by now, so the unchanged ActionTick proves that the
  // frame ending the paralysis does no more for this monster.
  EXPECT_EQ(Mon(0).ActionTick, start) << "nothing else on that frame";
}

// No hurt time is started, so the monster at zero health stays in the table and its fright can
// still be checked. The end of the fright also drops the remembered directions CameFrom and
// PendingDir.
TEST_F(MonsterTickTest, FrightEndsJustAfterItsTimeEvenForTheDead) {
  Mon(0).FrightenedTime = 15000;
  Mon(0).FrightenedStart = Now();
  Mon(0).CameFrom = 2;
  Mon(0).PendingDir = 3;
  Mon(0).Health = 0;
  fake.clock.Advance(15000);
  UpdateMonsters();
  EXPECT_EQ(Mon(0).FrightenedTime, 15000);
  fake.clock.Advance(1);
  UpdateMonsters();
  EXPECT_EQ(Mon(0).FrightenedTime, -1);
  EXPECT_EQ(Mon(0).FrightenedStart, 0);
  EXPECT_EQ(Mon(0).CameFrom, -1);
  EXPECT_EQ(Mon(0).PendingDir, -1);
}

// A time of 0 is not the same as none, which is -1. With start and time both 0, the age is the
// whole clock reading, so both states end on the first update and the directions are reset along
// with the fright.
TEST_F(MonsterTickTest, AMonsterFromALevelStateEndsItsZeroFrightAndParalysis) {
  Mon(0).FrightenedTime = Mon(0).FrightenedStart = 0;
  Mon(0).ParalysisTime = Mon(0).ParalysisStart = 0;
  Mon(0).CameFrom = Mon(0).PendingDir = 0;
  UpdateMonsters();
  EXPECT_EQ(Mon(0).FrightenedTime, -1);
  EXPECT_EQ(Mon(0).ParalysisTime, -1);
  EXPECT_EQ(Mon(0).CameFrom, -1);
  EXPECT_EQ(Mon(0).PendingDir, -1);
}

// A step needs more than 3000 ms in play, while 851 ms are enough at rest. Health goes from 50 to
// 51.5, and the next step would give 53, so it stops at MaxHealth, 52.
TEST_F(MonsterTickTest, RegenerationStepsAndStopsAtTheMaximum) {
  Type(1).Regenerates = -1;
  Type(1).RegenerationAmount = 1.5f;
  Mon(0).Health = 50;
  Mon(0).MaxHealth = 52;
  Mon(0).RegenTick = Now();
  fake.clock.Advance(3000);
  UpdateMonsters();
  EXPECT_FLOAT_EQ(Mon(0).Health, 50);
  fake.clock.Advance(1);
  UpdateMonsters();
  EXPECT_FLOAT_EQ(Mon(0).Health, 51.5f);
  EXPECT_EQ(Mon(0).RegenTick, Now());
  Rest();
  fake.clock.Advance(851);
  UpdateMonsters();
  EXPECT_FLOAT_EQ(Mon(0).Health, 52) << "capped";

  // The game is still in rest mode from above, so 851 ms again make one step, from 10 to 11.5.
  Mon(0).Health = 10;
  Mon(0).ParalysisTime = 60000;
  Mon(0).ParalysisStart = Now();
  fake.clock.Advance(851);
  UpdateMonsters();
  EXPECT_FLOAT_EQ(Mon(0).Health, 11.5f) << "a paralysed monster regenerates";
  Mon(0).Spellbound = -1;
  fake.clock.Advance(851);
  UpdateMonsters();
  EXPECT_FLOAT_EQ(Mon(0).Health, 11.5f) << "a spellbound one does not";
}

// After 5000 ms the 450 ms pose and the 2000 ms action wait are both overdue, yet neither is
// touched. The hurt flash and the 100 ms fright do expire.
TEST_F(MonsterTickTest, ASpellboundMonsterKeepsOnlyItsHurtAndFrightTimers) {
  Mon(0).Spellbound = -1;
  Mon(0).AttackTick = Now();
  Mon(0).HurtFlashTick = Now();
  Mon(0).FrightenedTime = 100;
  Mon(0).FrightenedStart = Now();
  const int32_t start = Now();
  fake.clock.Advance(5000);
  UpdateMonsters();
  EXPECT_EQ(Mon(0).AttackTick, start);
  EXPECT_EQ(Mon(0).ActionTick, start);
  EXPECT_EQ(Mon(0).HurtFlashTick, 0);
  EXPECT_EQ(Mon(0).FrightenedTime, -1);
}

// Kinds 0 and 2 let the tick run, while 1, 3 and 4 stop it. The flash is set again for each kind
// and aged 100 ms, more than its 80, so whether it was cleared tells if the tick ran.
TEST_F(MonsterTickTest, FadesInFallsAndCurtainsFreezeTheMonsters) {
  for (uint8_t kind = 0; kind <= 4; ++kind) {
    SCOPED_TRACE(static_cast<int>(kind));
    g.covers.TransitionActive = -1;
    g.covers.TransitionKind = kind;
    Mon(0).HurtFlashTick = Now();
    fake.clock.Advance(100);
    UpdateMonsters();
    const bool runs = kind == 0 || kind == 2;
    EXPECT_EQ(Mon(0).HurtFlashTick == 0, runs);
  }
  // The flash set under kind 4 is still pending and overdue. TransitionKind stays at a freezing
  // value, so TransitionActive is what releases it.
  g.covers.TransitionActive = 0;
  g.covers.TransitionKind = 3;
  UpdateMonsters();
  EXPECT_EQ(Mon(0).HurtFlashTick, 0) << "only a running transition freezes them";
}

// At exactly 800 ms nothing is drawn. One millisecond later three numbers are taken in a fixed
// order: the next interval, then the offsets in X and Y. The draws near 0 and 1 give the ends of
// the offset range, -3 and 2.
TEST_F(MonsterTickTest, IdleJitterAndAmbientSoundDraws) {
  Mon(0).IdleInterval = 800;
  Mon(0).IdleTick = Now();
  fake.clock.Advance(800);
  UpdateMonsters();
  fake.clock.Advance(1);
  fake.random.Push({0.5f, 0.0f, 0.999f});
  UpdateMonsters();
  EXPECT_EQ(Mon(0).IdleTick, Now());
  EXPECT_EQ(Mon(0).IdleInterval, 1400);
  EXPECT_EQ(Mon(0).IdleOffsetX, -3);
  EXPECT_EQ(Mon(0).IdleOffsetY, 2);

  // The clock does not move from here on, so the new 1400 ms interval cannot run out and add
  // jitter draws. A roll of 0.006 is silent and 0.005 plays. The 0.99 then picks the last of three
  // sounds, hence "rnd3" in the file name.
  g.shell.SoundOn = -1;
  Type(1).RandomSoundCount = 3;
  fake.random.Push(0.006f);  // no sound this frame
  UpdateMonsters();
  fake.random.Push({0.005f, 0.99f, 0.5f});  // the third sound, then its pitch
  Type(1).SoundName = "rat";
  UpdateMonsters();
  ASSERT_EQ(fake.audio.Calls("LoadSound").size(), 1u);
  EXPECT_EQ(fake.audio.Calls("LoadSound")[0].file, "mon_rat_rnd3.wav");
  // Sound is still on, so an ambient roll would ask for a second number that was not scripted. A
  // monster that has just attacked therefore skips that roll.
  Mon(0).JustAttacked = -1;
  fake.random.Push(0.5f);  // only the wait of a monster that has just attacked
  UpdateMonsters();
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

// Health at or below zero does not remove the monster by itself: it stays until its HurtTick is
// more than 200 ms old. One draw picks the quarter for all the loot, followed by two draws for
// each item.
TEST_F(MonsterTickTest, AMonsterAtNoHealthDiesWhenItsHurtTimeRunsOutAndDropsItsLoot) {
  PlaceParty(Cell(20, 20), 0);
  Mon(0).Health = -3;
  Mon(0).HurtTick = Now();
  Mon(0).Loot = {40, 41};
  // The Upper and Last fields hold the last index, not a count: two items give LootUpper 1, and -1
  // stands for empty. They must be kept in step with their lists.
  ResizeUpperList(Mon(0).Loot, Mon(0).LootUpper, 2);
  Item(40).Class = Item(41).Class = 12;
  fake.clock.Advance(200);
  UpdateMonsters();
  EXPECT_EQ(g.level.MonstersUpper, 0);
  EXPECT_EQ(At(home).MonsterIndex, 0) << "still blocks its cell";
  fake.clock.Advance(1);
  fake.random.Push(0.7f);                      // the far quarter facing north: south-east
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f});  // the items' places in the quarter
  UpdateMonsters();
  EXPECT_EQ(g.level.MonstersUpper, -1);
  EXPECT_EQ(At(home).MonsterIndex, -1);
  ASSERT_EQ(At(home).FloorItemLast, 1);
  EXPECT_EQ(At(home).FloorItems[0].Item, 40);
  EXPECT_EQ(At(home).FloorItems[1].Item, 41);
  EXPECT_EQ(At(home).FloorItems[0].Spot, 3);
}

// Removal fills the gap with the last monster of the table. If slot 0 is emptied first, the dead
// monster of slot 2 moves into it, and a loop that went straight on to slot 1 would miss it until
// the next frame.
TEST_F(MonsterTickTest, TheMonsterMovedIntoADeadOnesSlotIsHandledInTheSamePass) {
  AddMonster(Cell(8, 8));
  AddMonster(Cell(9, 9));
  for (int16_t i : {0, 2}) {
    Mon(i).Health = 0;
    Mon(i).HurtTick = Now();
  }
  fake.clock.Advance(201);
  UpdateMonsters();
  ASSERT_EQ(g.level.MonstersUpper, 0);
  EXPECT_EQ(Mon(0).Cell, Cell(8, 8));
  EXPECT_TRUE(TableIsDense());
}

// The arrays are indexed by the party's facing: 0 north, 1 south, 2 east, 3 west. Both choices lie
// on the side of the cell turned to the viewer, so looking north gives 2 or 3, the southern
// quarters, and looking east 0 or 2, the western ones. The facing decides this, not where the
// party stands.
TEST_F(MonsterTickTest, LootFallsInAQuarterFacingTheParty) {
  const int16_t nearQuarter[4] = {2, 0, 0, 1};
  const int16_t farQuarter[4] = {3, 1, 2, 3};
  Item(40).Class = 12;
  for (int16_t facing = 0; facing < 4; ++facing) {
    // The two values enclose the split: below 0.5 the first array applies, from 0.5 on the second.
    for (float r : {0.4999f, 0.5f}) {
      SCOPED_TRACE(std::to_string(facing) + " " + std::to_string(r));
      At(home).FloorItems.clear();
      At(home).FloorItemLast = -1;
      PlaceParty(Cell(20, 20), facing);
      // The death in the previous round emptied the table, so the next round needs a new monster
      // in slot 0.
      if (g.level.MonstersUpper == -1) AddMonster(home);
      Mon(0).Health = 0;
      Mon(0).HurtTick = Now();
      Mon(0).Loot = {40};
      ResizeUpperList(Mon(0).Loot, Mon(0).LootUpper, 1);
      fake.clock.Advance(201);
      fake.random.Push({r, 0.5f, 0.5f});
      UpdateMonsters();
      ASSERT_EQ(At(home).FloorItemLast, 0);
      EXPECT_EQ(At(home).FloorItems[0].Spot, r < 0.5f ? nearQuarter[facing] : farQuarter[facing]);
    }
  }
}

// Loot is moved out of a door cell to the south, north, west or east, in that order, taking the
// first cell that exists. Cells are numbered 40 to a row, so 410 tries 450, 370, 409 and 411. From
// column 39, adding 1 to cell 439 would give 440, the first column of the next row, so east is
// left out there.
TEST_F(MonsterTickTest, LootOfAMonsterInADoorwayGoesToTheFirstExistingNeighbour) {
  struct Case {
    std::string name;
    int16_t cell;
    std::vector<int16_t> missing;
    int16_t expected;
  };
  const int16_t c = Cell(10, 10);
  const std::vector<Case> cases = {
      {"south first", c, {}, static_cast<int16_t>(c + 40)},
      {"then north", c, {static_cast<int16_t>(c + 40)}, static_cast<int16_t>(c - 40)},
      {"then west",
       c,
       {static_cast<int16_t>(c + 40), static_cast<int16_t>(c - 40)},
       static_cast<int16_t>(c - 1)},
      {"then east",
       c,
       {static_cast<int16_t>(c + 40), static_cast<int16_t>(c - 40), static_cast<int16_t>(c - 1)},
       static_cast<int16_t>(c + 1)},
      {"never east of the last column",
       Cell(39, 10),
       {Cell(39, 11), Cell(39, 9), Cell(38, 10)},
       Cell(39, 10)},
      {"none: its own cell",
       c,
       {static_cast<int16_t>(c + 40), static_cast<int16_t>(c - 40), static_cast<int16_t>(c - 1),
        static_cast<int16_t>(c + 1)},
       c},
  };
  Item(40).Class = 12;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The map is rebuilt for each case so that missing cells and dropped items do not carry over.
    // This must come before AddMonster, which records the monster in its cell.
    InitMapCells();
    for (MapCell& cell : g.shell.MapCells) {
      cell.Exists = -1;
      cell.FloorItems.clear();
    }
    for (int16_t m : k.missing) At(m).Exists = 0;
    At(k.cell).Kind = kCellDoorMark;
    // Drops the fixture's monster, so that the one added next is slot 0, as the Mon(0) lines below
    // assume.
    ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
    AddMonster(k.cell);
    Mon(0).Health = 0;
    Mon(0).HurtTick = Now();
    Mon(0).Loot = {40};
    ResizeUpperList(Mon(0).Loot, Mon(0).LootUpper, 1);
    fake.clock.Advance(201);
    fake.random.Push({0.1f, 0.5f, 0.5f});
    UpdateMonsters();
    ASSERT_EQ(At(k.expected).FloorItemLast, 0);
    EXPECT_EQ(At(k.expected).FloorItems[0].Item, 40);
  }
}

// The monster leaves the table as usual, but item 40 does not reach the floor: FloorItemLast stays
// at -1.
TEST_F(MonsterTickTest, TheSceneMonsterOfMapa17DropsNothing) {
  g.data.CurrentMapName = "Mapa17";
  Mon(0).Type = 23;
  Mon(0).Health = 0;
  Mon(0).HurtTick = Now();
  Mon(0).Loot = {40};
  ResizeUpperList(Mon(0).Loot, Mon(0).LootUpper, 1);
  fake.clock.Advance(201);
  UpdateMonsters();  // no draw for a quarter
  EXPECT_EQ(g.level.MonstersUpper, -1);
  EXPECT_EQ(At(home).FloorItemLast, -1);
  EXPECT_EQ(g.rules.StoryFlags[57], 2) << "its removal hook ran";
}

// Awareness, with the party in the middle of the open level looking north.
class MonsterAwarenessTest : public MonsterTest {
 protected:
  // Rows grow southwards, so with the party at row 20 looking north, row 19 is directly ahead and
  // row 21 directly behind.
  MonsterAwarenessTest() { PlaceParty(Cell(20, 20), 0); }
  // Returns the new monster's slot. It is always of type 1, and facing uses 0 north, 1 south, 2
  // east and 3 west.
  int16_t Put(int column, int row, int16_t facing) { return AddMonster(Cell(column, row), 1, facing); }
};

// Two things must hold together: the monster's cell is in one of the view lists around the party,
// and the monster looks a suitable way. From cell (18, 20) it notices when looking east but not
// west, and at (5, 5) no facing could help because the cell is in no list.
TEST_F(MonsterAwarenessTest, AMonsterNoticesThePartyFromTheCellsItSeesLookingItsWay) {
  struct Case {
    std::string name;
    int column, row;
    int16_t facing;
    bool notices;
  };
  const std::vector<Case> cases = {
      {"ahead looking back at the party", 20, 19, 1, true},
      {"ahead looking away", 20, 19, 0, false},
      {"ahead looking aside", 20, 18, 2, true},
      {"behind looking at the party's back", 20, 21, 0, true},
      {"two behind looking away", 20, 22, 1, false},
      {"right behind looking away: seen from the left list", 20, 21, 1, true},
      {"two cells left looking east", 18, 20, 2, true},
      {"two cells left looking west", 18, 20, 3, false},
      {"two cells right looking east", 22, 20, 2, false},
      {"two cells right looking north", 22, 20, 0, true},
      {"out of every list", 5, 5, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
    InitMapCells();
    for (MapCell& cell : g.shell.MapCells) cell.Exists = -1;
    const int16_t m = Put(c.column, c.row, c.facing);
    Mon(m).CameFrom = Mon(m).PendingDir = 2;
    // The old timer makes the reset visible. Without it, ActionTick would equal Now() whether or
    // not noticing had restarted the wait.
    Mon(m).ActionTick = Now() - 500;
    UpdateMonsterAwareness(m);
    EXPECT_EQ(Mon(m).Aware, c.notices ? -1 : 0);
    if (c.notices) {
      EXPECT_EQ(Mon(m).CameFrom, -1);
      EXPECT_EQ(Mon(m).PendingDir, -1);
      EXPECT_EQ(Mon(m).ActionTick, Now()) << "a full wait before its first move";
    }
  }
}

// The sense reaches up to and including its distance: six cells are too far for 5 and near enough
// for 6. Facing and view lists do not matter to it.
TEST_F(MonsterAwarenessTest, SensingByDistanceAndTheAwarenessItem) {
  const int16_t m = Put(20, 26, 1);  // six cells behind, looking away, out of the lists
  Type(1).SensesByDistance = -1;
  Type(1).SenseDistance = 5;
  UpdateMonsterAwareness(m);
  EXPECT_EQ(Mon(m).Aware, 0);
  Type(1).SenseDistance = 6;
  UpdateMonsterAwareness(m);
  EXPECT_EQ(Mon(m).Aware, -1);

  // The offsets 4 and 3 give a distance of exactly 5, which the party's item still covers. Type 2
  // is used because type 1 now has a sense of its own, which would hide the item's effect.
  const int16_t near = Put(24, 23, 1);  // distance 5, unseen, of a type without a sense
  Mon(near).Type = 2;
  g.party.AwarenessItemFlag = -1;
  UpdateMonsterAwareness(near);
  EXPECT_EQ(Mon(near).Aware, -1);
  const int16_t far = Put(24, 25, 1);  // distance 6.4: 6
  Mon(far).Type = 2;
  UpdateMonsterAwareness(far);
  EXPECT_EQ(Mon(far).Aware, 0);
}

// The monster is ten rows away. A ForgetDistance of 11 keeps it hunting, while 10 is already
// reached and ends the hunt. Giving up also ends its fright and its KeepsTrack mark.
TEST_F(MonsterAwarenessTest, AHunterGivesUpAtItsForgetDistance) {
  const int16_t m = Put(20, 10, 1);
  Mon(m).Aware = -1;
  Mon(m).KeepsTrack = -1;
  Mon(m).FrightenedTime = 5000;
  Mon(m).FrightenedStart = Now();
  Type(1).ForgetDistance = 11;
  UpdateMonsterAwareness(m);
  EXPECT_EQ(Mon(m).Aware, -1);
  Type(1).ForgetDistance = 10;
  UpdateMonsterAwareness(m);
  EXPECT_EQ(Mon(m).Aware, 0);
  EXPECT_EQ(Mon(m).FrightenedTime, -1);
  EXPECT_EQ(Mon(m).FrightenedStart, 0);
  EXPECT_EQ(Mon(m).KeepsTrack, 0);
}

// Forgetting here means that CameFrom and PendingDir go to -1. The monster must share the party's
// row or column: at (19, 18) it is one column off and keeps both, although its back is turned.
TEST_F(MonsterAwarenessTest, AHunterInLineWithItsBackToThePartyForgetsItsWay) {
  struct Case {
    std::string name;
    int column, row;
    int16_t facing;
    bool forgets;
  };
  const std::vector<Case> cases = {
      {"one ahead, back turned", 20, 19, 0, true},       {"two ahead, back turned", 20, 18, 0, true},
      {"one ahead, facing the party", 20, 19, 1, false}, {"left, looking west", 18, 20, 3, true},
      {"right, looking east", 21, 20, 2, true},          {"behind, looking east", 20, 21, 2, true},
      {"behind, looking north", 20, 22, 0, false},       {"ahead but aside", 19, 18, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
    InitMapCells();
    for (MapCell& cell : g.shell.MapCells) cell.Exists = -1;
    const int16_t m = Put(c.column, c.row, c.facing);
    Mon(m).Aware = -1;
    Mon(m).CameFrom = Mon(m).PendingDir = 3;
    UpdateMonsterAwareness(m);
    EXPECT_EQ(Mon(m).CameFrom, c.forgets ? -1 : 3);
    EXPECT_EQ(Mon(m).PendingDir, c.forgets ? -1 : 3);
  }
  // The monster stands and faces as in the first case above, which forgets. The running fright is
  // what protects CameFrom.
  ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
  InitMapCells();
  const int16_t m = Put(20, 19, 0);
  Mon(m).Aware = -1;
  Mon(m).CameFrom = 3;
  Mon(m).FrightenedTime = 1000;
  UpdateMonsterAwareness(m);
  EXPECT_EQ(Mon(m).CameFrom, 3) << "a frightened monster keeps fleeing its way";
}

// One cell ahead and facing the party, the monster would notice it at once if it were visible.
// Both ticks happen at the same clock time, so SeesInvisible accounts for the change.
TEST_F(MonsterAwarenessTest, TheTickLooksForAnInvisiblePartyOnlyWithHelp) {
  const int16_t m = Put(20, 19, 1);
  g.party.PartyInvisibleTime = 30000;
  UpdateMonsters();
  EXPECT_EQ(Mon(m).Aware, 0);
  Type(1).SeesInvisible = -1;
  UpdateMonsters();
  EXPECT_EQ(Mon(m).Aware, -1);
}

class MonsterActivationTest : public MonsterTest {
 protected:
  // Three dormant monsters of type 1 fill slots 0 to 2. Their timers are 5000 ms old, so a test
  // can tell a restarted ActionTick from one left alone.
  MonsterActivationTest() {
    for (int i = 0; i < 3; ++i) {
      AddMonster(Cell(2 + i, 2));
      Mon(i).Active = 0;
      Mon(i).ActionTick = Now() - 5000;
    }
  }
};

TEST_F(MonsterActivationTest, WakingMakesTheMonsterHuntUnlessFrightened) {
  Mon(1).CameFrom = Mon(1).PendingDir = 2;
  ActivateMonster(1);
  EXPECT_EQ(Mon(1).Active, -1);
  EXPECT_EQ(Mon(1).ActionTick, Now());
  EXPECT_EQ(Mon(1).Aware, -1);
  EXPECT_EQ(Mon(1).CameFrom, -1);
  EXPECT_EQ(Mon(1).KeepsTrack, 0);
  EXPECT_EQ(Mon(0).Active, 0) << "the others sleep on";

  // The second call meets a monster that is already awake, so its timer is not restarted. Fright
  // keeps the call from setting Aware, while KeepsTrack follows the party's invisibility and is
  // set regardless.
  fake.clock.Advance(300);
  Mon(1).FrightenedTime = 1000;
  Mon(1).Aware = 0;
  g.party.PartyInvisibleTime = 20000;
  ActivateMonster(1);
  EXPECT_EQ(Mon(1).ActionTick, Now() - 300) << "an awake monster keeps its pace";
  EXPECT_EQ(Mon(1).Aware, 0);
  EXPECT_EQ(Mon(1).KeepsTrack, -1) << "it keeps track of an invisible party";
}

// Monster 2 is awake beforehand and its old timer must survive, which shows that the general
// waking touches dormant monsters alone. Those it wakes start a fresh wait but are not made aware.
TEST_F(MonsterActivationTest, ALevelThatWakesAllWakesEveryDormantMonster) {
  g.data.MapWakeAllMonsters = -1;
  Mon(2).Active = -1;
  const int32_t before = Mon(2).ActionTick;
  ActivateMonster(0);
  EXPECT_EQ(Mon(1).Active, -1);
  EXPECT_EQ(Mon(1).ActionTick, Now());
  EXPECT_EQ(Mon(1).Aware, 0) << "only the activated one hunts";
  EXPECT_EQ(Mon(2).ActionTick, before);
}

// The first call is used up by turning the closed door into a plain side and leaves the monster
// dormant. A second call is needed to wake it.
TEST_F(MonsterActivationTest, Mapa13OpensItsDoorwayInsteadOfTheFirstWaking) {
  g.data.CurrentMapName = "mapa13";
  SideOf(979, 1).Kind = kSideClosedDoor;
  ActivateMonster(2);
  EXPECT_EQ(SideOf(979, 1).Kind, kSidePlain);
  EXPECT_EQ(Mon(2).Active, 0);
  ActivateMonster(2);
  EXPECT_EQ(Mon(2).Active, -1);
}

TEST_F(MonsterActivationTest, StoryHooksOfTheFirstWaking) {
  g.data.CurrentMapName = "mapa24";
  ActivateMonster(0);
  EXPECT_EQ(SideOf(1299, 1).Kind, kSidePlain);
  EXPECT_EQ(g.rules.StoryFlags[36], 2);
  EXPECT_EQ(g.rules.StoryFlags[53], 1);
  EXPECT_EQ(Mon(0).Active, -1) << "the monster wakes too";

  // Monster 0 has been awake since the mapa24 part, and its hook still runs here. The hook
  // therefore does not depend on the monster being dormant. Monster 1 sets nothing off.
  g.data.CurrentMapName = "mapa32";
  SideOf(524, 0).Kind = kSideMapSymbolSecond;
  ActivateMonster(1);
  EXPECT_EQ(SideOf(524, 0).Kind, kSideMapSymbolSecond) << "only monster 0";
  ActivateMonster(0);
  EXPECT_EQ(SideOf(524, 0).Kind, kSidePlain);
  EXPECT_EQ(g.rules.StoryFlags[54], 1);

  g.data.CurrentMapName = "mapa35";
  // Flag 55 already at 1 marks this map's hook as done, so the side keeps its kind even though the
  // right monster is activated.
  g.rules.StoryFlags[55] = 1;
  SideOf(298, 0).Kind = kSideMapSymbolSecond;
  ActivateMonster(0);
  EXPECT_EQ(SideOf(298, 0).Kind, kSideMapSymbolSecond) << "once per game";
}

TEST_F(MonsterActivationTest, Mapa19ShutsFourDoorwaysAtEveryWaking) {
  g.data.CurrentMapName = "mapa19";
  const int16_t sides[4][2] = {{777, 3}, {779, 2}, {530, 3}, {546, 2}};
  // Each side needs at least one wall object, because the hook's result is read from element 0.
  for (const auto& s : sides) SideOf(s[0], s[1]).WallObjects.resize(1);
  ActivateMonster(2);
  EXPECT_EQ(g.rules.StoryFlags[kMonstersRousedFlag], 1);
  for (const auto& s : sides) {
    EXPECT_EQ(SideOf(s[0], s[1]).Kind, kSideClosedDoor);
    EXPECT_EQ(SideOf(s[0], s[1]).WallObjects[0].Visible, -1);
  }
  // Monster 2 is awake by now, yet the flag is set again after being cleared, so on this map too
  // the hook follows the call and not the change from dormant to awake.
  g.data.CurrentMapName = "mapa20";
  g.rules.StoryFlags[kMonstersRousedFlag] = 0;
  ActivateMonster(2);
  EXPECT_EQ(g.rules.StoryFlags[kMonstersRousedFlag], 1);
}

// The durations are passed in seconds and stored in milliseconds: 15 becomes 15000 and 3 becomes
// 3000. Fright needs the type's permission, whereas paralysis works unless the type is immune.
// Both take hold of monsters that are still dormant.
TEST_F(MonsterActivationTest, FrightAndParalysisFollowTheirTypes) {
  FrightenMonster(0, 15);
  EXPECT_EQ(Mon(0).FrightenedTime, -1);
  EXPECT_EQ(Mon(0).Aware, 0) << "not even Aware changes";
  Type(1).Frightenable = -1;
  FrightenMonster(0, 15);
  EXPECT_EQ(Mon(0).FrightenedTime, 15000);
  EXPECT_EQ(Mon(0).FrightenedStart, Now());
  EXPECT_EQ(Mon(0).Aware, -1);
  EXPECT_EQ(Mon(0).KeepsTrack, -1);

  ParalyseMonster(1, 3);
  EXPECT_EQ(Mon(1).ParalysisTime, 3000);
  EXPECT_EQ(Mon(1).ParalysisStart, Now());
  Type(2).ParalysisImmune = -1;
  Mon(2).Type = 2;
  ParalyseMonster(2, 3);
  EXPECT_EQ(Mon(2).ParalysisTime, -1);
}

class MonsterSpawnerTest : public MonsterTest {
 protected:
  // The spawner is due at once: the entry tick is exactly one interval old and the limit is
  // inclusive. A spawn point pairs a monster type with a cell. Seen from (20, 20), the first lies
  // at 6.3, taken as 6, and the second at 6.7, taken as 7, on either side of the distance allowed
  // in play.
  MonsterSpawnerTest() {
    PlaceParty(Cell(20, 20), 0);
    WallIn(Cell(1, 1));
    AddMonster(Cell(1, 1));  // the tick needs a monster before the spawner runs
    g.data.MapMonsterInterval = 30000;
    g.data.MapMonsterParam = 5;
    g.data.LevelEntryTick = Now() - 30000;
    g.data.SpawnPoints = {{3, Cell(26, 22)}, {3, Cell(26, 23)}};
    ResizeUpperList(g.data.SpawnPoints, g.data.SpawnPointsUpper, 2);
    WallIn(Cell(26, 23));  // what spawns there stays put
  }
};

// With two points, 0.9 picks the second, and with four facings, 0.5 picks number 2, east. At 29999
// ms the restarted interval is still one millisecond short, so no further spawn is tried.
TEST_F(MonsterSpawnerTest, AFarPointReceivesAMonsterAndTheIntervalRestarts) {
  fake.random.Push({0.9f, 0.5f});        // the point 6 east and 3 south (6.7: 7), facing east
  fake.random.Push({0.1f, 0.0f, 0.0f});  // the spawned monster's draws
  UpdateMonsters();
  ASSERT_EQ(g.level.MonstersUpper, 1);
  EXPECT_EQ(Mon(1).Cell, Cell(26, 23));
  EXPECT_EQ(Mon(1).Type, 3);
  EXPECT_EQ(Mon(1).Facing, 2);
  EXPECT_EQ(g.data.LevelEntryTick, Now());
  EXPECT_TRUE(TableIsDense());
  fake.clock.Advance(29999);
  fake.random.Push({0.5f, 0.5f, 0.5f});  // the newcomer's first idle jitter; no spawn draw yet
  UpdateMonsters();
  EXPECT_EQ(g.level.MonstersUpper, 1);
}

// The refused attempt uses one number, for the point, as the facing is drawn after a point has
// been accepted. Since the timer stays due, the next update tries again, and at rest the same
// point succeeds with five draws.
TEST_F(MonsterSpawnerTest, NearPointsWaitWhileThePartyWalks) {
  fake.random.Push(0.1f);  // the point 6 east and 2 south: 6.3 is 6
  UpdateMonsters();
  EXPECT_EQ(g.level.MonstersUpper, 0);
  EXPECT_EQ(g.data.LevelEntryTick, Now() - 30000) << "a failed attempt keeps the timer";
  g.shell.GameMode = kModeRest;
  fake.random.Push({0.1f, 0.0f, 0.1f, 0.0f, 0.0f});
  UpdateMonsters();
  EXPECT_EQ(g.level.MonstersUpper, 1) << "while resting any distance will do";
}

TEST_F(MonsterSpawnerTest, NoSpawnOnAFullLevelAnOccupiedPointOrThePartysCell) {
  for (int i = 0; i < 4; ++i) AddMonster(Cell(2 + i, 1));
  fake.random.Push(0.9f);
  UpdateMonsters();
  EXPECT_EQ(g.level.MonstersUpper, 4) << "five monsters fill a level for five";
  // The limit is raised so that it cannot be the reason for the second refusal: six monsters are
  // below ten, and the occupied cell (26, 23) is what stops the spawn.
  g.data.MapMonsterParam = 10;
  AddMonster(Cell(26, 23));
  fake.random.Push(0.9f);
  UpdateMonsters();
  EXPECT_EQ(g.level.MonstersUpper, 5);
  // Resting lifts the distance rule, which would otherwise refuse a point at distance 0 and hide
  // the check for the party's own cell.
  g.shell.GameMode = kModeRest;
  g.data.SpawnPoints = {{3, g.engine.PartyCell}};
  ResizeUpperList(g.data.SpawnPoints, g.data.SpawnPointsUpper, 1);
  fake.random.Push(0.0f);
  UpdateMonsters();
  EXPECT_EQ(g.level.MonstersUpper, 5) << "not inside the resting party";
}

// The interval is due and both points are free, so the empty table alone prevents the spawn.
TEST_F(MonsterSpawnerTest, AnEmptiedLevelSpawnsNoMore) {
  RemoveMonster(0);
  UpdateMonsters();  // no draw: the tick stops before the spawner when no monster lives
  EXPECT_EQ(g.level.MonstersUpper, -1);
}

}  // namespace
