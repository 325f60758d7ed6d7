// Starting, answering and ending dialogues: the screen modes, the frozen clock, what a shop takes
// over, the intro's end, and the story consequences bound to dialogue names.
#include <set>
#include <string>
#include <vector>

#include "core/byte_text.h"
#include "core/upper_list.h"
#include "datafiles/settings_file.h"
#include "datafiles/string_table.h"
#include "datakit/shop_writer.h"
#include "platform/profile_file.h"
#include "rules/conditions.h"
#include "story/dialogues.h"
#include "story/section_runner.h"
#include "story_fixture.h"
#include "world/game_modes.h"
#include "world/level_kinds.h"
#include "world/missing_files.h"

namespace {

using DialoguesTest = StoryTest;

// The clock is frozen while TimeFrozenSince holds the time of the start, and it runs again once
// that field is back at -1. An answer that leads to another section must leave the dialogue
// running; the end has to undo the mode, the text, the speaker and the buttons together.
TEST_F(DialoguesTest, ADialogueOverTheViewFreezesTheClockUntilItsLastAnswer) {
  Script("talk", {"[1]", "dprint Hello", "dshowbutton 0 2", "dshowbutton 1 0", "[end]", "[2]", "dprint More",
                  "dcolorp 2", "dshowbutton 1 0", "[end]"});
  // Both covers are switched on beforehand, so the zeros checked after the start can come from
  // nothing but StartDialogue clearing them.
  g.covers.NoticeShown = -1;
  g.covers.TransitionActive = -1;
  StartDialogue("talk", 0);
  EXPECT_TRUE(DialogueRuns());
  EXPECT_EQ(g.shell.GameMode, kModeDialogue);
  EXPECT_EQ(g.shell.TimeFrozenSince, Now());
  EXPECT_EQ(g.covers.NoticeShown, 0);
  EXPECT_EQ(g.covers.TransitionActive, 0);
  EXPECT_EQ(g.story.CurrentDialogue, "talk");

  fake.clock.Advance(500);
  ChooseDialogueAnswer(0);
  // Entering section 2 replaces the text of section 1 instead of adding to it, and dprint leaves
  // two blanks after what it prints.
  EXPECT_EQ(g.story.DialogueText, "More  ");
  // Scripts count party members from 1 and the game from 0, so "dcolorp 2" makes member 1 active.
  // It also puts a speaker mark on that member as a condition, which the end has to take off
  // again.
  EXPECT_EQ(g.rules.ActiveMember, 1);
  EXPECT_EQ(Member(1).StatusEffectCount, 1);

  ChooseDialogueAnswer(1);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
  EXPECT_EQ(g.story.DialogueText, "");
  EXPECT_EQ(g.rules.ActiveMember, 0);
  EXPECT_EQ(Member(1).StatusEffectCount, 0);
  EXPECT_FALSE(g.story.DialogueScript.Open);
  EXPECT_EQ(g.story.DialogueButtonOrder[0], 0);
}

// A target of 0 is an ordinary section number for buttons 0 and 2, so answer 0 runs section [0]
// and prints its text. Button 1 with the same target closes the dialogue.
TEST_F(DialoguesTest, OnlyAnswerOneWithTargetZeroEnds) {
  Script("talk", {"[1]", "dshowbutton 0 0", "dshowbutton 2 0", "[end]", "[0]", "dprint zero",
                  "dshowbutton 1 0", "[end]"});
  StartDialogue("talk", 0);
  ChooseDialogueAnswer(0);
  EXPECT_EQ(g.story.DialogueText, "zero  ");
  ChooseDialogueAnswer(2);
  EXPECT_TRUE(DialogueRuns());
  // The script shows no button 6 or -1. Such an answer must be ignored and neither end the
  // dialogue nor disturb it.
  ChooseDialogueAnswer(6);
  ChooseDialogueAnswer(-1);
  EXPECT_TRUE(DialogueRuns());
  ChooseDialogueAnswer(1);
  EXPECT_FALSE(DialogueRuns());
}

// Section 2 holds no commands, so whatever differs after an answer was changed by the answer
// itself: red goes from 1 back to 255, the active member from 2 to 0, and the speaker mark
// disappears.
TEST_F(DialoguesTest, AnAnswerResetsTheColourUnlessTheScriptKeepsIt) {
  Script("talk", {"[1]", "dtextcolor 1 2 3", "dcolorp 3", "dshowbutton 0 2", "[end]", "[2]", "[end]",  //
                  "[3]", "drefreshcolors", "dcolorp 3", "dshowbutton 0 2", "[end]"});
  StartDialogue("talk", 0);
  ChooseDialogueAnswer(0);
  EXPECT_EQ(g.story.DialogueTextColour.Red, 255);
  EXPECT_EQ(g.rules.ActiveMember, 0);
  EXPECT_EQ(Member(2).StatusEffectCount, 0);
  // No button leads to section 3, so it is run directly. Despite its name, drefreshcolors makes
  // the next answer keep the colour and the speaker that the section has set.
  RunDialogSection(3);
  ChooseDialogueAnswer(0);
  EXPECT_EQ(g.story.DialogueTextColour.Red, 120);
  EXPECT_EQ(g.rules.ActiveMember, 2);
}

// In the three creation modes neither the start nor the end of a dialogue changes the mode. The
// speaker mark is put on by hand here, to show that the end does not sweep it away as it does
// after a dialogue over the view.
TEST_F(DialoguesTest, KeptModesStayAndSpeakerMarksAreLeftAlone) {
  for (int16_t mode : {kModeCreationBackground, kModeCreateLeader, kModeCreateCompanions}) {
    g.shell.GameMode = mode;
    AddCondition(2, kConditionSpeaker);
    RunSection({"dshowbutton 1 0"}, -1);
    EXPECT_EQ(g.shell.GameMode, mode);
    ChooseDialogueAnswer(1);
    EXPECT_EQ(g.shell.GameMode, mode);
    EXPECT_EQ(Member(2).StatusEffectCount, 1);
    // The mark is taken off before the next mode is tried; otherwise the count of 1 would no
    // longer hold on the second pass.
    RemoveCondition(2, kConditionSpeaker);
  }
}

TEST_F(DialoguesTest, TheIntroEndsWithTheSecondLogoAndIsNotShownAgain) {
  g.shell.GameMode = kModeIntroDialogue;
  g.shell.MusicOn = -1;
  // The intro's track is playing while a different level track is present and music is on. A
  // switch to the level music, as an ordinary ending makes, would therefore show in CurrentMusic
  // or NextMusic.
  g.shell.CurrentMusic = g.shell.AppPath + "\\data\\music\\intro.mp3";
  folder.WriteText("data\\music\\level.mp3", "x");
  g.shell.LevelMusic = "level.mp3";
  // The setting starts as True, so the False read back below must have been written when the intro
  // ended.
  folder.WriteText("data\\velmorath.ini", "[General]\r\nIntro=True\r\n");
  Script("introdata", {"[1]", "dshowimage intro.plx", "dshowbutton 1 0", "[end]"});
  StartDialogue("introdata", -1);
  EXPECT_EQ(g.shell.GameMode, kModeIntroDialogue);
  ChooseDialogueAnswer(1);
  EXPECT_EQ(g.shell.GameMode, kModeSecondLogo);
  // The logo is the one image left alive, which means that the intro's own picture was released
  // and not just covered.
  EXPECT_EQ(fake.graphics.LiveImages(), std::vector<std::string>{"logo2.plx"});
  EXPECT_EQ(fake.graphics.ImageName(g.data.SceneImage), "logo2.plx");
  EXPECT_EQ(GetPrivateProfileString("General", "Intro", "", SettingsFilePath()), "False");
  // The intro leaves the clock frozen and the menu's music playing.
  EXPECT_NE(g.shell.TimeFrozenSince, -1);
  EXPECT_EQ(g.shell.CurrentMusic, g.shell.AppPath + "\\data\\music\\intro.mp3");
  EXPECT_EQ(g.shell.NextMusic, "");
}

TEST_F(DialoguesTest, AMissingOrDamagedIntroStillGoesOnToTheSecondLogo) {
  g.shell.GameMode = kModeIntroDialogue;
  // No script was written, so there is no button that could end the intro. The failed start has to
  // move the mode on itself, or the game would stay in the intro mode with no dialogue running.
  StartDialogue("introdata", -1);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.shell.GameMode, kModeSecondLogo);
}

TEST_F(DialoguesTest, ADialogueNameWithAFolderIsNotOpened) {
  // This file really exists one folder above data\fablemill, where the scripts lie. If the name
  // were followed, the first two names would reach it and set flag 1, so the flag tells a refused
  // name from a file that was not found.
  folder.WriteText("data\\secret.dlg", "[1]\r\ndsetvarr 1 1\r\n[end]\r\n");
  for (const char* name : {"..\\secret", "../secret", "sub\\talk", ""}) {
    StartDialogue(name, 0);
    EXPECT_FALSE(DialogueRuns()) << name;
    EXPECT_EQ(g.rules.StoryFlags[1], 0) << name;
    EXPECT_EQ(g.shell.GameMode, kModePlay) << name;
  }
}

TEST_F(DialoguesTest, ADialogueStartedOverAnotherReplacesItCallsAndAll) {
  // Both scripts have a section 2, but the first sets flag 1 and the second flag 2, so the flags
  // tell whose section an answer ran. The dhaschar call leaves the first dialogue one call deep
  // when it is replaced.
  Script("first", {"[1]", "dhaschar 1 3", "[end]", "[2]", "dsetvarr 1 1", "[end]", "[3]", "dprint first",
                   "dshowbutton 0 2", "[end]"});
  Script("second", {"[1]", "dprint second", "dshowbutton 0 2", "dshowbutton 2 -1", "[end]", "[2]",
                    "dsetvarr 2 1", "[end]"});
  StartDialogue("first", 0);
  EXPECT_EQ(g.story.DialogueCallDepth, 1);
  StartDialogue("second", 0);
  EXPECT_EQ(g.story.DialogueCallDepth, 0);
  EXPECT_EQ(g.story.DialogueText, "second  ");
  // The first dialogue's call is gone: a return into it is a fault of the second.
  ChooseDialogueAnswer(2);
  EXPECT_FALSE(DialogueRuns());
  StartDialogue("second", 0);
  ChooseDialogueAnswer(0);
  EXPECT_EQ(g.rules.StoryFlags[1], 0);
  EXPECT_EQ(g.rules.StoryFlags[2], 1);
}

TEST_F(DialoguesTest, AShopTakesOverTheTintTheSceneSoundAndTheFrozenClock) {
  g.shell.SoundOn = -1;
  folder.Write("data\\xdat\\smith.shp",
               datakit::BuildShopFile({{"name", "smith"}, {"picture", "smith.plx"}, {"stock", {{4, 1}}}}));
  // dstartshop ends the dialogue at once, so the dsetvarr after it never runs. Unlike an ordinary
  // end, it leaves the tint of 10, the playing sound and the frozen clock as they are, for the
  // shop to go on with.
  RunSection({"dguicolor 10 10 10", "dplaysound wind 1", "dstartshop smith", "dsetvarr 1 1"});
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.story.SceneOverPlay, -1);
  EXPECT_EQ(g.rules.StoryFlags[1], 0);
  EXPECT_EQ(g.story.FrameTint.Red, 10);
  EXPECT_EQ(g.story.SceneSound, 0);
  EXPECT_NE(g.shell.TimeFrozenSince, -1);
  EXPECT_EQ(g.shell.GameMode, kModeShop);
}

TEST_F(DialoguesTest, EndingRestoresTintSoundsAndTheLevelMusic) {
  g.shell.SoundOn = -1;
  g.shell.MusicOn = -1;
  folder.WriteText("data\\music\\level.mp3", "x");
  g.shell.LevelMusic = "level.mp3";
  // denddialog stops the section on the spot, so flag 1 stays 0. The tint returns to 255, and
  // sounds and picture are released, with -1 standing for none in SceneSound and SceneImage.
  RunSection({"dguicolor 10 10 10", "dplaysound wind 1", "dstopsounds", "dshowimage scene.plx", "denddialog",
              "dsetvarr 1 1"});
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.rules.StoryFlags[1], 0);
  EXPECT_EQ(g.story.FrameTint.Red, 255);
  EXPECT_EQ(g.story.SceneSound, -1);
  EXPECT_TRUE(fake.audio.LiveSounds().empty());
  EXPECT_TRUE(fake.graphics.LiveImages().empty());
  EXPECT_EQ(g.data.SceneImage, -1);
  EXPECT_EQ(g.shell.CurrentMusic, g.shell.AppPath + "\\data\\music\\level.mp3");
}

TEST_F(DialoguesTest, ShowingANewCharacterEndsTheDialogueOnTheCreationScreen) {
  // dshownewchar moves on from member 1 to member 2, and the character file numbered 2 fills that
  // member.
  CharacterFile(2, {"name=Ada", "face=6", "desc=A smith", "loop"});
  g.rules.ActiveMember = 1;
  g.shell.GameMode = kModeCreationBackground;
  RunSection({"dshownewchar 1", "dsetvarr 1 1"}, -1);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.shell.GameMode, kModeCreateCompanions);
  EXPECT_EQ(g.rules.ActiveMember, 2);
  EXPECT_EQ(Member(2).Name, "Ada");
  EXPECT_EQ(g.story.CharacterDescription, "A smith ");
  // The character file outlives the dialogue that opened it, because further characters can still
  // be read from it. CloseCharacterScript is what closes it and empties the description.
  EXPECT_TRUE(g.story.CharacterFile.Open);
  EXPECT_EQ(g.rules.StoryFlags[1], 0);
  CloseCharacterScript();
  EXPECT_FALSE(g.story.CharacterFile.Open);
  EXPECT_EQ(g.story.CharacterDescription, "");
}

// Consequences are bound to a dialogue's name and applied when it ends, so a script with nothing
// but denddialog is enough to set them off.
class ConsequenceTest : public StoryTest {
 public:
  ConsequenceTest() {
    // A monster's place is recorded twice, in its own Cell and in the cell's MonsterIndex, where
    // -1 means no monster. Both cells are emptied first and then monster 0 is entered on 1378 in
    // both records; 1377 stays free for its step.
    for (int16_t cell : {1377, 1378}) g.shell.MapCells[cell].MonsterIndex = -1;
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
    g.level.Monsters[0].Cell = 1378;
    g.level.Monsters[0].Type = 4;
    g.shell.MapCells[1378].MonsterIndex = 0;
    CellSide& side = g.shell.MapCells[576].Sides[0];
    side.WallObjects.resize(1);
    side.WallObjectLast = 0;
  }
  // Runs dialogue Name (its file named in lower case) to its end.
  void EndOf(const std::string& name) {
    Script(AsciiLower(name), {"[1]", "denddialog", "[end]"});
    StartDialogue(name, 0);
  }
};

TEST_F(ConsequenceTest, Dialog07MarksTheCellOpensTheObjectAndSchedulesEvent4) {
  // Flag 16 at 2 is the condition of this row. With the flag at 0 the same dialogue changes
  // nothing, as the next test shows.
  g.rules.StoryFlags[16] = 2;
  g.shell.MarkerCells = {300, 0};
  // The capital letter is deliberate: the consequence must be found whatever the case of the name.
  EndOf("Dialog07");
  EXPECT_EQ(g.shell.MapCells[1253].Kind, kCellMarker);
  // The list of markers closes with a 0, so the new cell goes in before it: {300, 0} becomes {300,
  // 1253, 0}.
  EXPECT_EQ(g.shell.MarkerCells, (std::vector<int16_t>{300, 1253, 0}));
  EXPECT_EQ(g.shell.MapCells[576].Sides[0].WallObjects[0].Frame, 1);
  ASSERT_EQ(g.engine.TimedEventsUpper, 0);
  EXPECT_EQ(g.engine.TimedEvents[0].EventId, 4);
  EXPECT_EQ(g.engine.TimedEvents[0].Delay, 1000);
  EXPECT_EQ(g.engine.TimedEvents[0].KeepOnLevelChange, 1);
}

TEST_F(ConsequenceTest, RowsApplyOnlyWhenTheirFlagsSaySo) {
  EndOf("dialog07");
  // TimedEventsUpper is the index of the last event, so -1 is an empty list and 0 means one event.
  EXPECT_EQ(g.engine.TimedEventsUpper, -1);
  EXPECT_NE(g.shell.MapCells[1253].Kind, kCellMarker);
  g.rules.StoryFlags[2] = 2;
  EndOf("dialog10");
  EXPECT_EQ(g.rules.StoryFlags[2], 2);  // nobody has face 8
  MakeMember(3, 8);
  EndOf("dialog10");
  EXPECT_EQ(g.rules.StoryFlags[2], 3);
  ASSERT_EQ(g.engine.TimedEventsUpper, 0);
  EXPECT_EQ(g.engine.TimedEvents[0].EventId, 16);
}

TEST_F(ConsequenceTest, Dialog41StepsMonster0AsideOnceWhenItsWayIsFree) {
  g.rules.StoryFlags[26] = 1;
  EndOf("dialog41");
  const MonsterInstance& m = g.level.Monsters[0];
  // Raising flag 26 from 1 to 2 is what uses the step up, since the row asks for the value 1.
  EXPECT_EQ(g.rules.StoryFlags[26], 2);
  EXPECT_EQ(m.Cell, 1377);
  EXPECT_EQ(m.Facing, 2);
  EXPECT_EQ(m.CameFrom, 2);
  EXPECT_EQ(m.PendingDir, -1);
  // The step has to update both cells along with the monster; a stale index on 1378 would leave a
  // monster recorded where none stands.
  EXPECT_EQ(g.shell.MapCells[1377].MonsterIndex, 0);
  EXPECT_EQ(g.shell.MapCells[1378].MonsterIndex, -1);
  // A second ending changes nothing.
  g.level.Monsters[0].Cell = 1378;
  EndOf("dialog41");
  EXPECT_EQ(g.level.Monsters[0].Cell, 1378);
}

// The flag goes to 2 even when the step is skipped, so a blocked step is given up and not made at
// a later ending. That is why the flag is set back to 1 before each case.
TEST_F(ConsequenceTest, Dialog41SkipsTheStepWhenMonster0IsElsewhereOrTheWayIsTaken) {
  struct Case {
    const char* what;
    int16_t monsterCell, partyCell, otherOnTarget;
  };
  for (const Case& c : {Case{"monster elsewhere", 900, 0, -1}, Case{"party on the target", 1378, 1377, -1},
                        Case{"another monster on the target", 1378, 0, 1}}) {
    g.rules.StoryFlags[26] = 1;
    g.level.Monsters[0].Cell = c.monsterCell;
    g.engine.PartyCell = c.partyCell;
    g.shell.MapCells[1377].MonsterIndex = c.otherOnTarget;
    EndOf("dialog41");
    EXPECT_EQ(g.rules.StoryFlags[26], 2) << c.what;
    EXPECT_EQ(g.level.Monsters[0].Cell, c.monsterCell) << c.what;
    EXPECT_EQ(g.shell.MapCells[1377].MonsterIndex, c.otherOnTarget) << c.what;
  }
  // With the monster list emptied, the rows of dialog41 and dialog48, which both address monster
  // 0, must pass over it instead of reaching into an empty list.
  ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
  g.rules.StoryFlags[26] = 1;
  EndOf("dialog41");
  EndOf("dialog48");
  EXPECT_EQ(g.rules.StoryFlags[26], 2);
}

TEST_F(ConsequenceTest, TheRowsWithoutConditions) {
  // This row does have a condition: cell 526 becomes a chasm only once flag 47 is 2. The rows of
  // dialog48, dialog76 and dialog78 below apply without any flag being set for them.
  EndOf("dialog46");
  EXPECT_NE(g.shell.MapCells[526].Kind, kCellChasm);
  g.rules.StoryFlags[47] = 2;
  EndOf("dialog46");
  EXPECT_EQ(g.shell.MapCells[526].Kind, kCellChasm);
  EXPECT_EQ(g.shell.MapCells[526].SceneryVisible, -1);
  EndOf("dialog48");
  EXPECT_EQ(g.level.Monsters[0].Aware, -1);
  EndOf("dialog76");
  EXPECT_EQ(g.rules.StoryFlags[56], 1);
  g.shell.GameRunning = -1;
  g.shell.MusicOn = -1;
  folder.WriteText("data\\music\\outro.mp3", "x");
  EndOf("dialog78");
  EXPECT_EQ(g.shell.GameMode, kModeCredits);
  EXPECT_EQ(g.shell.GameRunning, 0);
  EXPECT_EQ(g.shell.CurrentMusic, g.shell.AppPath + "\\data\\music\\outro.mp3");
}

}  // namespace

// What the game asked for and did not find is listed once each, for the replay's report.
TEST_F(DialoguesTest, AMissingScriptAndAMissingTextAreNotedOnce) {
  // The notes of missing things outlast a single test, so they are cleared before and after;
  // otherwise names left by other tests would spoil the exact comparison.
  ForgetMissing();
  StartDialogue("nowhere", 0);
  StartDialogue("nowhere", 0);
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(GameText(5), "text 5");
  // An emptied entry counts as missing just like number 150, which has no text: both give an empty
  // string and a note. Text 5 is found and so leaves no note.
  g.data.StringTable[7].clear();
  EXPECT_EQ(GameText(7), "");
  EXPECT_EQ(GameText(150), "");
  EXPECT_EQ(MissingSoFar(),
            (std::set<std::string>{"script \\data\\fablemill\\nowhere.dlg", "text 150", "text 7"}));
  ForgetMissing();
}
