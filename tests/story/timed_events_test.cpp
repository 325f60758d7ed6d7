// Timed story events: when they fall due, their order in the list, waiting while a dialogue or a
// transition runs or the clock is frozen, level changes, the quest check and the story reset.
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "engine/timed_event_queue.h"
#include "engine/world_clock.h"
#include "story/dialogues.h"
#include "story/timed_events.h"
#include "story_fixture.h"
#include "world/game_modes.h"

namespace {

// Drives the timed event list from scheduling to firing. The tests put ids in with
// ScheduleTimedEvent, move the fake clock forward and call RunTimedEvents, which starts what is
// due and takes it off the list. What an event did is then read from the story flags, the current
// dialogue or a wall object. The remaining tests call the removal, level change, quest and reset
// functions directly on the shared world g, which the base fixture makes new for each test.
class TimedEventsTest : public StoryTest {
 public:
  std::vector<int16_t> Ids() const {
    std::vector<int16_t> ids;
    for (const TimedEvent& e : g.engine.TimedEvents) ids.push_back(e.EventId);
    // Checks on every read that the upper index is one less than the size, so an empty list must
    // have -1.
    EXPECT_EQ(static_cast<int>(ids.size()) - 1, g.engine.TimedEventsUpper);
    return ids;
  }
  // Scripts for the dialogues of events 1 and 7 that each set a flag and wait for an answer.
  void DialogueScripts() {
    Script("dialog02", {"[1]", "dsetvarr 1 1", "dshowbutton 1 0", "[end]"});
    Script("dialog57", {"[1]", "dsetvarr 7 1", "dshowbutton 1 0", "[end]"});
  }
};

TEST_F(TimedEventsTest, AnEventFiresOnlyAfterMoreThanItsDelay) {
  DialogueScripts();
  ScheduleTimedEvent(1, 1000, 0);
  // Exactly the delay has passed, and 1000 is not more than 1000, so the event stays; the one
  // extra millisecond below makes it fire.
  fake.clock.Advance(1000);
  RunTimedEvents();
  EXPECT_EQ(Ids(), std::vector<int16_t>{1});
  fake.clock.Advance(1);
  RunTimedEvents();
  EXPECT_TRUE(Ids().empty());
  EXPECT_EQ(g.rules.StoryFlags[1], 1);
  EXPECT_TRUE(DialogueRuns());
  EXPECT_EQ(g.story.CurrentDialogue, "dialog02");
  EXPECT_EQ(g.shell.GameMode, kModeDialogue);
}

TEST_F(TimedEventsTest, EventsDueTogetherFireOnceEachAndOthersStay) {
  // After 300 ms the delays 100, 200 and 50 are over and 5000 is not. Id 99 opens no dialogue
  // here, yet it leaves the list like the others.
  ScheduleTimedEvent(8, 100, 0);
  ScheduleTimedEvent(16, 5000, 0);
  ScheduleTimedEvent(99, 200, 1);
  ScheduleTimedEvent(6, 50, 1);
  g.rules.StoryFlags[48] = 1;  // event 6 then opens no dialogue
  fake.clock.Advance(300);
  RunTimedEvents();
  EXPECT_EQ(Ids(), std::vector<int16_t>{16});
  EXPECT_FALSE(DialogueRuns());
}

TEST_F(TimedEventsTest, RemovingMovesTheLastEntryIntoThePlace) {
  for (int16_t id : {1, 2, 3, 4}) ScheduleTimedEvent(id, 100, 0);
  // The argument is a place in the list, not an id: taking out place 1 of 1, 2, 3, 4 drops id 2
  // and moves 4 there. Places 7 and -1 lie outside the list and change nothing.
  RemoveTimedEvent(1);
  EXPECT_EQ(Ids(), (std::vector<int16_t>{1, 4, 3}));
  RemoveTimedEvent(7);
  RemoveTimedEvent(-1);
  EXPECT_EQ(Ids(), (std::vector<int16_t>{1, 4, 3}));
  RemoveTimedEvent(0);
  RemoveTimedEvent(0);
  RemoveTimedEvent(0);
  EXPECT_TRUE(Ids().empty());
}

TEST_F(TimedEventsTest, ALevelChangeKeepsOnlyTheKeptEvents) {
  ScheduleTimedEvent(1, 100, 0);
  ScheduleTimedEvent(2, 100, 1);
  ScheduleTimedEvent(3, 100, 0);
  ScheduleTimedEvent(4, 100, 0);
  ScheduleTimedEvent(5, 100, 1);
  DropMapTimedEvents();
  // The third argument of ScheduleTimedEvent marks 2 and 5 as kept. Dropping fills each gap from
  // the end, so 5 lands in place 0 ahead of 2 and the order of scheduling is lost.
  EXPECT_EQ(Ids(), (std::vector<int16_t>{5, 2}));
}

TEST_F(TimedEventsTest, AFrozenClockHoldsTheEventsBack) {
  ScheduleTimedEvent(8, 1000, 0);
  fake.clock.Advance(600);
  FreezeGameClock();
  fake.clock.Advance(5000);
  ResumeGameClock();
  // The 5000 ms under the freeze do not count: 600 + 400 makes exactly 1000, which is still one
  // short of firing.
  fake.clock.Advance(400);
  RunTimedEvents();
  EXPECT_EQ(Ids(), std::vector<int16_t>{8});
  fake.clock.Advance(1);
  RunTimedEvents();
  EXPECT_TRUE(Ids().empty());
}

TEST_F(TimedEventsTest, AStartAheadOfNowRestartsTheWait) {
  ScheduleTimedEvent(8, 1000, 0);
  // A start 50 seconds ahead would otherwise hold the event back for 51 seconds. The first run
  // sets the start to the current tick and leaves the event listed, so 1001 ms later it fires.
  g.engine.TimedEvents[0].StartTick = Now() + 50000;
  RunTimedEvents();
  EXPECT_EQ(g.engine.TimedEvents[0].StartTick, Now());
  fake.clock.Advance(1001);
  RunTimedEvents();
  EXPECT_TRUE(Ids().empty());
}

// A second dialogue would replace the first, and starting one would cut a transition short.
TEST_F(TimedEventsTest, ADialogueEventWaitsWhileADialogueOrATransitionRuns) {
  DialogueScripts();
  ScheduleTimedEvent(1, 100, 0);
  ScheduleTimedEvent(7, 100, 0);
  ScheduleTimedEvent(8, 100, 0);
  fake.clock.Advance(200);
  // All three are due. Event 1 opens its dialogue, event 7 has to wait for that one to end, and
  // event 8 goes through because it opens none.
  RunTimedEvents();
  EXPECT_EQ(g.story.CurrentDialogue, "dialog02");
  EXPECT_EQ(Ids(), std::vector<int16_t>{7});
  ChooseDialogueAnswer(1);
  // The answer has ended the dialogue, so now the transition alone holds event 7 back; flag 7
  // staying 0 shows that its script did not start.
  g.covers.TransitionActive = -1;
  RunTimedEvents();
  EXPECT_EQ(Ids(), std::vector<int16_t>{7});
  EXPECT_EQ(g.rules.StoryFlags[7], 0);
  g.covers.TransitionActive = 0;
  RunTimedEvents();
  EXPECT_TRUE(Ids().empty());
  EXPECT_EQ(g.rules.StoryFlags[7], 1);
}

TEST_F(TimedEventsTest, EveryEventOpensItsDialogue) {
  struct Case {
    int16_t id;
    const char* dialogue;
  };
  for (const Case& c : {Case{1, "dialog02"}, Case{2, "start3"}, Case{3, "dialog17"}, Case{4, "dialog15"},
                        Case{5, "dialog20"}, Case{6, "dialog56"}, Case{7, "dialog57"}, Case{9, "dialog46"},
                        Case{10, "dialog77"}, Case{11, "dialog78"}}) {
    Script(c.dialogue, {"[1]", "dprint " + std::string(c.dialogue), "dshowbutton 1 0", "[end]"});
    // Called directly, past the list and the clock. Event 8 is not among the cases because it
    // opens no dialogue.
    RunTimedStoryEvent(c.id);
    EXPECT_EQ(g.story.DialogueText, std::string(c.dialogue) + "  ");
    EXPECT_EQ(g.shell.GameMode, kModeDialogue);
    // Ends the dialogue so that the next case starts with none running.
    EndDialogue();
  }
}

TEST_F(TimedEventsTest, Event8SwitchesTwoWallObjectsBack) {
  for (int16_t cell : {1264, 1266}) {
    CellSide& side = g.shell.MapCells[cell].Sides[1];
    // Two objects per side, with WallObjectLast as the last index, because the event changes the
    // object at index 1.
    side.WallObjects.resize(2);
    side.WallObjectLast = 1;
    side.WallObjects[1].Frame = 1;
  }
  RunTimedStoryEvent(8);
  EXPECT_EQ(g.shell.MapCells[1264].Sides[1].WallObjects[1].Frame, 0);
  EXPECT_EQ(g.shell.MapCells[1266].Sides[1].WallObjects[1].Frame, 0);
}

TEST_F(TimedEventsTest, TheListHoldsNoMoreThanASavedGameCanCount) {
  for (int n = 0; n < 300; ++n) ScheduleTimedEvent(1, 100, 0);
  // Upper index 254 means 255 entries; the other 45 of the 300 calls do not make the list longer.
  EXPECT_EQ(g.engine.TimedEventsUpper, 254);
}

TEST_F(TimedEventsTest, TheQuestIsDoneWhenNoMonsterOfType23IsLeft) {
  struct Case {
    const char* what;
    int16_t flag;
    std::vector<int16_t> types;
    int16_t after;
  };
  for (const Case& c : {Case{"the last one gone", 1, {4, 7}, 2}, Case{"one left", 1, {4, 23}, 1},
                        Case{"no monsters at all", 1, {}, 1}, Case{"quest not taken", 0, {4}, 0}}) {
    // Flag 57 goes from 1 to 2 only if monsters are listed and none of them has type 23. An empty
    // list leaves it at 1, and a flag of 0 stays 0.
    g.rules.StoryFlags[57] = c.flag;
    g.level.Monsters.assign(c.types.size(), MonsterInstance{});
    for (size_t i = 0; i < c.types.size(); ++i) g.level.Monsters[i].Type = c.types[i];
    // The assignment above changes the vector alone; the upper index has to follow, or it would
    // still describe the previous case.
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, c.types.size());
    CheckQuestMonstersGone();
    EXPECT_EQ(g.rules.StoryFlags[57], c.after) << c.what;
  }
}

TEST_F(TimedEventsTest, ResetEmptiesTheDiaryAndTheFlags) {
  // Everything starts from values other than the reset ones, so a reset that skipped a field would
  // show.
  g.story.DiaryLines = {"a", "b"};
  ResizeUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, 2);
  g.story.DiaryShown = 0;
  g.rules.StoryFlags[0] = 3;
  g.rules.StoryFlags[255] = 4;
  ResetStoryState();
  EXPECT_TRUE(g.story.DiaryLines.empty());
  EXPECT_EQ(g.story.DiaryLinesUpper, -1);
  EXPECT_EQ(g.story.DiaryShown, -1);
  EXPECT_EQ(g.rules.StoryFlags[0], 0);
  EXPECT_EQ(g.rules.StoryFlags[255], 0);
}

}  // namespace
