// The new-game reset: what it clears after a running game, what it leaves alone, and its order as
// seen when the spell database read inside it ends the game.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/program_end.h"
#include "core/upper_list.h"
#include "datakit/spell_database_writer.h"
#include "saves/new_game_reset.h"
#include "support/world_fixture.h"
#include "world/game_modes.h"
#include "world/party_member.h"
#include "world/spell_record.h"

namespace {

// Checks the reset against a game in progress whose values differ from those the reset should
// leave, so a forgotten field shows up. The constructor writes a valid spell database, because
// ResetGameState reads it again from disk, and then fills the shared state through PlayAGame. A
// test calls the reset once and looks at the state; the last one first spoils the database, so
// that the reset stops part of the way and its order can be seen.
class NewGameResetTest : public WorldTest {
 protected:
  NewGameResetTest() {
    nlohmann::json spells = nlohmann::json::array();
    // The cost depends on the spell's number, so a record read into the wrong place would show:
    // spell 5 must cost 5 + 5 = 10.
    for (int s = 0; s < kSpellCount; ++s) spells.push_back({{"mana_cost", 5 + s}, {"difficulty", 10}});
    app.Write("data\\xdat\\spells.dat", datakit::BuildSpellDatabase({{"spells", spells}}));
    // Entry 0 is the message shown when the spell database turns out to be damaged.
    g.data.StringTable = {"The data are damaged."};
    // The empty hand takes this picture's handle as its HandItem, so 77 is what the reset must
    // leave in place of item 42.
    g.shell.GuiImages[kGuiCursor1] = 77;
    PlayAGame();
  }

  // A game in progress with something in every place the reset clears.
  void PlayAGame() {
    ShellState& s = g.shell;
    RulesState& r = g.rules;
    s.SoundOn = -1;
    s.GameRunning = -1;
    s.GameMode = kModeShop;
    s.TimeFrozenSince = 1'000'100;
    s.TimeFrozenFor = 40;
    s.LightTintRed = 0.5f;
    s.LightTintGreen = 2.0f;
    s.LightTintBlue = 0.25f;
    r.PartyDead = -1;
    r.ActiveMember = 3;
    r.PartyGold = 950;
    g.party.PartyInvisibleTime = 9000;
    g.party.PartyInvisibleStart = 1'000'000;
    g.party.MapRevealTime = 800;
    g.party.MapRevealStart = 1'000'001;
    g.party.MonsterSenseTime = 700;
    g.party.MonsterSenseStart = 1'000'002;
    g.party.LightEffectTime = 600;
    g.party.LightEffectStart = 1'000'003;
    g.party.AwarenessItemFlag = -1;
    g.party.SeeInvisible = -1;
    g.party.ReflectMissiles = -1;
    r.HandHoldsItem = -1;
    r.HandItem = 42;
    // All members get a face and a weapon, so a reset that misses one of them is caught by the
    // loop over the party.
    for (PartyMember& m : g.party.Party) {
      m.Face = 3;
      m.Weapon = 12;
    }
    g.engine.ViewOffsetY = -90;
    g.covers.NoticeText = "Saved ";
    g.covers.NoticeShown = -1;
    g.spells.SpellTargetMember = -3;
    g.story.SceneSound = 4;
    // The size given is a count and the bound is the last index: two pending closes make the bound
    // 1, and the reset has to bring it to -1 along with emptying the vector.
    ResizeUpperList(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper, 2);
    ResizeUpperList(g.engine.TimedEvents, g.engine.TimedEventsUpper, 1);
    ResizeUpperList(g.data.FallenItems, g.data.FallenItemsUpper, 3);
    // None of these values is 10, so the mana cost expected after the reset can only have come
    // from the database.
    g.data.Spells[5] = {-1, 3, 0, 0, 0};
    // The handle comes from the fake audio, which keeps track of live sounds; emptying the list
    // without releasing the sound would still leave it alive there.
    s.CellSounds = {{"drip.wav", 0, 5, fake.audio.LoadSound("drip.wav", 0, 0, 0)}};
    // Assigning the vector does not move its bound, so this sets it to 0 for the one sound in the
    // list.
    ResizeUpperList(s.CellSounds, s.CellSoundsUpper, 1);
    s.AmbientSounds = {{"wind.wav", 0, 0, fake.audio.LoadSound("wind.wav", 0, 0, 0)}};
    ResizeUpperList(s.AmbientSounds, s.AmbientSoundsUpper, 1);
    // Left alone by the reset.
    g.engine.PartyCell = 1058;
    g.engine.PartyFacing = 2;
    g.data.CurrentMapName = "mapa1";
    s.Volume = 0.4f;
  }
};

TEST_F(NewGameResetTest, ARunningGameIsGone) {
  ResetGameState();
  const ShellState& s = g.shell;
  const RulesState& r = g.rules;
  EXPECT_EQ(s.GameRunning, 0);
  EXPECT_EQ(r.PartyDead, 0);
  EXPECT_EQ(s.GameMode, kModeCreationBackground);
  EXPECT_EQ(r.ActiveMember, 0);
  EXPECT_EQ(g.engine.ViewOffsetY, 0);
  EXPECT_EQ(r.PartyGold, 0);
  EXPECT_EQ(s.TimeFrozenSince, -1);
  EXPECT_EQ(s.TimeFrozenFor, -1);
  // The effects' durations go to -1 but their start ticks to 0, hence two loops with different
  // expectations.
  for (int32_t time : {g.party.PartyInvisibleTime, g.party.MapRevealTime, g.party.MonsterSenseTime,
                       g.party.LightEffectTime}) {
    EXPECT_EQ(time, -1);
  }
  for (int32_t start : {g.party.PartyInvisibleStart, g.party.MapRevealStart, g.party.MonsterSenseStart,
                        g.party.LightEffectStart}) {
    EXPECT_EQ(start, 0);
  }
  EXPECT_EQ(g.party.AwarenessItemFlag, 0);
  EXPECT_EQ(g.party.SeeInvisible, 0);
  EXPECT_EQ(g.party.ReflectMissiles, 0);
  EXPECT_EQ(g.spells.SpellTargetMember, -1);
  // A light spell's tint is gone before a saved game's values would be applied.
  EXPECT_EQ(s.LightTintRed, 1.0f);
  EXPECT_EQ(s.LightTintGreen, 1.0f);
  EXPECT_EQ(s.LightTintBlue, 1.0f);
  // The item in the hand is dropped without being put anywhere.
  EXPECT_EQ(r.HandHoldsItem, 0);
  EXPECT_EQ(r.HandItem, 77);
  EXPECT_TRUE(g.level.PendingDoorCloses.empty());
  EXPECT_EQ(g.level.PendingDoorClosesUpper, -1);
  EXPECT_TRUE(g.engine.TimedEvents.empty());
  EXPECT_EQ(g.engine.TimedEventsUpper, -1);
  EXPECT_TRUE(g.data.FallenItems.empty());
  EXPECT_EQ(g.data.FallenItemsUpper, -1);
  EXPECT_EQ(g.data.Spells[5].Known, 0);
  EXPECT_EQ(g.data.Spells[5].Level, 0);
  EXPECT_EQ(g.data.Spells[5].ManaCost, 10);
  for (const PartyMember& m : g.party.Party) {
    EXPECT_EQ(m.Face, -1);
    EXPECT_EQ(m.Weapon, -1);
  }
  EXPECT_EQ(g.covers.NoticeShown, 0);
  EXPECT_EQ(g.covers.NoticeText, "");
  EXPECT_EQ(g.story.SceneSound, -1);
  EXPECT_TRUE(g.shell.CellSounds.empty());
  EXPECT_EQ(g.shell.AmbientSoundsUpper, -1);
  // Covers both sounds loaded in PlayAGame, the cell's and the ambient one; the lists being empty
  // would not prove their release.
  EXPECT_TRUE(fake.audio.LiveSounds().empty());
  EXPECT_EQ(fake.audio.Lines("StopAllSounds").size(), 1u);
}

TEST_F(NewGameResetTest, TheLevelAndThePartysPlaceStay) {
  ResetGameState();
  // These places hold values other than a fresh world's, so a reset that simply assigned a new
  // World would fail here.
  EXPECT_EQ(g.engine.PartyCell, 1058);
  EXPECT_EQ(g.engine.PartyFacing, 2);
  EXPECT_EQ(g.data.CurrentMapName, "mapa1");
  EXPECT_EQ(g.shell.Volume, 0.4f);
}

// The spell database comes after the running game's values and before the party, the notice and the
// sounds: a damaged one ends the game in between.
TEST_F(NewGameResetTest, DamagedSpellDatabaseEndsTheGameHalfWay) {
  // Replaces the valid database written by the constructor, at the same path, before the reset
  // reads it.
  app.WriteText("data\\xdat\\spells.dat", "not a database");
  EXPECT_THROW(ResetGameState(), ProgramEnd);
  EXPECT_EQ(fake.messages.Shown().at(0).text, "The data are damaged.");
  // Gold, tint and fallen items belong to the running game's values and are already cleared when
  // the read fails.
  EXPECT_EQ(g.rules.PartyGold, 0);
  EXPECT_EQ(g.shell.LightTintRed, 1.0f);
  EXPECT_EQ(g.data.FallenItemsUpper, -1);
  // From here on the values are still those of PlayAGame, as the party, the notice and the sounds
  // come after the read. Moving one of these steps ahead of it would break the matching line.
  EXPECT_EQ(g.party.Party[0].Face, 3);
  EXPECT_EQ(g.covers.NoticeText, "Saved ");
  EXPECT_EQ(g.story.SceneSound, 4);
  // A bound of 0 means that the one cell sound is still listed.
  EXPECT_EQ(g.shell.CellSoundsUpper, 0);
}

}  // namespace
