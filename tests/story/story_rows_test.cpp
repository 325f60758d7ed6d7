// The interpreter of the story rows: the first matching row acts, conditions gate rows and steps,
// and a row that lets testing go on hands over to the next.
#include "story/story_rows.h"

#include "engine/doors.h"
#include "story/level_story_fixture.h"

namespace {

class StoryRowsTest : public LevelStoryTest {
 protected:
  static void Run(const StoryRows& rows, int16_t cell) {
    RunFirstMatchingRow(rows, RowContext{cell, 0, 0, false});
  }
  static int16_t Flag(int n) { return g.rules.StoryFlags[n]; }
};

TEST_F(StoryRowsTest, TheFirstRowWhoseKeyAndConditionsHoldActsAlone) {
  const StoryRows rows = {
      {{10}, {FlagIs(1, 1)}, {SetFlag(2, 1)}},
      {{10, 11}, {}, {SetFlag(3, 1)}},
      {{10}, {}, {SetFlag(4, 1)}},
  };
  Run(rows, 10);
  EXPECT_EQ(Flag(2), 0);
  EXPECT_EQ(Flag(3), 1);
  EXPECT_EQ(Flag(4), 0);
  g.rules.StoryFlags[1] = 1;
  Run(rows, 10);
  EXPECT_EQ(Flag(2), 1);
  Run(rows, 12);
  EXPECT_EQ(Flag(4), 0);
}

TEST_F(StoryRowsTest, ARowThatLetsTestingGoOnHandsOverToTheNextMatchingRow) {
  const StoryRows rows = {
      {{10}, {}, {SetFlag(2, 1)}, true},
      {{11}, {}, {SetFlag(3, 1)}},
      {{10}, {FlagIs(2, 1)}, {SetFlag(4, 1)}},
      {{10}, {}, {SetFlag(5, 1)}},
  };
  Run(rows, 10);
  EXPECT_EQ(Flag(2), 1);
  EXPECT_EQ(Flag(3), 0);
  EXPECT_EQ(Flag(4), 1);  // sees the flag the first row set
  EXPECT_EQ(Flag(5), 0);
}

TEST_F(StoryRowsTest, StepsFollowTheLeversAnswerAndGatesDecideBeforeTheyChangeAnything) {
  Objects(500, 0, 1);
  const StoryRows rows = {
      {{500},
       {},
       {Lever(500, 0, 0), IfOn(SetFlag(1, 1)), IfOff(SetFlag(2, 1)), IfOn(Gate({FlagIs(9, 0)})),
        IfGate(SetFlag(9, 1)), IfGate(SetFlag(10, 1))}},
  };
  Run(rows, 500);
  EXPECT_EQ(Flag(1), 1);
  EXPECT_EQ(Flag(2), 0);
  EXPECT_EQ(Flag(9), 1);
  EXPECT_EQ(Flag(10), 1);  // the gate was decided before flag 9 changed
  g.rules.StoryFlags[1] = 0;
  g.rules.StoryFlags[10] = 0;
  g.rules.StoryFlags[9] = 0;
  Run(rows, 500);  // now off: the gate guarded by the on answer shuts
  EXPECT_EQ(Flag(1), 0);
  EXPECT_EQ(Flag(2), 1);
  EXPECT_EQ(Flag(10), 0);
}

TEST_F(StoryRowsTest, ConditionsOnMissingObjectsNeverHold) {
  const StoryRows rows = {
      {{10}, {FrameIs(500, 2, 4, 0)}, {SetFlag(1, 1)}},
      {{10}, {WallIs(1600, 0, 0)}, {SetFlag(2, 1)}},
      {{10}, {}, {SetFlag(3, 1)}},
  };
  Run(rows, 10);
  EXPECT_EQ(Flag(1), 0);
  EXPECT_EQ(Flag(2), 0);
  EXPECT_EQ(Flag(3), 1);
}

TEST_F(StoryRowsTest, ClickRowsMatchTheWholeClickedTriple) {
  const StoryRows rows = {
      {{{10, 1, 0}, {12, 3, 0}}, {}, {SetFlag(1, 1)}},
      {{{10, 1, 1}}, {}, {SetFlag(2, 1)}},
  };
  g.engine.ClickedCell = 12;
  g.engine.ClickedSide = 3;
  g.engine.ClickedObject = 0;
  RunFirstMatchingRow(rows, RowContext{12, 3, 0, true});
  EXPECT_EQ(Flag(1), 1);
  g.engine.ClickedCell = 10;
  g.engine.ClickedSide = 1;
  g.engine.ClickedObject = 1;
  RunFirstMatchingRow(rows, RowContext{10, 1, 1, true});
  EXPECT_EQ(Flag(2), 1);
}

}  // namespace
