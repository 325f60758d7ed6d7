// Leaving play for the diary, the automap, rest or the main menu, and the refusals of rest.
#include "screens/screen_switching.h"
#include "core/upper_list.h"
#include "rules/conditions.h"
#include "screens_fixture.h"
#include "world/game_modes.h"

namespace {

// Exercises SwitchGameScreen from ordinary play and reads the outcome from the global state g: the
// mode, the tick at which the clock was frozen and the notice text. The starting party has one
// member with a face, rested, and three slots whose Face is -1, with no cell in view. Random draws
// are queued beforehand with Draws.
class SwitchGameScreenTest : public ScreensTest {
 protected:
  SwitchGameScreenTest() {
    g.data.StringTable.resize(40);
    g.data.StringTable[37] = "No need to rest.";
    g.data.StringTable[38] = "Monsters are near.";
    g.shell.GameMode = kModePlay;
    g.shell.TimeFrozenSince = -1;
    fake.clock.SetTick(2'000'000);
    for (int m = 0; m < 4; ++m) {
      PartyMember& p = g.party.Party[m];
      p.Face = static_cast<int16_t>(m == 0 ? 1 : -1);
      p.Health = p.MaxHealth = 20;
      p.Mana = p.MaxMana = 10;
    }
    g.engine.ViewCells.fill(-1);
    g.engine.ViewCellsLeft.fill(-1);
    g.engine.ViewCellsRight.fill(-1);
    g.engine.ViewCellsBack.fill(-1);
  }
  void Draws(int n) {
    for (int i = 0; i < n; ++i) fake.random.Push(0.25f);
  }
  // A monster standing two cells ahead, in the party's view.
  MonsterInstance& MonsterInView() {
    // The last argument is the new number of entries; the Upper field then holds the index of the
    // last one.
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
    MonsterInstance& m = g.level.Monsters[0];
    m.Cell = 500;
    m.Aware = -1;
    m.Active = -1;
    m.FrightenedTime = -1;
    // The cell's index, the monster's own Cell and the view list have to agree, or the monster is
    // not found in view.
    g.shell.MapCells[500].MonsterIndex = 0;
    g.engine.ViewCells[2] = 500;
    return m;
  }
};

TEST_F(SwitchGameScreenTest, RestIsRefusedWhenNobodyNeedsItOrAHuntingMonsterIsInView) {
  g.party.Party[1].Face = 2;
  g.party.Party[1].Health = 0;  // a dead member needs no rest
  SwitchGameScreen(kSideScreenRest);
  EXPECT_TRUE(g.covers.NoticeText.starts_with("No need to rest.")) << g.covers.NoticeText;
  EXPECT_EQ(g.covers.TransitionActive, 0);
  // Mana of 3 out of 10 creates a need for rest, so the next refusal can come only from the
  // monster.
  g.party.Party[0].Mana = 3;
  MonsterInstance& m = MonsterInView();
  SwitchGameScreen(kSideScreenRest);
  EXPECT_TRUE(g.covers.NoticeText.starts_with("Monsters are near.")) << g.covers.NoticeText;
  m.FrightenedTime = 5000;  // a frightened monster lets the party sleep
  Draws(1);
  SwitchGameScreen(kSideScreenRest);
  EXPECT_EQ(g.shell.Paused, -1);
  EXPECT_EQ(g.covers.TransitionActive, -1);
}

TEST_F(SwitchGameScreenTest, RestPutsEveryMemberToSleepAndOnlyThePresentVoiceYawns) {
  g.party.Party[0].Health = 5;
  Draws(1);  // one man, no woman: a single draw
  SwitchGameScreen(kSideScreenRest);
  EXPECT_EQ(fake.random.Remaining(), 0u);
  for (int m = 0; m < 4; ++m) {
    const PartyMember& p = g.party.Party[m];
    // The three slots without a face are put to sleep as well, and nobody gets the condition
    // twice.
    EXPECT_EQ(std::count(p.StatusEffects, p.StatusEffects + p.StatusEffectCount, kConditionAsleep), 1);
  }
  EXPECT_EQ(g.shell.Paused, -1);
  EXPECT_EQ(g.screens.SideButtonHover, 0);
}

TEST_F(SwitchGameScreenTest, TheDiaryOpensOnceWithItsNewestEntryAndFreezesTheClock) {
  ResizeUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, 5);
  g.story.DiaryNewEntry = -1;
  // 150 draws leave three for each of the 50 dots.
  Draws(150);
  SwitchGameScreen(kSideScreenDiary);
  EXPECT_EQ(g.shell.GameMode, kModeDiary);
  EXPECT_EQ(g.shell.TimeFrozenSince, 2'000'000);
  EXPECT_EQ(g.story.DiaryShown, 4);
  EXPECT_EQ(g.story.DiaryNewEntry, 0);
  ASSERT_EQ(g.screens.GlowDots.size(), 50u);
  EXPECT_EQ(g.screens.GlowDots[0].X, 245);  // 0.25 x 447 + 133, halves to even
  EXPECT_EQ(g.screens.GlowDots[0].Y, 137);
  // An older entry is chosen by hand: a second opening that ran in full would jump back to entry
  // 4.
  g.story.DiaryShown = 1;
  SwitchGameScreen(kSideScreenDiary);
  EXPECT_EQ(g.story.DiaryShown, 1);
}

TEST_F(SwitchGameScreenTest, TheAutomapCentresThePartysCellAndTheMainMenuStopsPlay) {
  // Row 2, column 3 on a grid 40 cells wide. At 15 pixels a cell, the offsets become 349 - 3 x 15
  // and 212 - 2 x 15.
  g.engine.PartyCell = 2 * 40 + 3;
  Draws(150);
  SwitchGameScreen(kSideScreenAutomap);
  EXPECT_EQ(g.shell.GameMode, kModeMap);
  EXPECT_EQ(g.screens.AutomapOffsetX, 349 - 45);
  EXPECT_EQ(g.screens.AutomapOffsetY, 212 - 30);
  EXPECT_EQ(g.screens.MarkerScreenRects.size(), g.shell.MarkerRects.size());
  // Back to running play, so that the freeze checked below is the main menu's own.
  g.shell.GameMode = kModePlay;
  g.shell.TimeFrozenSince = -1;
  SwitchGameScreen(kSideScreenMainMenu);
  EXPECT_EQ(g.shell.GameMode, kModeMainMenu);
  EXPECT_EQ(g.shell.TimeFrozenSince, 2'000'000);
}

}  // namespace
