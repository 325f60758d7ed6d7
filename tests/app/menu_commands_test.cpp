// The menu commands: each guard that refuses, what the commands do, and how each one ends.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/program_end.h"
#include "core/upper_list.h"
#include "datakit/level_writer.h"
#include "datakit/spell_database_writer.h"
#include "rules/conditions.h"
#include "screens/screens_fixture.h"
#include "story/dialogues.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/requests.h"
#include "world/spell_record.h"

namespace {

// The constructor leaves a notice, a pressed button and a glow behind, so a test can tell whether
// the common ending ran. The state lives in the global g, which a case's own setup changes
// afterwards. Flags here hold -1 for true and 0 for false.
class MenuCommandsTest : public ScreensTest {
 protected:
  MenuCommandsTest() {
    g.shell.SoundOn = -1;
    g.shell.MusicOn = -1;
    for (int16_t slot = 0; slot < 4; ++slot) ResetPartyMember(slot);
    g.party.Party[0].Face = 1;
    // A notice, a press and a glow that the common ending clears.
    g.covers.NoticeShown = -1;
    g.covers.NoticeText = "old ";
    // ButtonsCleared() looks at these same two elements, so an index changed here must be changed
    // there too.
    g.screens.ButtonClickState[kButtonNewGame] = 1;
    g.screens.ButtonHoverGlow[3] = 50;
    // The clock stands still, as it does on every screen these buttons belong to.
    g.shell.TimeFrozenSince = fake.clock.GetTickCount() - 100;
    // The files hold placeholder text. The tests check which track was asked for, not whether it
    // plays.
    for (const char* track : {"intro.mp3", "outro.mp3", "mainmenu.mp3", "level.mp3"}) {
      app.WriteText(std::string("data\\music\\") + track, "track");
    }
  }

  // The sounds played since the set-up, by file name.
  std::vector<std::string> Sounds() {
    // Names come in call order and repeats are kept, so comparing with a one-element list also
    // proves that no second sound was loaded.
    std::vector<std::string> names;
    for (const RecordedCall& call : fake.audio.Calls("LoadSound")) names.push_back(call.file);
    return names;
  }
  // Lists tracks that were really started. A track that waits for a fade-out stands in
  // g.shell.NextMusic and does not appear here.
  std::vector<std::string> Tracks() {
    std::vector<std::string> names;
    for (const RecordedCall& call : fake.music.Calls("StartTrack")) names.push_back(call.file);
    return names;
  }
  // Both parts must hold: a hidden notice whose text is still there does not count as cleared.
  bool NoticeCleared() const { return g.covers.NoticeShown == 0 && g.covers.NoticeText.empty(); }
  bool ButtonsCleared() const {
    return g.screens.ButtonClickState[kButtonNewGame] == 0 && g.screens.ButtonHoverGlow[3] == 0;
  }
};

// A refused command does nothing but its ending.
struct GuardCase {
  // Becomes the last part of the test's name through the generator at the end of the suite, so it
  // must be unique and made of letters, digits or underscores.
  const char* name;
  int16_t command;
  // A plain function pointer: the lambdas in the tables can't capture anything and must work
  // through g.
  void (*setup)();
  // Set for refusals that leave the notice standing. The two refused thefts keep it but still
  // release the buttons; a trade with nothing priced keeps both.
  bool keepsNotice = false;
  bool keepsButtons = false;
};

class MenuGuardTest : public MenuCommandsTest, public ::testing::WithParamInterface<GuardCase> {};

// One body serves all the refusals. Screen and scene must stay as the setup left them, with no
// sound and no track; what the ending clears depends on the two keep flags.
TEST_P(MenuGuardTest, RefusedCommandOnlyEnds) {
  const GuardCase& c = GetParam();
  c.setup();
  // Read after the setup, because most setups change the mode themselves.
  const int16_t mode = g.shell.GameMode;
  const int16_t scene = g.data.SceneImage;
  // A quit that goes ahead leaves by throwing ProgramEnd, so for a refused quit this line is the
  // real check. It is an ASSERT because the checks below mean nothing after a throw.
  ASSERT_NO_THROW(ExecuteMenuCommand(c.command));
  EXPECT_EQ(g.shell.GameMode, mode);
  EXPECT_EQ(g.data.SceneImage, scene);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(Tracks().empty());
  EXPECT_EQ(NoticeCleared(), !c.keepsNotice);
  EXPECT_EQ(ButtonsCleared(), !c.keepsButtons);
}

// Changes the mode and leaves GameRunning alone, which makes it the helper for cases without a
// running game. InGame() sets both.
void InMode(int16_t mode) { g.shell.GameMode = mode; }

// Each setup aims to break one condition and meet the others, so that the guard named by the case
// is the one that refuses. Keep to this when adding a case, or an earlier guard may hide the one
// under test.
INSTANTIATE_TEST_SUITE_P(
    Guards, MenuGuardTest,
    ::testing::Values(
        GuardCase{"NewGameOutsideTheMenu", kButtonNewGame, [] { InMode(kModePlay); }},
        GuardCase{"LoadListOutsideTheMenu", kButtonLoadList, [] { InMode(kModeCredits); }},
        GuardCase{"SaveListWithoutAGame", kButtonSaveList, [] { InMode(kModeMainMenu); }},
        GuardCase{"IntroOutsideTheMenu", kButtonIntroAgain, [] { InMode(kModePlay); }},
        GuardCase{"QuitOutsideTheMenu", kButtonQuit, [] { InMode(kModeCredits); }},
        GuardCase{"CreditsOutsideTheMenu", kButtonCredits, [] { InMode(kModePlay); }},
        GuardCase{"BackToAGameThatIsNotThere", kButtonBackToGame, [] { InMode(kModeMainMenu); }},
        GuardCase{"LoadWithoutAName", kButtonLoad, [] { InMode(kModeLoadList); }},
        GuardCase{"LoadFromTheSaveList", kButtonLoad,
                  [] {
                    InMode(kModeSaveList);
                    // The name is entered, so the wrong list is the one reason left to refuse.
                    g.screens.SaveNameEntered = -1;
                  }},
        GuardCase{"SaveWithoutAName", kButtonSave, [] { InMode(kModeSaveList); }},
        GuardCase{"SaveFromTheLoadList", kButtonSave,
                  [] {
                    InMode(kModeLoadList);
                    g.screens.SaveNameEntered = -1;
                  }},
        GuardCase{"ScrollUpThroughEightSaves", kButtonSaveListUp,
                  [] { ResizeUpperList(g.saves.SaveList, g.saves.SaveListUpper, 8); }},
        GuardCase{"ScrollDownThroughEightSaves", kButtonSaveListDown,
                  [] { ResizeUpperList(g.saves.SaveList, g.saves.SaveListUpper, 8); }},
        GuardCase{"AnswerWithoutADialogue", kButtonFirstAnswer, [] {}},
        GuardCase{"RerollACompanion", kButtonRollAgain, [] { InMode(kModeCreateCompanions); }},
        GuardCase{"MagicBookForCharacterFour", kButtonMagicBook,
                  [] {
                    InMode(kModeInventory);
                    g.party.Party[0].Face = 4;
                    // With the skill present, the refusal must come from the face. The next case
                    // does the reverse: it keeps the fixture's face 1 and gives no skill.
                    g.party.Party[0].Magic = 5;
                  }},
        GuardCase{"MagicBookWithoutTheSkill", kButtonMagicBook, [] { InMode(kModeInventory); }},
        GuardCase{"MagicBookWhileAnItemIsUsed", kButtonMagicBook,
                  [] {
                    InMode(kModeInventory);
                    g.party.Party[0].Magic = 5;
                    g.spells.ItemUsePending = -1;
                  }},
        GuardCase{"LeaveInventoryWhileAnItemIsUsed", kButtonInventoryClose,
                  [] {
                    InMode(kModeInventory);
                    g.spells.ItemUsePending = -1;
                  }},
        GuardCase{"StealWithoutThievery", kButtonSteal,
                  [] {
                    InMode(kModeShop);
                    g.rules.TradePrice = 10;
                    // Selections 0 to 14 are the member's backpack slots and higher ones belong to
                    // the shop. 20 is therefore something that could be stolen, and the missing
                    // skill is what refuses.
                    g.data.ShopSelection = 20;
                  },
                  true},
        GuardCase{"StealFromTheBackpack", kButtonSteal,
                  [] {
                    InMode(kModeShop);
                    g.party.Party[0].Thievery = 4;
                    g.rules.TradePrice = 10;
                    // The last backpack slot, the nearest selection to the shop's side that still
                    // belongs to the member.
                    g.data.ShopSelection = 14;
                  },
                  true},
        GuardCase{"TradeWithNothingPriced", kButtonTrade, [] { InMode(kModeShop); }, true, true},
        GuardCase{"BuyIntoAFullBackpack", kButtonTrade,
                  [] {
                    InMode(kModeShop);
                    // Fills every slot. The gold of 100 covers the price of 5, so the lack of room
                    // is what refuses.
                    for (int16_t& item : g.party.Party[0].Backpack) item = 1;
                    g.rules.PartyGold = 100;
                    g.rules.TradePrice = 5;
                    g.data.ShopSelection = 20;
                  }},
        GuardCase{"BuyTooDear", kButtonTrade,
                  [] {
                    InMode(kModeShop);
                    g.rules.PartyGold = 100;
                    // One more than the party's gold, the smallest price that must be refused.
                    g.rules.TradePrice = 101;
                    g.data.ShopSelection = 20;
                  }},
        GuardCase{"DiaryBackFromTheFirstEntry", kButtonDiaryPageBack,
                  [] {
                    InMode(kModeDiary);
                    g.story.DiaryShown = 0;
                    // The last argument is the number of entries, while the Upper field holds the
                    // highest index: 4 entries give 3.
                    ResizeUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, 4);
                  }},
        GuardCase{"DiaryOnFromTheLastEntry", kButtonDiaryPageOn,
                  [] {
                    InMode(kModeDiary);
                    // Entry 3 is the last of four, since entries count from 0.
                    g.story.DiaryShown = 3;
                    ResizeUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, 4);
                  }},
        GuardCase{"NoSuchCommand", kButtonCount, [] {}}, GuardCase{"NegativeCommand", -1, [] {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A command that goes ahead: its screen, its sound, whether the world clock runs again.
struct ActionCase {
  const char* name;
  int16_t command;
  void (*setup)();
  int16_t mode;
  // The file name without its ending; the test adds ".wav".
  const char* sound;
  // True for the four cases that end in kModePlay. On the other screens the world clock must stay
  // frozen.
  bool clockRuns = false;
};

class MenuActionTest : public MenuCommandsTest, public ::testing::WithParamInterface<ActionCase> {};

// The counterpart of the refusals: exactly one sound, the expected screen, and notice and buttons
// cleared. TimeFrozenSince is -1 when the clock runs; otherwise it holds the tick at which the
// clock stopped.
TEST_P(MenuActionTest, CommandChangesTheScreenAndEnds) {
  const ActionCase& c = GetParam();
  c.setup();
  ExecuteMenuCommand(c.command);
  EXPECT_EQ(g.shell.GameMode, c.mode);
  EXPECT_EQ(Sounds(), std::vector<std::string>{std::string(c.sound) + ".wav"});
  EXPECT_EQ(g.shell.TimeFrozenSince == -1, c.clockRuns);
  EXPECT_TRUE(NoticeCleared());
  EXPECT_TRUE(ButtonsCleared());
}

void InGame(int16_t mode) {
  g.shell.GameMode = mode;
  g.shell.GameRunning = -1;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, MenuActionTest,
    ::testing::Values(
        ActionCase{"LoadList", kButtonLoadList, [] { InMode(kModeMainMenu); }, kModeLoadList, "gui_butt"},
        ActionCase{"SaveList", kButtonSaveList, [] { InGame(kModeMainMenu); }, kModeSaveList, "gui_butt"},
        ActionCase{"Credits", kButtonCredits, [] { InMode(kModeMainMenu); }, kModeCredits, "gui_butt"},
        ActionCase{"BackToTheGame", kButtonBackToGame, [] { InGame(kModeMainMenu); }, kModePlay, "gui_butt",
                   true},
        ActionCase{"CancelTheList", kButtonSaveListBack, [] { InGame(kModeSaveList); }, kModeMainMenu,
                   "gui_butt"},
        ActionCase{"LeaveTheCredits", kButtonCreditsBack, [] { InMode(kModeCredits); }, kModeMainMenu,
                   "gui_butt"},
        ActionCase{"GameOverToTheMenu", kButtonGameOverMenu, [] { InGame(kModeGameOver); }, kModeMainMenu,
                   "gui_butt"},
        ActionCase{"GameOverToTheLoadList", kButtonGameOverLoad, [] { InGame(kModeGameOver); }, kModeLoadList,
                   "gui_butt"},
        ActionCase{"LeaveTheMap", kButtonMapClose, [] { InGame(kModeMap); }, kModePlay, "gui_butt", true},
        ActionCase{"MagicBook", kButtonMagicBook,
                   [] {
                     InGame(kModeInventory);
                     // Any skill above zero would do to open the book; the fixture's face 1 passes
                     // the other guard.
                     g.party.Party[0].Magic = 2;
                   },
                   kModeMagicBook, "gui_butt"},
        ActionCase{"LeaveTheInventory", kButtonInventoryClose, [] { InGame(kModeInventory); }, kModePlay,
                   "gui_invback", true},
        ActionCase{"BackToTheInventory", kButtonMagicBookBack, [] { InGame(kModeMagicBook); }, kModeInventory,
                   "gui_butt"},
        ActionCase{"LeaveTheDiary", kButtonDiaryClose, [] { InGame(kModeDiary); }, kModePlay, "gui_butt",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuCommandsTest, GameOverButtonsEndTheGame) {
  for (int16_t command : {kButtonGameOverMenu, kButtonGameOverLoad}) {
    // Set again in each round, because the first command has already left the screen and ended the
    // game.
    InGame(kModeGameOver);
    ExecuteMenuCommand(command);
    EXPECT_EQ(g.shell.GameRunning, 0) << command;
  }
}

// Nothing plays at first, so the credits track starts at once. Later requests find it playing and
// go to NextMusic, where the newest replaces the one that waits: first the menu track, then the
// level's.
TEST_F(MenuCommandsTest, MenuMusicFollowsTheScreen) {
  // A bare file name, while NextMusic holds the full path built from it.
  g.shell.LevelMusic = "level.mp3";
  InMode(kModeMainMenu);
  ExecuteMenuCommand(kButtonCredits);
  ExecuteMenuCommand(kButtonCreditsBack);
  EXPECT_EQ(Tracks(), std::vector<std::string>{"outro.mp3"}) << "the menu track waits for the fade-out";
  EXPECT_EQ(g.shell.NextMusic, app.Path() + "\\data\\music\\mainmenu.mp3");
  InGame(kModeMainMenu);
  ExecuteMenuCommand(kButtonBackToGame);
  EXPECT_EQ(g.shell.NextMusic, app.Path() + "\\data\\music\\level.mp3");
}

TEST_F(MenuCommandsTest, BackToALevelWithoutMusicFadesTheMenuTrackOut) {
  InGame(kModeMainMenu);
  // There must be a current track, or there would be nothing to fade. LevelMusic is left unset, so
  // no track follows.
  g.shell.CurrentMusic = app.Path() + "\\data\\music\\mainmenu.mp3";
  ExecuteMenuCommand(kButtonBackToGame);
  EXPECT_EQ(g.shell.MusicFadeState, 2) << "fading out";
  EXPECT_TRUE(g.shell.NextMusic.empty());
}

// Loading differs from the other commands that go ahead: the mode stays and so does the notice,
// while the buttons are released as usual.
TEST_F(MenuCommandsTest, LoadingArmsItsFadeAndKeepsTheScreen) {
  InMode(kModeLoadList);
  g.screens.SaveNameEntered = -1;
  ExecuteMenuCommand(kButtonLoad);
  EXPECT_EQ(g.shell.GameMode, kModeLoadList) << "the fade's end loads the game";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_butt.wav"});
  EXPECT_FALSE(NoticeCleared());
  EXPECT_TRUE(ButtonsCleared());
}

TEST_F(MenuCommandsTest, IntroReplayShowsTheLogoAgainAndAsksForTheIntro) {
  InGame(kModeMainMenu);
  // Gives the replay an old scene image to release. The check on FreeImage below expects this
  // image and no other, so the logo must still be held.
  g.data.SceneImage = fake.graphics.LoadImage("scene.plx", 0);
  // Moves the clock away from its set-up value, so that IntroStart can match only if it was read
  // when the command ran.
  fake.clock.Advance(5000);
  ExecuteMenuCommand(kButtonIntroAgain);
  EXPECT_EQ(g.shell.GameMode, kModeLogo);
  EXPECT_EQ(fake.graphics.ImageName(g.data.SceneImage), "logo.plx");
  EXPECT_EQ(fake.graphics.Lines("FreeImage"), std::vector<std::string>{"FreeImage(scene.plx)"});
  EXPECT_EQ(g.screens.IntroReplayRequested, -1);
  EXPECT_EQ(g.screens.IntroStart, fake.clock.GetTickCount());
  EXPECT_EQ(Tracks(), std::vector<std::string>{"intro.mp3"});
  EXPECT_TRUE(NoticeCleared());
}

// The player's own end is no fault: status 0, unlike an end through a damaged file.
TEST_F(MenuCommandsTest, QuitEndsTheProgram) {
  InMode(kModeMainMenu);
  try {
    ExecuteMenuCommand(kButtonQuit);
    // Reached only if the command returns. A successful quit leaves through the exception, and
    // nothing after the call runs.
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
}

// A new game reads the spell database; its last step loads the first level.
class NewGameTest : public MenuCommandsTest {
 protected:
  // Writes the two data files that starting a game needs, a spell database and a first level, both
  // built with the datakit writers so that they follow the game's own format.
  NewGameTest() {
    nlohmann::json spells = nlohmann::json::array();
    for (int s = 0; s < kSpellCount; ++s) spells.push_back({{"mana_cost", 5}, {"difficulty", 10}});
    app.Write("data\\xdat\\spells.dat", datakit::BuildSpellDatabase({{"spells", spells}}));
    nlohmann::json level = {{"name", "mapa1"}, {"backdrop", "b.plx"}, {"music", "0"}};
    level["layout"] = nlohmann::json::array();
    // Thirty rows of thirty dots: a level with nothing special in its layout.
    for (int row = 0; row < 30; ++row) level["layout"].push_back(std::string(30, '.'));
    app.Write("data/maps/mapa1.qxe", datakit::BuildLevelFile(level));
    // More draws than the start is expected to use. Their number is not checked in these tests, so
    // a change in how many are drawn does not break them.
    for (int draw = 0; draw < 5000; ++draw) fake.random.Push(0.5f);
  }

  // Four members chosen, the last one on the companions' screen.
  void ChooseParty(int16_t lastFace) {
    InMode(kModeCreateCompanions);
    // None of the first three faces is 8, so lastFace alone decides whether someone is blessed.
    const int16_t faces[4] = {0, 3, 5, lastFace};
    for (int16_t m = 0; m < 4; ++m) {
      g.party.Party[m].Face = faces[m];
      g.party.Party[m].Name = "member";
      g.party.Party[m].Strength = 12;
    }
    // The slot decides what accepting does: at slot 3 the party is full and the game starts, at an
    // earlier companion slot the next one is filled.
    g.rules.ActiveMember = 3;
  }
};

TEST_F(NewGameTest, AcceptingTheFourthMemberStartsTheGameAtTheWellFacingNorth) {
  ChooseParty(8);
  ExecuteMenuCommand(kButtonAcceptCharacter);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.shell.GameRunning, -1);
  EXPECT_EQ(g.data.CurrentMapName, "mapa1");
  EXPECT_EQ(g.engine.PartyCell, 1058);
  EXPECT_EQ(g.engine.PartyPosX, 270);
  EXPECT_EQ(g.engine.PartyPosY, 390);
  EXPECT_EQ(g.engine.PartyFacing, 0);
  // Direction numbers do not run clockwise: facing 0 has 3 on its left and 2 on its right. Code
  // that turns by adding one would go wrong.
  EXPECT_EQ(g.engine.PartyLeftDirection, 3);
  EXPECT_EQ(g.engine.PartyRightDirection, 2);
  EXPECT_EQ(g.rules.ActiveMember, 0);
  // Gold and health may depend on random draws, so the test asks only that they were set at all.
  EXPECT_GT(g.rules.PartyGold, 0);
  for (const PartyMember& m : g.party.Party) EXPECT_GT(m.MaxHealth, 0);
  // Face 8 is blessed for good.
  EXPECT_EQ(g.party.Party[3].BlessTime, 1);
  EXPECT_EQ(g.party.Party[3].StatusEffects[0], kConditionBlessed);
  // -1 stands for no blessing, and the 1 above for one that does not run out.
  EXPECT_EQ(g.party.Party[0].BlessTime, -1);
  // The first story event is due one second into the game, and stays across a level change.
  ASSERT_EQ(g.engine.TimedEvents.size(), 1u);
  EXPECT_EQ(g.engine.TimedEvents[0].EventId, 2);
  EXPECT_EQ(g.engine.TimedEvents[0].Delay, 1000);
  EXPECT_EQ(g.engine.TimedEvents[0].StartTick, fake.clock.GetTickCount());
  EXPECT_EQ(g.engine.TimedEvents[0].KeepOnLevelChange, 1);
}

TEST_F(NewGameTest, SavingLeavesItsNoticeAndReturnsToPlay) {
  ChooseParty(1);
  // Starts a real game first, so that there is a level and a party to save.
  ExecuteMenuCommand(kButtonAcceptCharacter);
  InGame(kModeSaveList);
  // Freezes the clock again, as on the save screen. Without this the later check for -1 would
  // prove nothing.
  g.shell.TimeFrozenSince = fake.clock.GetTickCount();
  g.screens.SaveNameEntered = -1;
  g.screens.SaveNameText = "At the well";
  // Puts a notice back, since starting the game ran the common ending. An ending that cleared it
  // after the save would fail the checks below.
  g.covers.NoticeShown = -1;
  g.covers.NoticeText = "old ";
  ExecuteMenuCommand(kButtonSave);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
  EXPECT_EQ(g.covers.NoticeShown, -1) << "the saved-game notice stays";
  EXPECT_NE(g.covers.NoticeText, "") << "the saved-game notice stays";
  EXPECT_EQ(g.screens.ButtonClickState[kButtonNewGame], 0);
}

TEST_F(NewGameTest, OnlyTheFirstMemberWithFaceEightIsBlessed) {
  ChooseParty(8);
  // Must follow ChooseParty(), which writes all four faces. Slots 1 and 3 now share face 8, and
  // the lower slot gets the blessing.
  g.party.Party[1].Face = 8;
  ExecuteMenuCommand(kButtonAcceptCharacter);
  EXPECT_EQ(g.party.Party[1].BlessTime, 1);
  EXPECT_EQ(g.party.Party[3].BlessTime, -1);
}

TEST_F(NewGameTest, NewGameDropsTheRunningGameForPartyCreation) {
  InGame(kModeMainMenu);
  // Gold from the game being dropped, so that the 0 below shows a reset and not just an untouched
  // field.
  g.rules.PartyGold = 300;
  ExecuteMenuCommand(kButtonNewGame);
  EXPECT_EQ(g.shell.GameMode, kModeCreationBackground);
  EXPECT_EQ(g.shell.GameRunning, 0);
  EXPECT_EQ(g.rules.PartyGold, 0);
  EXPECT_EQ(g.party.Party[0].Face, -1);
}

struct ScrollCase {
  int16_t command;
  // The highest index, one less than the number of saves: 9 means ten saves.
  int16_t saveListUpper;
  int16_t thumbBefore;
  int16_t thumbAfter;
};

class SaveListScrollTest : public MenuCommandsTest, public ::testing::WithParamInterface<ScrollCase> {};

// The thumb's track runs from 161 to 273, 112 pixels, shared among the saves beyond the eight that
// fit. Twelve saves give 112 / 4 = 28, so 200 becomes 228. Moves past an end stop there: 250 + 56
// gives 273. With forty, 200 - 3.5 = 196.5 rounds to 196 and 201 - 3.5 = 197.5 to 198.
TEST_P(SaveListScrollTest, ThumbMovesByOneEntrysShareWithinItsTrack) {
  const ScrollCase& c = GetParam();
  ResizeUpperList(g.saves.SaveList, g.saves.SaveListUpper, static_cast<size_t>(c.saveListUpper + 1));
  g.screens.ScrollThumbY = c.thumbBefore;
  ExecuteMenuCommand(c.command);
  EXPECT_EQ(g.screens.ScrollThumbY, c.thumbAfter);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_sips.wav"});
}

// Ten saves move the thumb 56 pixels, eleven 37.33, forty 3.5: rounded after the move, halves to even.
INSTANTIATE_TEST_SUITE_P(Steps, SaveListScrollTest,
                         ::testing::Values(ScrollCase{kButtonSaveListDown, 9, 161, 217},
                                           ScrollCase{kButtonSaveListDown, 9, 217, 273},
                                           ScrollCase{kButtonSaveListDown, 9, 250, 273},
                                           ScrollCase{kButtonSaveListUp, 9, 217, 161},
                                           ScrollCase{kButtonSaveListUp, 9, 200, 161},
                                           ScrollCase{kButtonSaveListUp, 10, 200, 163},
                                           ScrollCase{kButtonSaveListDown, 10, 200, 237},
                                           ScrollCase{kButtonSaveListDown, 11, 200, 228},
                                           ScrollCase{kButtonSaveListUp, 39, 200, 196},
                                           ScrollCase{kButtonSaveListUp, 39, 201, 198}));

struct BeltCase {
  int16_t command;
  int16_t before;
  int16_t after;
};

class BeltTest : public MenuCommandsTest, public ::testing::WithParamInterface<BeltCase> {};

// The backpack has 15 slots, so the scroll runs from 0 to 14: back from 0 gives 14, on from 14
// gives 0. The shop's buttons turn the same field as the inventory's.
TEST_P(BeltTest, BeltWindowTurnsAndWrapsAroundTheBackpack) {
  const BeltCase& c = GetParam();
  // Not slot 0, so a command that ignored the active member would fail.
  g.rules.ActiveMember = 2;
  g.party.Party[2].BackpackScroll = c.before;
  ExecuteMenuCommand(c.command);
  EXPECT_EQ(g.party.Party[2].BackpackScroll, c.after);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_sips.wav"});
}

INSTANTIATE_TEST_SUITE_P(
    InventoryAndShop, BeltTest,
    ::testing::Values(BeltCase{kButtonBackpackBack, 0, 14}, BeltCase{kButtonBackpackBack, 7, 6},
                      BeltCase{kButtonBackpackOn, 14, 0}, BeltCase{kButtonBackpackOn, 7, 8},
                      BeltCase{kButtonShopBackpackBack, 0, 14}, BeltCase{kButtonShopBackpackOn, 14, 0}));

TEST_F(MenuCommandsTest, ShopListScrollsWithinItsStockAndAlwaysTicks) {
  ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 4);
  ExecuteMenuCommand(kButtonShopListDown);
  EXPECT_EQ(g.data.ShopScroll, 0);
  ExecuteMenuCommand(kButtonShopListUp);
  EXPECT_EQ(g.data.ShopScroll, 0);
  // Four items fit in the list, so six allow a scroll of at most 6 - 4 = 2. The third press below
  // changes nothing.
  ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 6);
  ExecuteMenuCommand(kButtonShopListDown);
  ExecuteMenuCommand(kButtonShopListDown);
  ExecuteMenuCommand(kButtonShopListDown);
  EXPECT_EQ(g.data.ShopScroll, 2);
  ExecuteMenuCommand(kButtonShopListUp);
  EXPECT_EQ(g.data.ShopScroll, 1);
  // Two presses with four items and four with six: the presses that could not scroll made their
  // sound too.
  EXPECT_EQ(Sounds().size(), 6u);
}

TEST_F(MenuCommandsTest, SellingGoesAheadWhateverTheGold) {
  InGame(kModeShop);
  g.party.Party[0].Backpack[3] = 7;
  g.rules.TradePrice = 40;
  // A selection below 15 is a backpack slot, which makes the trade a sale. The party has no gold
  // here and the price of 40 is paid to it, so a check on what it can afford must not apply.
  g.data.ShopSelection = 3;
  ExecuteMenuCommand(kButtonTrade);
  EXPECT_EQ(g.rules.PartyGold, 40);
  EXPECT_EQ(g.party.Party[0].Backpack[3], -1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_money.wav"});
  EXPECT_TRUE(NoticeCleared());
}

TEST_F(MenuCommandsTest, DiaryPagesBetweenItsFirstAndLastEntry) {
  InGame(kModeDiary);
  // Three entries, 0 to 2. From 1 the page goes on to 2, then back twice to 0, reaching both ends
  // without a refusal.
  ResizeUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, 3);
  g.story.DiaryShown = 1;
  ExecuteMenuCommand(kButtonDiaryPageOn);
  EXPECT_EQ(g.story.DiaryShown, 2);
  ExecuteMenuCommand(kButtonDiaryPageBack);
  ExecuteMenuCommand(kButtonDiaryPageBack);
  EXPECT_EQ(g.story.DiaryShown, 0);
}

// The leader stands in slot 0, the active one by default. The three points come with a status
// effect that marks them, so both must be set together.
TEST_F(MenuCommandsTest, AcceptingTheLeaderGivesSkillPointsAndGoesToTheNextDialogue) {
  InMode(kModeCreateLeader);
  ExecuteMenuCommand(kButtonAcceptCharacter);
  EXPECT_EQ(g.shell.GameMode, kModeCreationBackground);
  EXPECT_EQ(g.party.Party[0].SkillPoints, 3);
  EXPECT_EQ(g.party.Party[0].StatusEffectCount, 1);
  EXPECT_EQ(g.party.Party[0].StatusEffects[0], kConditionSkillPoints);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_butt.wav"});
}

TEST_F(MenuCommandsTest, AcceptingACompanionFillsTheNextSlotFromTheOpenFile) {
  // The part both characters share; name and face are put before it. The closing "loop" sends the
  // reader back to the first character.
  const std::string character = "rasa=0\r\nstr=10\r\nwis=10\r\ndex=10\r\ndesc=x\r\n";
  app.WriteText("data\\fablemill\\character2.chr",
                "name=Tobin\r\nface=2\r\n" + character + "name=Mira\r\nface=4\r\n" + character + "loop\r\n");
  InMode(kModeCreateCompanions);
  // Must come before the script is opened, because opening it reads the first character, Tobin,
  // into the active slot.
  g.rules.ActiveMember = 1;
  OpenCharacterScript(2);
  // A draw of 0.25 becomes 25 points of experience.
  fake.random.Push(0.25f);  // the first companion's experience
  ExecuteMenuCommand(kButtonAcceptCharacter);
  EXPECT_EQ(g.party.Party[1].Experience, 25);
  EXPECT_EQ(g.rules.ActiveMember, 2);
  EXPECT_EQ(g.party.Party[1].Name, "Tobin");
  EXPECT_EQ(g.party.Party[2].Name, "Mira");
  // Faces count from 1 in the file and from 0 in the party, so Mira's 4 is stored as 3.
  EXPECT_EQ(g.party.Party[2].Face, 3);
  EXPECT_EQ(g.shell.GameMode, kModeCreateCompanions);
  ExecuteMenuCommand(kButtonNextCharacter);
  // Round the file, Tobin is passed over: slot 1 has his face.
  EXPECT_EQ(g.party.Party[2].Name, "Mira");
  // The single draw was used up, and neither reading the next character nor paging through the
  // file asked for another.
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

}  // namespace

namespace {

// "dprint" keeps two blanks after its text.
class AnswerButtonTest : public MenuCommandsTest {
 protected:
  // Section 1 offers two answers, leading to sections 2 and 3. Each section prints its own word,
  // so DialogueText tells which one is shown. StartDialogue() with 0 opens section 1.
  AnswerButtonTest() {
    app.WriteText("data\\fablemill\\talk.dlg",
                  "[1]\r\ndprint one\r\ndshowbutton 3 2\r\ndshowbutton 0 3\r\n[end]\r\n"
                  "[2]\r\ndprint two\r\ndshowbutton 1 0\r\n[end]\r\n"
                  "[3]\r\ndprint three\r\ndshowbutton 1 0\r\n[end]\r\n");
    InGame(kModePlay);
    StartDialogue("talk", 0);
  }
};

TEST_F(AnswerButtonTest, ButtonOfAPlaceChoosesTheAnswerStandingThere) {
  // The second place leads to section 3, although its line carries the lower number 0: places do
  // not run by ascending number.
  ExecuteMenuCommand(kButtonFirstAnswer + 1);
  EXPECT_EQ(g.story.DialogueText, "three  ");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_butt.wav"});
  EXPECT_TRUE(ButtonsCleared());
}

TEST_F(AnswerButtonTest, TwoAnswersInOnePlaceGoToTheLowerNumber) {
  // Replaces what the script set up. The index is the answer's number and the value its place,
  // counted from 1, with 0 for none. Answers 1 and 4 both stand in place 1; answer 1 wins and its
  // target, section 2, is shown.
  g.story.DialogueButtonOrder = {0, 1, 0, 0, 1, 0};
  g.story.DialogueButtonTarget = {0, 2, 0, 0, 3, 0};
  ExecuteMenuCommand(kButtonFirstAnswer);
  EXPECT_EQ(g.story.DialogueText, "two  ");
}

TEST_F(AnswerButtonTest, PlaceThatNoAnswerHoldsChoosesNothing) {
  // Two answers are on offer, so the last place is empty. The dialogue must stay open on section
  // 1.
  ExecuteMenuCommand(kButtonLastAnswer);
  EXPECT_EQ(g.story.DialogueText, "one  ");
  EXPECT_EQ(g.covers.DialogueBoxShown, -1);
}

}  // namespace
