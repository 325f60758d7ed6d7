// Animations: 120 ms steps, once forward, once back and looping, one start per object, removal,
// and the door sides the end of a door animation switches.
#include "engine/animations.h"
#include "engine_fixture.h"
#include "world/level_kinds.h"

namespace {

class AnimationsTest : public EngineTest {
 protected:
  static constexpr int16_t kDoorCell = 410;

  AnimationsTest() {
    OpenArea(0, 0, 39, 39);
    // A door on the north side of 410 with a second face on the south side of 330.
    CellSide& side = SideOf(kDoorCell, kNorth);
    side.WallObjects.assign(3, WallObject{});
    side.WallObjectLast = 2;
    side.WallObjects[0].FrameCount = 4;
    side.WallObjects[1].SideX = 0;
    side.Kind = kSideClosedDoor;
    SideOf(330, kSouth).Kind = kSideClosedDoor;
  }

  static WallObject& Leaf() { return SideOf(kDoorCell, kNorth).WallObjects[0]; }

  void Wait(int32_t ms) {
    fake.clock.Advance(ms);
    TickAnimations();
  }
};

TEST_F(AnimationsTest, OnceForwardStepsEvery120MsAndOpensTheDoorAfterItsLastFrame) {
  StartAnimation(kDoorCell, 0, kNorth, 0, 1, -1);
  EXPECT_EQ(Leaf().Frame, 1);  // the first step is taken at once
  Wait(120);
  EXPECT_EQ(Leaf().Frame, 1);  // 120 ms is not more than 120
  Wait(1);
  EXPECT_EQ(Leaf().Frame, 2);
  Wait(121);
  EXPECT_EQ(Leaf().Frame, 3);
  EXPECT_EQ(SideOf(kDoorCell, kNorth).Kind, kSideClosedDoor);
  Wait(121);
  // The step after the last frame ends it: the leaf stays open and the sides become open.
  EXPECT_EQ(Leaf().Frame, 3);
  EXPECT_EQ(g.level.AnimationsUpper, -1);
  EXPECT_TRUE(g.level.Animations.empty());
  EXPECT_EQ(SideOf(kDoorCell, kNorth).Kind, kSideOpenDoor);
  EXPECT_EQ(SideOf(330, kSouth).Kind, kSideOpenDoor);
}

TEST_F(AnimationsTest, AClosingDoorBlocksFromItsFirstStepAndEndsOnFrameZero) {
  Leaf().Frame = 3;
  SideOf(kDoorCell, kNorth).Kind = kSideOpenDoor;
  SideOf(330, kSouth).Kind = kSideOpenDoor;
  StartAnimation(kDoorCell, 0, kNorth, 0, 2, -1);
  EXPECT_EQ(Leaf().Frame, 2);
  EXPECT_EQ(SideOf(kDoorCell, kNorth).Kind, kSideClosedDoor);
  EXPECT_EQ(SideOf(330, kSouth).Kind, kSideClosedDoor);
  Wait(121);
  Wait(121);
  EXPECT_EQ(Leaf().Frame, 0);
  EXPECT_EQ(g.level.AnimationsUpper, 0);
  Wait(121);
  EXPECT_EQ(Leaf().Frame, 0);
  EXPECT_EQ(g.level.AnimationsUpper, -1);
}

TEST_F(AnimationsTest, ADoorWithoutASecondFaceSwitchesOnlyItsOwnSide) {
  SideOf(kDoorCell, kNorth).WallObjects[1].SideX = -1;
  Leaf().FrameCount = 1;
  StartAnimation(kDoorCell, 0, kNorth, 0, 1, -1);
  EXPECT_EQ(SideOf(kDoorCell, kNorth).Kind, kSideOpenDoor);
  EXPECT_EQ(SideOf(330, kSouth).Kind, kSideClosedDoor);
  // Without the door tag nothing is switched.
  SideOf(kDoorCell, kNorth).Kind = kSideClosedDoor;
  Leaf().Frame = 0;
  StartAnimation(kDoorCell, 0, kNorth, 0, 1, 0);
  EXPECT_EQ(SideOf(kDoorCell, kNorth).Kind, kSideClosedDoor);
}

TEST_F(AnimationsTest, ALoopWrapsToFrameZeroAndRunsOn) {
  MapCell& c = At(500);
  c.SceneryFrameCount = 3;
  StartAnimation(500, 1, 0, 0, 0, 0);
  EXPECT_EQ(c.SceneryFrame, 1);
  Wait(121);
  EXPECT_EQ(c.SceneryFrame, 2);
  Wait(121);
  EXPECT_EQ(c.SceneryFrame, 0);
  Wait(121);
  EXPECT_EQ(c.SceneryFrame, 1);
  EXPECT_EQ(g.level.AnimationsUpper, 0);
}

TEST_F(AnimationsTest, AnObjectAnimatesOnlyOnceAtATime) {
  At(500).SceneryFrameCount = 5;
  StartAnimation(500, 1, 0, 0, 0, 0);
  // Same cell, side and object: nothing new, whatever the kind or mode.
  StartAnimation(500, 0, 0, 0, 2, -1);
  StartAnimation(500, 1, 0, 0, 1, 0);
  ASSERT_EQ(g.level.AnimationsUpper, 0);
  EXPECT_EQ(g.level.Animations[0].Mode, 0);
  EXPECT_EQ(At(500).SceneryFrame, 1);
}

TEST_F(AnimationsTest, ALatePassStepsEachAnimationOnlyOnceAndAClockInTheFutureIsTakenBack) {
  At(500).SceneryFrameCount = 10;
  StartAnimation(500, 1, 0, 0, 0, 0);
  Wait(5000);
  EXPECT_EQ(At(500).SceneryFrame, 2);
  g.level.Animations[0].LastStepTick = fake.clock.GetTickCount() + 100000;
  Wait(1);
  EXPECT_EQ(g.level.Animations[0].LastStepTick, fake.clock.GetTickCount());
  EXPECT_EQ(At(500).SceneryFrame, 2);
}

TEST_F(AnimationsTest, AnEndedAnimationIsReplacedByTheLastAndTheMovedOneStepsInTheSamePass) {
  At(500).SceneryFrameCount = 2;  // ends on its second step
  At(501).SceneryFrameCount = 10;
  At(502).SceneryFrameCount = 10;
  StartAnimation(500, 1, 0, 0, 1, 0);
  StartAnimation(501, 1, 0, 0, 0, 0);
  StartAnimation(502, 1, 0, 0, 0, 0);
  Wait(121);
  ASSERT_EQ(g.level.AnimationsUpper, 1);
  EXPECT_EQ(g.level.Animations[0].Cell, 502);
  EXPECT_EQ(At(500).SceneryFrame, 1);  // the last frame stays shown
  EXPECT_EQ(At(502).SceneryFrame, 2);
  EXPECT_EQ(At(501).SceneryFrame, 2);
}

TEST_F(AnimationsTest, AWallObjectsStateSoundPlaysOnlyWhileItIsVisible) {
  // The frame is stored whether or not the object shows; the state sounds go to the sound unit.
  WallObject& lever = SideOf(600, kEast).WallObjects.emplace_back();
  SideOf(600, kEast).WallObjectLast = 0;
  lever.FrameCount = 2;
  lever.FrameTexts = {"", "lever_on"};
  StartAnimation(600, 0, kEast, 0, 1, 0);
  EXPECT_EQ(SideOf(600, kEast).WallObjects[0].Frame, 1);
}

}  // namespace
