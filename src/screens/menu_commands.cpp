// The commands that the screen buttons stand for, each behind its guard, run when a button's
// press animation ends.
#include "screens/menu_commands.h"

#include <algorithm>
#include <string>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/level_change.h"
#include "engine/directions.h"
#include "engine/party_movement.h"
#include "engine/visible_cells.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/creation_rolls.h"
#include "rules/faces.h"
#include "rules/hand_and_backpack.h"
#include "rules/live_monsters.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "screens/button_widgets.h"
#include "screens/credits_text.h"
#include "screens/inventory_screen.h"
#include "screens/logo_screens.h"
#include "screens/save_name_input.h"
#include "screens/screen_switching.h"
#include "screens/shop_screen.h"
#include "screens/transition_kinds.h"
#include "shell/game_modes.h"
#include "shell/hotspot_rects.h"
#include "shell/music.h"
#include "shell/new_game_reset.h"
#include "shell/party_member.h"
#include "shell/sound_effects.h"
#include "shell/startup.h"
#include "shell/working_folders.h"
#include "shell/world.h"
#include "shell/world_clock.h"
#include "story/character_files.h"
#include "story/dialogues.h"
#include "story/timed_events.h"

namespace {

// Where a new game puts the party on the first level.
constexpr int16_t kNewGameCell = 1058;

// Returns a reference, so assigning through Mode() changes g.shell.GameMode itself.
int16_t& Mode() { return g.shell.GameMode; }

void Click() { PlaySound("gui_butt", 0); }
// The lighter sound for stepping through something: the save list, the belt, the shop list and the
// diary pages. Commands that open, close or accept use Click.
void Tick() { PlaySound("gui_sips", 0); }

std::string MusicPath(const std::string& track) { return g.shell.AppPath + "\\data\\music\\" + track; }

// An empty track name means the level has no music. It stops whatever is playing, since joining it
// to the folder would give a path without a file.
void ResumeLevelMusic() {
  if (g.data.LevelMusic.empty()) {
    StopMusic(-1);
  } else {
    PlayMusic(MusicPath(g.data.LevelMusic), -1);
  }
}

void ClearNotice() {
  g.screens.NoticeShown = 0;
  g.screens.NoticeText.clear();
}

// How a command finishes: most clear the notice and every button state; saving and loading leave
// their notice and their transition alone; the steal button never clears the notice line, so a
// theft's result stays readable.
enum class Ending { Common, KeepNotice, None };

// The save list's scroll thumb moves by one entry's share of its 112-pixel track, within 161..273.
Ending ScrollSaveList(int direction) {
  ScreenState& s = g.screens;
  // At 7 or below the thumb stays put and no sound plays. The same test keeps the divisor below at
  // 1 or more.
  if (g.saves.SaveListUpper <= 7) return Ending::Common;
  Tick();
  // With SaveListUpper at 10 the step is 112 / 3, about 37.33 pixels, so a press down from 161
  // lands on 198. A step past either end is clamped to it.
  const float step = 112.0f / static_cast<float>(g.saves.SaveListUpper - 7);
  const float moved = static_cast<float>(s.ScrollThumbY) + static_cast<float>(direction) * step;
  s.ScrollThumbY = std::clamp(RoundHalfEven<int16_t>(moved), int16_t{161}, int16_t{273});
  return Ending::Common;
}

Ending ChooseAnswer(int16_t command) {
  if (g.screens.DialogueBoxShown == 0) return Ending::Common;
  // The list is indexed by answer and holds the place, counted from 1, where each answer is shown.
  // The search therefore turns a button back into its answer: if the entry at index 2 holds place
  // 1, pressing the first button chooses answer 2.
  const auto& order = g.story.DialogueButtonOrder;
  // The lower answer number wins when two answers share a place.
  const auto found = std::find(order.begin(), order.end(), command - kButtonFirstAnswer + 1);
  // A place that no answer holds chooses nothing, though the click still sounds.
  if (found != order.end()) ChooseDialogueAnswer(static_cast<int16_t>(found - order.begin()));
  Click();
  return Ending::Common;
}

Ending TurnBelt(int16_t step) {
  TurnBackpackWindow(step);
  Tick();
  return Ending::Common;
}

Ending NewGame() {
  if (Mode() != kModeMainMenu) return Ending::Common;
  // The reset runs before "start1" opens, so the dialogue begins on the new game's state and not
  // on that of the game before.
  ResetGameState();
  Click();
  StartDialogue("start1", -1);
  return Ending::Common;
}

// Shared by loading and saving. The mode set here is what LoadChosenGame and SaveUnderTypedName
// later test to refuse the wrong list. The conditions for opening it are checked in Perform.
Ending OpenSaveList(int16_t listMode) {
  Click();
  Mode() = listMode;
  ListSaveGames();
  return Ending::Common;
}

Ending ReplayIntro() {
  if (Mode() != kModeMainMenu) return Ending::Common;
  ScreenState& s = g.screens;
  GraphicsDevice& gfx = *platform().Graphics;
  Click();
  // The old image must be freed before its handle is overwritten, or it could no longer be
  // released. A negative handle means there is none.
  if (s.SceneImage >= 0) gfx.FreeImage(s.SceneImage);
  s.SceneImage = gfx.LoadImage(g.shell.AppPath + "\\data\\obr\\scenes\\logo.plx", 0);
  RestartIntroTimer();
  PlayMusic(MusicPath("intro.mp3"), -1);
  Mode() = kModeLogo;
  s.IntroReplayRequested = -1;
  s.NoticeShown = 0;
  return Ending::Common;
}

Ending Quit() {
  if (Mode() != kModeMainMenu) return Ending::Common;
  Click();
  Form1_Unload();
}

Ending OpenCredits() {
  if (Mode() != kModeMainMenu) return Ending::Common;
  // Sets up the credits before their mode is entered; LeaveCredits undoes it with ClearCredits.
  InitCredits();
  Click();
  PlayMusic(MusicPath("outro.mp3"), -1);
  Mode() = kModeCredits;
  return Ending::Common;
}

Ending BackToGame() {
  // Both game-over commands zero GameRunning, so after a lost game this button does nothing until
  // a game is running again.
  if (Mode() != kModeMainMenu || g.shell.GameRunning == 0) return Ending::Common;
  RestartAmbientSounds();
  Click();
  ResumeLevelMusic();
  Mode() = kModePlay;
  ResumeGameClock();
  return Ending::Common;
}

Ending LoadChosenGame() {
  // Needs an entered save name, and refuses while the list is open for saving.
  if (g.screens.SaveNameEntered == 0 || Mode() == kModeSaveList) return Ending::Common;
  Click();
  // Nothing is loaded here. The load is handed to the transition as its after-action, to follow
  // the fade-out.
  StartScreenTransition({.Kind = kTransitionFadeOut, .AfterAction = kAfterLoadSaved});
  // Ending::None makes ExecuteMenuCommand skip its own clearing, so the buttons are released here.
  ClearButtonStates();
  return Ending::None;
}

// The saved-game notice stays on the line.
Ending SaveUnderTypedName() {
  if (g.screens.SaveNameEntered == 0 || Mode() == kModeLoadList) return Ending::Common;
  // The save is made while the mode is still the list's and before this command resumes the clock.
  // The typed name is used before ResetSaveListState runs.
  SaveGame(g.screens.SaveNameText);
  Click();
  RestartAmbientSounds();
  Mode() = kModePlay;
  ResumeGameClock();
  ResetSaveListState();
  ClearButtonStates();
  ResumeLevelMusic();
  return Ending::None;
}

// Goes to the main menu from either list, even when the load list was opened from the game-over
// screen.
Ending CancelSaveList() {
  Mode() = kModeMainMenu;
  Click();
  ResetSaveListState();
  return Ending::Common;
}

Ending LeaveCredits() {
  Mode() = kModeMainMenu;
  ClearCredits();
  Click();
  PlayMusic(MusicPath("mainmenu.mp3"), -1);
  return Ending::Common;
}

Ending NextCandidate() {
  // The slot is reset before the next character file is read, so the new candidate does not build
  // on the one just rejected.
  ResetPartyMember(g.rules.ActiveMember);
  LoadCharacterFile();
  Click();
  return Ending::Common;
}

Ending RerollLeader() {
  // Companions come from their character files, so only the leader's attributes can be rolled
  // again.
  if (Mode() == kModeCreateCompanions) return Ending::Common;
  RollLeaderAttributes();
  Click();
  return Ending::Common;
}

// The leader's character file is closed before "start2" opens the companions' (one open at a time).
void AcceptLeader() {
  Mode() = kModeCreationBackground;
  InitMemberExperience();
  // The leader sits in slot 0. The points and the condition that goes with them are set together.
  g.rules.Party[0].SkillPoints = 3;
  AddCondition(0, kConditionSkillPoints);
  CloseCharacterScript();
  StartDialogue("start2", -1);
}

void AcceptCompanion() {
  // The accepted companion is finished first, while ActiveMember still points at it. Only then
  // does the index move to the slot that is reset and filled with the next candidate.
  InitMemberExperience();
  g.rules.ActiveMember += 1;
  ResetPartyMember(g.rules.ActiveMember);
  LoadCharacterFile();
}

// The character with face 8 carries a blessing that never ends.
void BlessFirstFaceEight() {
  for (int16_t m = 0; m < kPartySize; ++m) {
    if (g.rules.Party[m].Face != kFaceBlessed) continue;
    AddCondition(m, kConditionBlessed);
    g.rules.Party[m].BlessTime = 1;
    RecalcMemberDerivedStats(m);
    // Stops at the first match, so at most one member is blessed even if two share the face.
    return;
  }
}

void StartNewGame() {
  InitMemberExperience();
  RollPartyHealthAndMana();
  RollStartingGold();
  ClearTempFolder();
  BlessFirstFaceEight();
  PlacePartyAt(kNewGameCell, kNorth);
  LoadMap("mapa1", -1);
  // The view lists and monster facings depend on both the party's place and the loaded level, so
  // they follow PlacePartyAt and LoadMap.
  RefreshViewLists();
  // MonstersUpper is the last valid index, not a count; at -1 the loop does not run.
  for (int16_t m = 0; m <= g.rules.MonstersUpper; ++m) UpdateMonsterViewFacing(m);
  RollMonsterHealth();
  Mode() = kModePlay;
  // Creation leaves the last companion's slot active, so the leader is made active again for play.
  g.rules.ActiveMember = 0;
  // The first story event comes one second into the game.
  ScheduleTimedEvent(2, 1000, 1);
  CloseCharacterScript();
}

// The leader's acceptance leads on to the companions. Accepting with ActiveMember at 1 or 2 moves
// to the next slot, and accepting at 3 completes the party and starts the game.
Ending AcceptCandidate() {
  Click();
  if (Mode() == kModeCreateLeader) {
    AcceptLeader();
  } else if (g.rules.ActiveMember < 3) {
    AcceptCompanion();
  } else {
    StartNewGame();
  }
  return Ending::Common;
}

Ending GameOverToMenu() {
  Mode() = kModeMainMenu;
  // With this at zero the main menu refuses both going back to the game and opening the save list.
  g.shell.GameRunning = 0;
  Click();
  return Ending::Common;
}

Ending GameOverToLoadList() {
  Mode() = kModeLoadList;
  g.shell.GameRunning = 0;
  ListSaveGames();
  Click();
  return Ending::Common;
}

Ending LeaveMap() {
  Mode() = kModePlay;
  g.screens.GlowDots.clear();
  Click();
  ResumeGameClock();
  return Ending::Common;
}

// The book opens for a member who uses magic, and not while a belt item is being used.
Ending OpenMagicBook() {
  // Flags here use -1 for true, so the book stays shut if the member does not use magic or if an
  // item use is pending.
  if (MemberUsesMagic(g.rules.ActiveMember) != -1 || g.spells.ItemUsePending == -1) return Ending::Common;
  ScreenState& s = g.screens;
  ClearUpperList(s.MagicScreenSparks, s.MagicScreenSparksUpper);
  s.SpellZoom = -1;
  Mode() = kModeMagicBook;
  Click();
  return Ending::Common;
}

Ending LeaveInventory() {
  CloseInventoryScreen();
  return Ending::Common;
}

// A try that fails keeps the shopkeeper's words on the notice line.
Ending Steal() {
  StealSelectedShopItem();
  return Ending::KeepNotice;
}

// Without a price nothing is selected, and the press leaves the notice and the buttons as they are.
Ending Trade() {
  if (g.rules.TradePrice == -1) return Ending::None;
  TradeSelectedShopItem();
  return Ending::Common;
}

Ending CloseShopByButton() {
  LeaveShop();
  return Ending::Common;
}

Ending ScrollShop(int16_t step) {
  ScrollShopList(step);
  Tick();
  return Ending::Common;
}

Ending BackToInventory() {
  Mode() = kModeInventory;
  CompactBackpack(g.rules.ActiveMember);
  Click();
  return Ending::Common;
}

Ending LeaveDiary() {
  Mode() = kModePlay;
  ResumeGameClock();
  Click();
  return Ending::Common;
}

Ending PageDiary(int16_t step) {
  ScreenState& s = g.screens;
  // DiaryShown runs from 0 to DiaryLinesUpper inclusive. With an upper of 4, a step on from 3
  // shows 4 and another is refused without a sound. An empty diary, with an upper of -1, refuses
  // both directions.
  if (step < 0 && s.DiaryShown <= 0) return Ending::Common;
  if (step > 0 && s.DiaryShown >= s.DiaryLinesUpper) return Ending::Common;
  s.DiaryShown = static_cast<int16_t>(s.DiaryShown + step);
  Tick();
  return Ending::Common;
}

// Most handlers check their own mode, but the save and load lists are guarded here because they
// share OpenSaveList. An unknown command does nothing itself, yet still ends as Common.
Ending Perform(int16_t command) {
  switch (command) {
    case kButtonNewGame:
      return NewGame();
    case kButtonLoadList:
      return Mode() == kModeMainMenu ? OpenSaveList(kModeLoadList) : Ending::Common;
    case kButtonSaveList:
      return Mode() == kModeMainMenu && g.shell.GameRunning != 0 ? OpenSaveList(kModeSaveList)
                                                                 : Ending::Common;
    case kButtonIntroAgain:
      return ReplayIntro();
    case kButtonQuit:
      return Quit();
    case kButtonCredits:
      return OpenCredits();
    case kButtonBackToGame:
      return BackToGame();
    case kButtonLoad:
      return LoadChosenGame();
    case kButtonSave:
      return SaveUnderTypedName();
    case kButtonSaveListBack:
      return CancelSaveList();
    case kButtonSaveListUp:
      return ScrollSaveList(-1);
    case kButtonSaveListDown:
      return ScrollSaveList(1);
    case kButtonFirstAnswer:
    case kButtonFirstAnswer + 1:
    case kButtonFirstAnswer + 2:
    case kButtonLastAnswer:
      return ChooseAnswer(command);
    case kButtonCreditsBack:
      return LeaveCredits();
    case kButtonNextCharacter:
      return NextCandidate();
    case kButtonRollAgain:
      return RerollLeader();
    case kButtonAcceptCharacter:
      return AcceptCandidate();
    case kButtonGameOverMenu:
      return GameOverToMenu();
    case kButtonGameOverLoad:
      return GameOverToLoadList();
    case kButtonMapClose:
      return LeaveMap();
    case kButtonMagicBook:
      return OpenMagicBook();
    case kButtonInventoryClose:
      return LeaveInventory();
    case kButtonBackpackBack:
    case kButtonShopBackpackBack:
      return TurnBelt(-1);
    case kButtonBackpackOn:
    case kButtonShopBackpackOn:
      return TurnBelt(1);
    case kButtonSteal:
      return Steal();
    case kButtonTrade:
      return Trade();
    case kButtonLeaveShop:
      return CloseShopByButton();
    case kButtonShopListUp:
      return ScrollShop(-1);
    case kButtonShopListDown:
      return ScrollShop(1);
    case kButtonMagicBookBack:
      return BackToInventory();
    case kButtonDiaryClose:
      return LeaveDiary();
    case kButtonDiaryPageBack:
      return PageDiary(-1);
    case kButtonDiaryPageOn:
      return PageDiary(1);
    default:
      return Ending::Common;
  }
}

}  // namespace

// A command refused by its guard usually returns Common as well, so the press still clears the
// notice and releases the buttons. Handlers returning None must do any clearing they need
// themselves.
void ExecuteMenuCommand(int16_t Command) {
  const Ending ending = Perform(Command);
  if (ending == Ending::None) return;
  if (ending != Ending::KeepNotice) ClearNotice();
  ClearButtonStates();
}
