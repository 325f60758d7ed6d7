// Key-down and key-press: the gates every key passes, the keys of each screen mode, and the volume,
// pause, inventory and quick keys.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/keyboard_input.h"
#include "core/program_end.h"
#include "core/upper_list.h"
#include "engine/directions.h"
#include "story/party_movement.h"
#include "support/world_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/level_model.h"

namespace {

// Feeds key codes straight into the keyboard handler and judges each key by the marks it leaves in
// the shared state `g`, or by the calls the fake devices recorded. A button key shows as a clicked
// button id, a movement key as a stamped action time, and the end of the game as a thrown
// ProgramEnd. These marks stay until something clears them, so a test that sends several keys
// resets them in between or counts on their adding up. The codes below are Windows virtual keys;
// letters and digits are their own capital character codes, which is why the tests pass 'I' or '2'
// directly.
constexpr int16_t kEnter = 13, kPause = 19, kEsc = 27, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39,
                  kDown = 40, kNum2 = 98, kNum4 = 100, kNum5 = 101, kNum6 = 102, kNum7 = 103, kNum8 = 104,
                  kNum9 = 105, kNumPlus = 107, kNumMinus = 109, kF12 = 123;

class KeyboardTest : public WorldTest {
 protected:
  // Play is the starting screen, so a test that sets no mode of its own is about the play keys.
  KeyboardTest() {
    g.shell.GameMode = kModePlay;
    InitMapCells();
    // Mid-grid, so steps in every direction stay on the grid.
    PlacePartyAt(820, kNorth);
  }

  // `shift` is a sum of bits: 1 for Shift, 2 for Ctrl and 4 for Alt, so 3 is Ctrl with Shift and 6
  // is Ctrl with Alt.
  static void Key(int16_t code, int16_t shift = 0) { Form1_KeyDown(code, shift); }
  // Gathers the ids in rising order, whatever order the keys came in. Nothing is cleared here: a
  // button pressed by an earlier key is listed again until the test empties ButtonClickState.
  static std::vector<int> PressedButtons() {
    std::vector<int> ids;
    for (int id = 0; id < 38; ++id) {
      if (g.screens.ButtonClickState[id] == 1) {
        EXPECT_EQ(g.screens.ButtonHover[id], -1) << "a key lights the button it presses";
        ids.push_back(id);
      }
    }
    return ids;
  }
  // The movement actions asked of MoveParty, which stamps each one it is given.
  static std::vector<int> MovesAsked() {
    // A stamp is told from no stamp by being other than zero, so this works only while the fake
    // clock's tick is not 0.
    std::vector<int> actions;
    for (int a = 0; a < 6; ++a) {
      if (g.engine.ActionTimes[a] != 0) actions.push_back(a);
    }
    return actions;
  }
  // Succeeds only if the key throws ProgramEnd. A key that returns normally is a failure, and any
  // other exception goes on to fail the test.
  void Unloads(int16_t code) {
    try {
      Key(code);
      ADD_FAILURE() << "the game did not end";
    } catch (const ProgramEnd&) {
    }
  }
};

TEST_F(KeyboardTest, ButtonKeysPressTheButtonOfTheirScreen) {
  struct Case {
    int16_t mode, key;
    std::vector<int> pressed;
  };
  // An empty list means the key must press no button on that screen. Enter on the load list is one
  // of these, because no save name has been entered here.
  const Case cases[] = {
      {kModeMainMenu, kEsc, {kButtonBackToGame}},
      {kModeLoadList, kEsc, {kButtonSaveListBack}},
      {kModeSaveList, kEsc, {kButtonSaveListBack}},
      {kModeCredits, kEsc, {kButtonCreditsBack}},
      {kModeInventory, kEsc, {kButtonInventoryClose}},
      {kModeInventory, 'I', {kButtonInventoryClose}},
      {kModeInventory, 'M', {kButtonMagicBook}},
      {kModeMagicBook, kEsc, {kButtonMagicBookBack}},
      {kModeMagicBook, 'M', {kButtonMagicBookBack}},
      {kModeMap, kEsc, {kButtonMapClose}},
      {kModeMap, kNum5, {kButtonMapClose}},
      {kModeMap, 'M', {kButtonMapClose}},
      {kModeMap, 9, {kButtonMapClose}},
      {kModeDiary, kEsc, {kButtonDiaryClose}},
      {kModeDiary, 'J', {kButtonDiaryClose}},
      {kModeDiary, kLeft, {kButtonDiaryPageBack}},
      {kModeDiary, kRight, {kButtonDiaryPageOn}},
      {kModeShop, kEsc, {kButtonLeaveShop}},
      {kModePlay, kEsc, {}},
      {kModeDiary, kNum4, {}},
      {kModeCreateLeader, kEsc, {}},
      {kModeMagicBook, 'I', {}},
      {kModeLoadList, kEnter, {}},
      {kModeGameOver, kEsc, {}},
      {kModeIntroDialogue, kEsc, {}},
  };
  for (const Case& c : cases) {
    // Both arrays are emptied for each row: an old click would be counted again, and an old hover
    // of -1 would hide a key that presses its button without lighting it.
    g.screens.ButtonClickState = {};
    g.screens.ButtonHover = {};
    g.shell.GameMode = c.mode;
    Key(c.key);
    EXPECT_EQ(PressedButtons(), c.pressed) << "mode " << c.mode << " key " << c.key;
  }
}

TEST_F(KeyboardTest, ListKeysWaitForTheName) {
  g.shell.GameMode = kModeLoadList;
  Key(kEnter);
  EXPECT_EQ(PressedButtons(), std::vector<int>{});  // no name chosen yet
  g.screens.SaveNameEntered = -1;
  Key(kEnter);
  EXPECT_EQ(PressedButtons(), std::vector<int>{kButtonLoad});
  g.shell.GameMode = kModeSaveList;
  Key(kEnter);
  // The load button is still down from the Enter before, as nothing cleared it; only the save
  // button is new.
  EXPECT_EQ(PressedButtons(), (std::vector<int>{kButtonLoad, kButtonSave}));
  // While the name is typed, Esc belongs to the typing.
  g.screens.ButtonClickState = {};
  // Without this flag Esc would press the list's back button, as the table of button keys shows.
  g.screens.TypingSaveName = -1;
  Key(kEsc);
  EXPECT_EQ(PressedButtons(), std::vector<int>{});
}

TEST_F(KeyboardTest, MovementKeysInPlay) {
  struct Case {
    int16_t key;
    std::vector<int> actions;
  };
  // The number pad is not a plain copy of the arrows: 8, 5, 7 and 9 match Up, Down, Left and
  // Right, while 4 and 6 ask for actions of their own.
  const Case cases[] = {
      {kUp, {0}},    {kNum8, {0}}, {kDown, {3}}, {kNum5, {3}}, {kLeft, {1}}, {kNum7, {1}},
      {kRight, {2}}, {kNum9, {2}}, {kNum4, {4}}, {kNum6, {5}}, {kNum2, {}},  // does nothing in play
  };
  for (const Case& c : cases) {
    g.engine.ActionTimes = {};
    Key(c.key);
    EXPECT_EQ(MovesAsked(), c.actions) << "key " << c.key;
  }
  // Off the play screen the arrows move nothing.
  g.engine.ActionTimes = {};
  g.shell.GameMode = kModeMainMenu;
  Key(kUp);
  EXPECT_EQ(MovesAsked(), std::vector<int>{});
}

TEST_F(KeyboardTest, MemberKeysChooseTheActingMember) {
  const std::pair<int16_t, int16_t> cases[] = {{'1', 0}, {'4', 3}, {'S', 0}, {'D', 1}, {'F', 2},
                                               {'G', 3}, {'X', 0}, {'C', 1}, {'V', 2}, {'B', 3}};
  for (auto [key, member] : cases) {
    // Starts from a different member than the expected one, so a key that does nothing cannot
    // pass: for '4' the start is (3 + 1) % 4 = 0 and the key must bring 3.
    g.rules.ActiveMember = static_cast<int16_t>((member + 1) % 4);
    Key(key);
    EXPECT_EQ(g.rules.ActiveMember, member) << "key " << key;
  }
  g.shell.GameMode = kModeInventory;
  Key('2');
  // Still 3 from the last row, 'B'; had '2' worked in the inventory it would be 1.
  EXPECT_EQ(g.rules.ActiveMember, 3);
}

TEST_F(KeyboardTest, IOpensTheInventoryWithTheClockStopped) {
  g.shell.SoundOn = -1;
  g.rules.ActiveMember = 2;
  // Any value but 0 would do: it makes the return to 0 visible.
  g.party.Party[2].BackpackScroll = 9;
  fake.clock.SetTick(1'000'500);
  Key('I');
  EXPECT_EQ(g.shell.GameMode, kModeInventory);
  EXPECT_EQ(g.shell.TimeFrozenSince, 1'000'500);
  EXPECT_EQ(g.party.Party[2].BackpackScroll, 0);  // the backpack was packed
  EXPECT_EQ(fake.audio.Lines("StartSound"), std::vector<std::string>{"StartSound(gui_inv.wav, 0, -1)"});
  EXPECT_EQ(fake.audio.Lines("SetSoundParam").back(), "SetSoundParam(gui_inv.wav, 3, 1)");
}

// Space starts the pause and the Pause key ends it, so either key is shown to work on the same
// state. TimeFrozenSince holds the tick at which time stopped, and -1 while time runs.
TEST_F(KeyboardTest, PauseAndResume) {
  fake.clock.SetTick(2'000'000);
  Key(kSpace);
  EXPECT_EQ(g.shell.Paused, -1);
  EXPECT_EQ(g.shell.TimeFrozenSince, 2'000'000);
  // While paused, letters, arrows and Esc do nothing.
  for (int16_t key : {int16_t{'I'}, kUp, kEsc, int16_t{'2'}, kNumPlus}) Key(key);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.rules.ActiveMember, 0);
  EXPECT_EQ(MovesAsked(), std::vector<int>{});
  EXPECT_TRUE(fake.audio.Lines("SetMasterVolume").empty());
  fake.clock.Advance(700);
  Key(kPause);
  EXPECT_EQ(g.shell.Paused, 0);
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
}

// QuickDeath is on throughout, so an F12 that slipped past a gate would throw ProgramEnd and fail
// the test. That is why the F12 presses need no check of their own.
TEST_F(KeyboardTest, GatesTakeTheKeyBeforeAnyScreen) {
  g.shell.QuickDeath = -1;
  // A running transition or item fade swallows every key, F12 included.
  g.covers.TransitionActive = -1;
  Key(kF12);
  Key(kUp);
  g.covers.TransitionActive = 0;
  g.spells.ItemUsePending = -1;
  Key(kF12);
  g.spells.ItemUsePending = 0;
  EXPECT_EQ(MovesAsked(), std::vector<int>{});

  // A waiting spell: the first key only cancels the request, even a movement key.
  g.spells.SpellTargetMember = -2;
  // -2 is a request still waiting for its target and -1 is no request. The same key is sent twice:
  // the first is used up by the cancelling, the second moves the party.
  Key(kUp);
  EXPECT_EQ(g.spells.SpellTargetMember, -1);
  EXPECT_EQ(MovesAsked(), std::vector<int>{});
  Key(kUp);
  EXPECT_EQ(MovesAsked(), std::vector<int>{0});

  // Resting: the first key only wakes the party.
  g.shell.GameMode = kModeRest;
  g.shell.Paused = -1;
  // Rest is set up with the pause on, and waking must lift both. F12 serves as the key because it
  // would otherwise end the game.
  Key(kF12);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.shell.Paused, 0);
}

TEST_F(KeyboardTest, SpellAnimationKeepsTheRequestAndLetsF12Through) {
  g.shell.GameMode = kModeSpellAnimation;
  // A chosen member, not a waiting request: the key that cancels -2 elsewhere must leave this 2
  // alone while the animation runs.
  g.spells.SpellTargetMember = 2;
  g.shell.QuickDeath = -1;
  Unloads(kF12);
  EXPECT_EQ(g.spells.SpellTargetMember, 2);
}

TEST_F(KeyboardTest, F12EndsTheGameOnlyWithQuickDeath) {
  Key(kF12);  // QuickDeath off: nothing
  g.shell.QuickDeath = -1;
  // F12 must work during a pause too, when letters and arrows are ignored.
  g.shell.Paused = -1;
  Unloads(kF12);
  EXPECT_TRUE(fake.window.Destroyed());
}

TEST_F(KeyboardTest, VolumeKeysStepAndClamp) {
  g.shell.Volume = 1.0f;
  g.shell.MusVolume = 0.5f;
  // A step is 0.01, so 100 presses bring 1.0 down to about 0 and the 101st would go below; the
  // exact 0.0 afterwards shows the clamp, free of rounding left over from the steps.
  for (int i = 0; i < 101; ++i) Key(kNumMinus);
  EXPECT_EQ(g.shell.Volume, 0.0f);
  EXPECT_EQ(fake.audio.Calls("SetMasterVolume").size(), 101u);  // sound off, the device is told anyway
  EXPECT_EQ(fake.audio.Calls("SetMasterVolume").back().Real(0), 0.0f);
  Key(kNumPlus);
  EXPECT_FLOAT_EQ(g.shell.Volume, 0.01f);
  // Ctrl alone is the music; Ctrl with Shift is still the effects.
  Key(kNumPlus, 2);
  EXPECT_FLOAT_EQ(g.shell.MusVolume, 0.51f);
  EXPECT_FLOAT_EQ(fake.music.Calls("SetTrackVolume").back().Real(0), 0.51f);
  Key(kNumPlus, 3);
  EXPECT_FLOAT_EQ(g.shell.Volume, 0.02f);
  EXPECT_FLOAT_EQ(g.shell.MusVolume, 0.51f);
  // Half a step below the top: 0.995 + 0.01 would be 1.005, and must end at exactly 1.
  g.shell.MusVolume = 0.995f;
  g.shell.GameMode = kModeMainMenu;  // any screen
  Key(kNumPlus, 2);
  EXPECT_EQ(g.shell.MusVolume, 1.0f);
}

TEST_F(KeyboardTest, BackpackWindowWrapsBothWays) {
  g.shell.GameMode = kModeInventory;
  g.rules.ActiveMember = 1;
  PartyMember& member = g.party.Party[1];
  // Positions run from 0 to 14. A step back from 0 lands on 14 and a step on from 14 lands on 0,
  // with 4 and 6 of the number pad acting as Left and Right.
  Key(kLeft);
  EXPECT_EQ(member.BackpackScroll, 14);
  Key(kNum6);
  EXPECT_EQ(member.BackpackScroll, 0);
  member.BackpackScroll = 14;
  Key(kRight);
  EXPECT_EQ(member.BackpackScroll, 0);
  Key(kNum4);
  EXPECT_EQ(member.BackpackScroll, 14);
}

TEST_F(KeyboardTest, ShopArrowsScrollTheListOrTheBackpackWithoutASound) {
  // Sound is on so that the missing LoadSound at the end means the arrows are silent, not that all
  // sound was off.
  g.shell.SoundOn = -1;
  g.shell.GameMode = kModeShop;
  ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 5);  // five rows
  // The hover flag decides what the arrows scroll: 1 is the stock list, 0 the acting member's
  // backpack.
  g.screens.ShopListHover = 1;
  Key(kDown);
  EXPECT_EQ(g.data.ShopScroll, 1);
  // Five rows leave room for a single step, so the second press down stays at 1. Unlike the
  // backpack, the list stops at its ends, and the second press up stays at 0.
  Key(kNum2);
  EXPECT_EQ(g.data.ShopScroll, 1);
  Key(kUp);
  Key(kNum8);
  EXPECT_EQ(g.data.ShopScroll, 0);
  EXPECT_EQ(g.party.Party[0].BackpackScroll, 0);
  g.screens.ShopListHover = 0;
  Key(kUp);
  EXPECT_EQ(g.party.Party[0].BackpackScroll, 14);
  EXPECT_EQ(g.data.ShopScroll, 0);
  EXPECT_TRUE(fake.audio.Calls("LoadSound").empty()) << "only the arrow buttons tick";
}

TEST_F(KeyboardTest, AutomapArrowsMoveTheMapByFifteen) {
  g.shell.GameMode = kModeMap;
  ScreenState& s = g.screens;
  Key(kUp);
  EXPECT_EQ(s.AutomapOffsetY, 15);
  // Two presses from 15 give 15 - 30 = -15, which shows that the offset may go below zero.
  Key(kNum2);
  Key(kDown);
  EXPECT_EQ(s.AutomapOffsetY, -15);
  Key(kLeft);
  EXPECT_EQ(s.AutomapOffsetX, 15);
  Key(kNum6);
  Key(kRight);
  EXPECT_EQ(s.AutomapOffsetX, -15);
  // The offsets stop at the end of their range instead of wrapping round.
  s.AutomapOffsetX = 32760;
  // 32760 + 15 = 32775 is beyond the int16_t maximum of 32767, so the offset is held there.
  Key(kNum4);
  EXPECT_EQ(s.AutomapOffsetX, 32767);
}

TEST_F(KeyboardTest, QuickLoadWithoutAQuickSaveStartsNothing) {
  // Titles are compared exactly: another letter case is not the quick save.
  g.saves.SaveList = {{"* quicksave *", 0, 0, 0}};
  ResizeUpperList(g.saves.SaveList, g.saves.SaveListUpper, 1);
  Key('L');
  // A load that had started would show as a filled-in save name or a changed screen mode.
  EXPECT_EQ(g.screens.SaveNameText, "");
  EXPECT_EQ(g.shell.GameMode, kModePlay);
}

TEST_F(KeyboardTest, CreditsInfoBoxNeedsCtrlAndAltAlone) {
  g.shell.GameMode = kModeCredits;
  fake.graphics.SetInfoText("planekit 2.1");
  // Ctrl alone (2) and Ctrl, Alt and Shift together (7) must both fail: the shift value has to be
  // exactly 6, not merely contain those bits.
  Key('P', 2);
  Key('P', 7);
  EXPECT_TRUE(fake.messages.Shown().empty());
  Key('P', 6);
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_EQ(fake.messages.Shown()[0].text, "planekit 2.1");
  EXPECT_EQ(fake.graphics.Lines("GetInfoText"), std::vector<std::string>{"GetInfoText(\"velmorath\")"});
}

}  // namespace
