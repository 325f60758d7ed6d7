// Doors with and without a far face, doors waiting for their doorway, levers, wall faces, alcoves.
#include "engine/doors.h"
#include "core/upper_list.h"
#include "engine/animations.h"
#include "rules/floor_items.h"
#include "story/level_story_fixture.h"
#include "support/list_removal.h"
#include "world/level_kinds.h"

namespace {

// Drives doors, levers, wall faces and alcoves on a small level and reads the results back from
// the level state. ToggleDoor flips a door's state object and starts its animations, and the sides
// change kind as TickAnimations runs, so tests let the fake clock pass before they look at the
// sides. A close into an occupied doorway goes to the pending list instead, and
// RetryPendingDoorCloses, called by hand here as a frame would, carries it out once the doorway is
// free.
class DoorTest : public LevelStoryTest {
 protected:
  // A door on the north side of 860 whose doorway is 820; the far face is on the south of 780.
  static constexpr int16_t kDoorCell = 860;
  // Cells one row apart differ by 40, so the doorway is 860 - 40 and the far face's cell 820 - 40.
  static constexpr int16_t kDoorway = 820;
  static constexpr int16_t kTwinCell = 780;

  // Object 2 holds the door's state: frame 1 is open, frame 0 shut.
  static int16_t State(int16_t cell, int16_t side) { return Object(cell, side, 2).Frame; }
  // The upper value is the last index, -1 for an empty list, so one more gives the count.
  static int Waiting() { return g.level.PendingDoorClosesUpper + 1; }
  // Runs the animations to their end as the frames pass.
  void FinishAnimations() {
    // The limit of ten passes ends the loop even if an animation never finishes. Each pass
    // advances 130 ms because a step needs more than 120.
    for (int i = 0; i < 10 && g.level.AnimationsUpper >= 0; ++i) {
      fake.clock.Advance(130);
      TickAnimations();
    }
  }
  void Open() {
    ToggleDoor(kDoorCell, 0, 2);
    FinishAnimations();
  }
};

TEST_F(DoorTest, ADoorWithAFarFaceOpensAndShutsBothFaces) {
  MakeDoor(kDoorCell, 0, true);
  Open();
  EXPECT_EQ(State(kDoorCell, 0), 1);
  EXPECT_EQ(State(kTwinCell, 1), 1);
  EXPECT_EQ(SideOf(kDoorCell, 0).Kind, kSideOpenDoor);
  EXPECT_EQ(SideOf(kTwinCell, 1).Kind, kSideOpenDoor);
  EXPECT_EQ(Object(kDoorCell, 0, 0).Frame, 3);
  EXPECT_EQ(Object(kTwinCell, 1, 0).Frame, 3);

  ToggleDoor(kDoorCell, 0, 2);
  // A closing door blocks from its first step.
  fake.clock.Advance(130);
  TickAnimations();
  EXPECT_EQ(SideOf(kDoorCell, 0).Kind, kSideClosedDoor);
  EXPECT_EQ(SideOf(kTwinCell, 1).Kind, kSideClosedDoor);
  FinishAnimations();
  EXPECT_EQ(State(kDoorCell, 0), 0);
  EXPECT_EQ(State(kTwinCell, 1), 0);
  EXPECT_EQ(Object(kDoorCell, 0, 0).Frame, 0);
  // Only the named face's state object sounds.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"door_open", "door_shut"}));
}

TEST_F(DoorTest, ADoorWithoutAFarFaceChangesOnlyItsOwnSide) {
  MakeDoor(kDoorCell, 0, false);
  // Set by hand, because the door is made without a far face; a toggle that wrongly reached across
  // would change it.
  SideOf(kTwinCell, 1).Kind = kSideClosedDoor;
  Open();
  EXPECT_EQ(SideOf(kDoorCell, 0).Kind, kSideOpenDoor);
  EXPECT_EQ(SideOf(kTwinCell, 1).Kind, kSideClosedDoor);
}

TEST_F(DoorTest, AnOccupiedDoorwayQueuesTheCloseUntilItIsFree) {
  MakeDoor(kDoorCell, 0, true);
  Open();
  // Index 0 is a real monster; -1 marks a cell without one.
  At(kDoorway).MonsterIndex = 0;
  ToggleDoor(kDoorCell, 0, 2);
  // The state object stays open while the close waits, so nothing has moved yet.
  EXPECT_EQ(State(kDoorCell, 0), 1);
  ASSERT_EQ(Waiting(), 1);
  const PendingDoorClose& p = g.level.PendingDoorCloses[0];
  EXPECT_EQ(p.Doorway, kDoorway);
  EXPECT_EQ(p.DoorCell, kDoorCell);
  EXPECT_EQ(p.TwinCell, kTwinCell);
  EXPECT_EQ(p.TwinSide, 1);
  EXPECT_EQ(p.TwinObject, 2);

  // The doorway is still occupied, so the retry must keep the entry rather than drop it.
  RetryPendingDoorCloses();
  EXPECT_EQ(Waiting(), 1);
  At(kDoorway).MonsterIndex = -1;
  RetryPendingDoorCloses();
  EXPECT_EQ(Waiting(), 0);
  EXPECT_EQ(State(kDoorCell, 0), 0);
  EXPECT_EQ(State(kTwinCell, 1), 0);
}

TEST_F(DoorTest, ASecondToggleWhileWaitingCancelsTheWaitAndLeavesTheDoorOpen) {
  MakeDoor(kDoorCell, 0, false);
  Open();
  // The party blocks a doorway just as a monster does.
  PlaceParty(kDoorway, 0);
  ToggleDoor(kDoorCell, 0, 2);
  ToggleDoor(kDoorCell, 0, 2);
  EXPECT_EQ(Waiting(), 0);
  EXPECT_EQ(State(kDoorCell, 0), 1);
  // With the doorway free, a wait that had not been cancelled would shut the door at this retry.
  PlaceParty(kDoorCell, 0);
  RetryPendingDoorCloses();
  EXPECT_EQ(State(kDoorCell, 0), 1);
}

TEST_F(DoorTest, ClosingAWaitingDoorMovesTheLastEntryIntoItsPlaceForTheNextFrame) {
  // Three doors side by side, each with a monster in its doorway.
  const int16_t cells[3] = {860, 862, 864};
  for (int i = 0; i < 3; ++i) {
    MakeDoor(cells[i], 0, false);
    ToggleDoor(cells[i], 0, 2);
    FinishAnimations();
    At(cells[i] - 40).MonsterIndex = static_cast<int16_t>(i);
    // The first toggle opened the door; this one finds the monster and queues the close.
    ToggleDoor(cells[i], 0, 2);
  }
  ASSERT_EQ(Waiting(), 3);
  // Doorways 820 and 824 are freed while 822 stays blocked. Closing entry 0 moves door 864 from
  // index 2 to index 0, and the pass goes on to index 1, so 864 is not looked at until the next
  // retry.
  At(820).MonsterIndex = -1;
  At(824).MonsterIndex = -1;
  RetryPendingDoorCloses();
  // The first closed and the third took its place, to be tried in the next frame.
  EXPECT_EQ(State(860, 0), 0);
  EXPECT_EQ(State(864, 0), 1);
  ASSERT_EQ(Waiting(), 2);
  EXPECT_EQ(g.level.PendingDoorCloses[0].DoorCell, 864);
  EXPECT_EQ(g.level.PendingDoorCloses[1].DoorCell, 862);
  RetryPendingDoorCloses();
  EXPECT_EQ(State(864, 0), 0);
  EXPECT_EQ(State(862, 0), 1);
  EXPECT_EQ(Waiting(), 1);
}

TEST_F(DoorTest, RemovingEntriesKeepsTheListDense) {
  for (int16_t i = 0; i < 3; ++i) g.level.PendingDoorCloses.push_back(PendingDoorClose{i, i, 0, 2, 0, 0, 0});
  // push_back does not touch the separate upper index, so it is brought into line with the three
  // entries before the removal.
  ResizeUpperList(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper, 3);
  ExpectRemovalMovesTheLastIntoTheGap(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper,
                                      RemovePendingDoorClose,
                                      [](const PendingDoorClose& d) { return d.Doorway; });
}

TEST_F(DoorTest, LeversToggleBetweenOnAndOffWithTheirSoundsWhileShown) {
  Objects(500, 2, 1, 4);
  Object(500, 2, 0).FrameTexts = {"lever_off", "lever_on", "", ""};
  // The result is the new state, -1 for on and 0 for off.
  EXPECT_EQ(ToggleWallObject(500, 2, 0), -1);
  EXPECT_EQ(Object(500, 2, 0).Frame, 1);
  // From frame 3 the lever goes straight to 0, the off frame.
  Object(500, 2, 0).Frame = 3;
  EXPECT_EQ(ToggleWallObject(500, 2, 0), 0);
  EXPECT_EQ(Object(500, 2, 0).Frame, 0);
  // A hidden lever still switches and returns -1 but stays silent, so the list below has two
  // sounds for three toggles.
  Object(500, 2, 0).Visible = 0;
  EXPECT_EQ(ToggleWallObject(500, 2, 0), -1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"lever_on", "lever_off"}));
}

TEST_F(DoorTest, WallFacesComeAndGoWithTheirObjectsButKeepTheirKind) {
  Objects(500, 1, 2);
  SideOf(500, 1).Kind = kSideAlcove;
  SetWallSideState(500, 1, 0);
  EXPECT_EQ(SideOf(500, 1).Wall, 0);
  EXPECT_EQ(Object(500, 1, 0).Visible, 0);
  EXPECT_EQ(Object(500, 1, 1).Visible, 0);
  // A state other than 0 is stored as -1, so 7 does not survive as a number.
  SetWallSideState(500, 1, 7);
  EXPECT_EQ(SideOf(500, 1).Wall, -1);
  EXPECT_EQ(Object(500, 1, 1).Visible, -1);
  EXPECT_EQ(SideOf(500, 1).Kind, kSideAlcove);
}

TEST_F(DoorTest, TheAlcoveTakesTheHandsItemAndGivesItsLastBack) {
  PlaceParty(500, 1);
  SideOf(500, 1).Kind = kSideAlcove;
  SideOf(500, 1).AlcoveItemLast = -1;
  SwapItemWithAlcove(1);  // empty hand, empty alcove: nothing
  EXPECT_EQ(SideOf(500, 1).AlcoveItemLast, -1);
  EXPECT_TRUE(HandIsEmpty());
  Hold(40);
  // Draws made while the item is laid down must be scripted beforehand, as the scripted generator
  // fails a test that asks for more.
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f});
  SwapItemWithAlcove(1);
  EXPECT_TRUE(HandIsEmpty());
  ASSERT_EQ(SideOf(500, 1).AlcoveItemLast, 0);
  EXPECT_EQ(SideOf(500, 1).AlcoveItems[0].Item, 40);
  // The same call now works the other way, because the hand is empty and the alcove is not.
  SwapItemWithAlcove(1);
  EXPECT_EQ(g.rules.HandHoldsItem, -1);
  EXPECT_EQ(g.rules.HandItem, 40);
  EXPECT_EQ(SideOf(500, 1).AlcoveItemLast, -1);
}

TEST_F(DoorTest, TheClickedTripleMatchesOnlyAsAWhole) {
  g.engine.ClickedCell = 5;
  g.engine.ClickedSide = 2;
  g.engine.ClickedObject = 1;
  // The full match gives -1; each later call changes just one of the three values and must give 0.
  EXPECT_EQ(IsClickedWallObject(5, 2, 1), -1);
  EXPECT_EQ(IsClickedWallObject(5, 2, 0), 0);
  EXPECT_EQ(IsClickedWallObject(5, 3, 1), 0);
  EXPECT_EQ(IsClickedWallObject(6, 2, 1), 0);
}

}  // namespace
