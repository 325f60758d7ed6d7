// The section runner: finding sections, counting lines for calls, returning through the stack, the
// answer buttons' places, and the faults that end a dialogue.
#include <sstream>
#include <string>
#include <vector>

#include "story/dialogues.h"
#include "story/section_runner.h"
#include "story_fixture.h"
#include "world/game_modes.h"

namespace {

using SectionRunnerTest = StoryTest;

TEST_F(SectionRunnerTest, FindsTheSectionWhereverItStandsAndRunsToItsEnd) {
  // Section 3 stands before section 1, although the dialogue starts with section 1, so the search
  // must pass over it. The tab before dprint and the comment after it must not end up in the text.
  Script("talk", {"; a comment line", "[3]", "dprint three", "[end]", "[1]", "\tdprint one ; said first",
                  "[2]", "dsetvarr 1 5", "[end]", "dsetvarr 2 9", "[end]"});
  StartDialogue("talk", 0);
  // Another header met on the way does not stop a section; the [end] after it does.
  EXPECT_EQ(g.story.DialogueText, "one  ");
  // This flag is set below the header [2], in the same run that began at [1]. The one for flag 2
  // stands after [end] and must not run.
  EXPECT_EQ(g.rules.StoryFlags[1], 5);
  EXPECT_EQ(g.rules.StoryFlags[2], 0);
  EXPECT_TRUE(DialogueRuns());
  // Section 3 lies above the lines already read, so each run has to search from the top of the
  // script again.
  RunDialogSection(3);
  EXPECT_EQ(g.story.DialogueText, "three  ");
}

// Headers are compared as written, not as numbers: "[01]" does not match section 1. The section
// then counts as missing, which ends the dialogue and returns to play.
TEST_F(SectionRunnerTest, AHeaderWithLeadingZerosIsNotTheSection) {
  Script("talk", {"[01]", "dprint never", "[end]"});
  StartDialogue("talk", 0);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.story.DialogueText, "");
}

TEST_F(SectionRunnerTest, ButtonsCountTheirPlacesFromOneAgainAfterAJump) {
  Script("test", {"[1]", "dshowbutton 0 5", "dshowbutton 3 6", "djump 2", "[end]", "[2]", "dshowbutton 4 7",
                  "dshowbutton 5 8", "[end]"});
  StartDialogue("test", 0);
  // Buttons 0 and 3 take places 1 and 2 before the jump, and 4 and 5 take 1 and 2 again after it.
  // The earlier buttons keep their entries, so two buttons can share a place.
  EXPECT_EQ(g.story.DialogueButtonOrder[0], 1);
  EXPECT_EQ(g.story.DialogueButtonOrder[3], 2);
  EXPECT_EQ(g.story.DialogueButtonOrder[4], 1);
  EXPECT_EQ(g.story.DialogueButtonOrder[5], 2);
  EXPECT_EQ(g.story.DialogueButtonTarget[5], 8);
  // This is the running counter for places, not the number of buttons shown, and it is back at 0
  // when the run is over.
  EXPECT_EQ(g.story.DialogueButtonCount, 0);
  // The next run clears the buttons first.
  RunDialogSection(2);
  EXPECT_EQ(g.story.DialogueButtonOrder[0], 0);
}

// The call records the lines read up to the calling line; a return reads that many again and goes
// on with the next line. -2 returns from the inner of two calls, -1 from the outer one.
TEST_F(SectionRunnerTest, CallsReturnToTheLineAfterTheCallThroughTheStack) {
  Script("calls", {"[1]", "dsetvarr 1 1", "dhaschar 2 10", "dsetvarr 3 3", "dprint back", "[end]",  //
                   "[10]", "dsetvarr 10 1", "dhaschar 3 20", "dsetvarr 11 1", "djump -1", "[end]",  //
                   "[20]", "dsetvarr 20 1", "djump -2", "dsetvarr 21 1", "[end]"});
  StartDialogue("calls", 0);
  const auto& f = g.rules.StoryFlags;
  EXPECT_EQ(f[1], 1);
  EXPECT_EQ(f[10], 1);
  EXPECT_EQ(f[20], 1);
  // The line after "djump -2" is skipped, since the return leaves section 20 for good.
  EXPECT_EQ(f[21], 0);
  EXPECT_EQ(f[11], 1);
  EXPECT_EQ(f[3], 3);
  EXPECT_EQ(g.story.DialogueText, "back  ");
  EXPECT_EQ(g.story.DialogueCallDepth, 0);
  // Returning lowers the depth but does not wipe the records, so both calls can still be read
  // here. The stored line is that of the call itself, and the run goes on one line below it.
  EXPECT_EQ(g.story.DialogueCallSection[0], 1);
  EXPECT_EQ(g.story.DialogueCallLine[0], 3);
  EXPECT_EQ(g.story.DialogueCallSection[1], 10);
  EXPECT_EQ(g.story.DialogueCallLine[1], 9);
}

TEST_F(SectionRunnerTest, ACallForAFaceNobodyHasGoesOnWithTheNextLine) {
  RunSection({"dhaschar 12 5", "dsetvarr 4 1"});
  EXPECT_EQ(g.rules.StoryFlags[4], 1);
  // Nobody has face 12, so no record is put on the stack; one left behind would shift the later
  // returns.
  EXPECT_EQ(g.story.DialogueCallDepth, 0);
}

TEST_F(SectionRunnerTest, AnAnswerWithANegativeTargetResumesAfterTheCall) {
  Script("ask", {"[1]", "dhaschar 1 2", "dsetvarr 7 1", "dshowbutton 0 9", "[end]",  //
                 "[2]", "dprint question", "dshowbutton 1 -1", "[end]", "[9]", "[end]"});
  StartDialogue("ask", 0);
  EXPECT_EQ(g.story.DialogueText, "question  ");
  // The [end] of a called section does not return. The call stays on the stack while the question
  // waits, so the answer can still find its way back.
  EXPECT_EQ(g.story.DialogueCallDepth, 1);
  // Button 1 has the target -1, which returns to the line after dhaschar in section 1. That sets
  // flag 7 and shows button 0, which gets place 1 because the buttons were cleared first.
  ChooseDialogueAnswer(1);
  EXPECT_EQ(g.rules.StoryFlags[7], 1);
  EXPECT_EQ(g.story.DialogueButtonOrder[0], 1);
  EXPECT_EQ(g.story.DialogueCallDepth, 0);
  EXPECT_TRUE(DialogueRuns());
}

TEST_F(SectionRunnerTest, TenNestedCallsWorkAndAnEleventhEndsTheDialogue) {
  // Each line written through a stream: GCC 12 at -O2 takes the string joins this would otherwise
  // be for copies past the end of the object.
  auto line = [](const char* text, int number, const char* after) {
    std::ostringstream out;
    out << text << number << after;
    return out.str();
  };
  // Builds sections 1 to depth, each calling the next, and a last one that prints. A depth of 10
  // gives 11 sections and ten records, the last of them made by section 10.
  auto nested = [&](int depth) {
    std::vector<std::string> lines;
    for (int s = 1; s <= depth; ++s)
      lines.insert(lines.end(), {line("[", s, "]"), line("dhaschar 1 ", s + 1, ""), "[end]"});
    lines.insert(lines.end(), {line("[", depth + 1, "]"), "dprint deepest", "[end]"});
    Script("deep", lines);
    StartDialogue("deep", 0);
  };
  nested(10);
  EXPECT_TRUE(DialogueRuns());
  EXPECT_EQ(g.story.DialogueCallDepth, 10);
  EXPECT_EQ(g.story.DialogueText, "deepest  ");
  EndDialogue();
  nested(11);
  EXPECT_FALSE(DialogueRuns());
  // The fault at the eleventh call also empties the stack, so the ten earlier calls do not carry
  // over into the next dialogue.
  EXPECT_EQ(g.story.DialogueCallDepth, 0);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
}

// The item is in the hand, so the condition holds and just the target of -3 keeps the command from
// jumping. It is no fault either, whereas "djump -3" without a call ends the dialogue.
TEST_F(SectionRunnerTest, ConditionalTargetsBelowZeroDoNotJump) {
  g.rules.HandHoldsItem = -1;
  g.rules.HandItem = 5;
  RunSection({"dhasitem 5 -3", "dsetvarr 1 1"});
  EXPECT_EQ(g.rules.StoryFlags[1], 1);
  EXPECT_TRUE(DialogueRuns());
}

// Damaged scripts end the dialogue as its closing answer would, and play goes on.
TEST_F(SectionRunnerTest, ScriptFaultsEndTheDialogueCleanly) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  };
  // The circle of jumps always finds its next section, so it can end just because the runner
  // limits how long it follows them. In the random case both targets are -1, so the draw does not
  // matter.
  const std::vector<Case> cases = {
      {"section missing", {"[1]", "djump 4", "[end]"}},
      {"no [end]", {"[1]", "dprint open"}},
      {"return with target 0", {"[1]", "djump 0", "[end]"}},
      {"return never called", {"[1]", "djump -3", "[end]"}},
      {"random return never called", {"[1]", "drnd -1 -1", "[end]"}},
      {"jumps in a circle", {"[1]", "djump 2", "[end]", "[2]", "djump 1", "[end]"}},
      {"button without its blank", {"[1]", "dshowbutton", "[end]"}},
      {"two-part form without its blank", {"[1]", "dsetvarr 1", "[end]"}},
      {"three-part form with one blank", {"[1]", "disvarr 1 2", "[end]"}},
      {"number too large", {"[1]", "dsetvarr 1 40000", "[end]"}},
      {"text number past the table", {"[1]", "dprint 100", "[end]"}},
      {"negative text number", {"[1]", "dprint -1", "[end]"}},
      {"empty file", {}},
  };
  for (const Case& c : cases) {
    // Box and mode are put back before each case, so what one case leaves behind cannot decide the
    // next. The two draws are there for drnd; the loop at the end removes those a case did not
    // use.
    g.covers.DialogueBoxShown = 0;
    g.shell.GameMode = kModePlay;
    fake.random.Push({0.7f, 0.2f});
    Script("bad", c.lines);
    StartDialogue("bad", 0);
    EXPECT_FALSE(DialogueRuns()) << c.what;
    EXPECT_EQ(g.shell.GameMode, kModePlay) << c.what;
    // A value of -1 means time is not frozen. Together with the closed script this shows that a
    // fault undoes what starting the dialogue did.
    EXPECT_EQ(g.shell.TimeFrozenSince, -1) << c.what;
    EXPECT_FALSE(g.story.DialogueScript.Open) << c.what;
    while (fake.random.Remaining() > 0) fake.random.Rnd();
  }
}

TEST_F(SectionRunnerTest, TextsComeFromTheTableOrAsWritten) {
  struct Case {
    std::string line, text;
  };
  // A number standing alone, with any blanks around it, is looked up in the table. With other
  // words behind it, it is printed as written, followed by two blanks. Without an argument the
  // command word itself is the text, and the word is recognised in capitals too.
  for (const Case& c : {Case{"dprint 12", "text 12 "}, Case{"dprint  12  ", "text 12 "},
                        Case{"dprint 12 apples", "12 apples  "}, Case{"dprint", "dprint  "},
                        Case{"DPRINT Hello there", "Hello there  "}}) {
    RunSection({c.line});
    EXPECT_EQ(g.story.DialogueText, c.text) << c.line;
    EndDialogue();
  }
}

TEST_F(SectionRunnerTest, LeaderChoiceTakesTheFirstWordingForFaceElevenOnly) {
  struct Case {
    int16_t face;
    std::string text, result;
  };
  // The group is split at its last comma: "<x,y,z>" gives "x,y" to face 11 and "z" to others. A
  // group without a comma just loses its brackets, while an unclosed or unopened one and commas
  // outside groups stay as they are.
  for (const Case& c : {
           Case{11, "You are <brave,wise>, friend", "You are brave, friend"},
           Case{3, "You are <brave,wise>, friend", "You are wise, friend"},
           Case{11, "<a,b> and <c,d>", "a and c"},
           Case{2, "<a,b> and <c,d>", "b and d"},
           Case{2, "commas, outside, groups", "commas, outside, groups"},
           Case{2, "<x,y,z>", "z"},
           Case{11, "<x,y,z>", "x,y"},
           Case{2, "no group >here", "no group >here"},
           Case{2, "<only one>", "only one"},
           Case{2, "open <never closed", "open <never closed"},
       }) {
    // The choice depends on the face of member 0, read at the time of the call, so it can be
    // changed between cases.
    Member(0).Face = c.face;
    EXPECT_EQ(ApplyLeaderTextChoice(c.text), c.result) << c.text;
  }
}

TEST_F(SectionRunnerTest, LeaderChoiceAppliesToPrintedTexts) {
  Member(0).Face = 11;
  // The group is resolved before the text is stored, and the two blanks of a written text still
  // follow it.
  RunSection({"dprint Hail, <sir,lady>!"});
  EXPECT_EQ(g.story.DialogueText, "Hail, sir!  ");
}

}  // namespace
