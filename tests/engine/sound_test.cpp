// Sound effects: paths and parameters, the positional mix by distance and facing, the miss and hit
// pickers, and stopping, clearing and restarting the level's sound sources.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "engine/projectiles.h"
#include "engine/sound_effects.h"
#include "platform/devices.h"
#include "support/world_fixture.h"
#include "world/level_model.h"

namespace {

// Checks the sound effects and the level's sound sources through the calls that reach a fake audio
// device. The fixture switches sound on and puts the party in the middle of the map; a test then
// sets facing, items, projectiles or source lists in the shared state and calls one of the play,
// stop, clear or restart functions. The helpers boil the recorded calls down to the last value of
// a parameter or the files started. Since the record keeps growing, tests that go through several
// cases clear it before each one.
class SoundTest : public WorldTest {
 protected:
  SoundTest() {
    InitMapCells();
    g.shell.SoundOn = -1;
    // Column 20, row 20 leaves room for the farthest cases: 12 cells east or west are columns 32
    // and 8, still on the same row of 40.
    g.engine.PartyCell = 20 * 40 + 20;
  }

  static int16_t CellAt(int column, int row) { return static_cast<int16_t>(row * 40 + column); }
  // The value of the last SetSoundParam of that parameter.
  float Param(SoundParam parameter) const {
    // The value -99 is outside what the tests expect, so a parameter that was never set makes the
    // comparison fail.
    float value = -99;
    for (const RecordedCall& c : fake.audio.Calls("SetSoundParam")) {
      // There is no early exit, so a later call for the same parameter replaces the value of an
      // earlier one.
      if (c.Int(1) == parameter) value = c.Real(2);
    }
    return value;
  }
  std::vector<std::string> Started() const {
    std::vector<std::string> files;
    for (const RecordedCall& c : fake.audio.Calls("StartSound")) files.push_back(c.file);
    return files;
  }
  static LevelSound Source(const std::string& name, int16_t mode, int16_t cell) {
    // A handle of -1 marks a source that is not loaded yet.
    return {name, mode, cell, -1};
  }
};

TEST_F(SoundTest, PlaySoundLoadsAFreshEffectAndPlaysItCentredOnce) {
  // With 0 as second argument the pitch stays at 1 and no random number is needed; -1 asks for a
  // random pitch. The parameters are set before StartSound, so the effect is right from its first
  // moment.
  PlaySound("gui_inv", 0);
  EXPECT_EQ(fake.audio.Lines(), (std::vector<std::string>{
                                    "LoadSound(\"" + app.Path() + "\\data\\sound\\gui_inv.wav\", 0, 0, -1)",
                                    "SetSoundParam(gui_inv.wav, 2, 0)",
                                    "SetSoundParam(gui_inv.wav, 0, 0)",
                                    "SetSoundParam(gui_inv.wav, 3, 1)",
                                    "StartSound(gui_inv.wav, 0, -1)",
                                }));
}

TEST_F(SoundTest, RandomPitchSpansNinetyToHundredTenPercent) {
  // The pitch is 0.9 + 0.2 * r, so a draw of 0.99 gives 0.9 + 0.198 = 1.098.
  for (auto [r, pitch] : std::vector<std::pair<float, float>>{{0.0f, 0.9f}, {0.5f, 1.0f}, {0.99f, 1.098f}}) {
    fake.audio.Clear();
    fake.random.Push(r);
    PlaySound("gui_spell", -1);
    EXPECT_FLOAT_EQ(Param(kSoundParamPitch), pitch) << r;
  }
}

TEST_F(SoundTest, SoundOffTouchesNoDevice) {
  g.shell.SoundOn = 0;
  g.shell.CellSounds = {Source("drip.wav", 0, 5)};
  // Assigning the list does not touch its upper value, so it is set here; otherwise the later
  // check for -1 would not show that clearing had reset it.
  ResizeUpperList(g.shell.CellSounds, g.shell.CellSoundsUpper, 1);
  PlaySound("gui_inv", -1);
  PlaySoundAtCell(0, "gui_inv", -1, -1, 0, -1);
  PlayMissileHitSound(0, -1);
  PlayMissSound(0);
  StopAmbientSounds();
  RestartAmbientSounds();
  ClearAmbientSounds(0);
  EXPECT_TRUE(fake.audio.Calls().empty());
  EXPECT_EQ(fake.random.Remaining(), 0u);
  // The lists are emptied all the same.
  EXPECT_TRUE(g.shell.CellSounds.empty());
  EXPECT_EQ(g.shell.CellSoundsUpper, -1);
  EXPECT_EQ(g.shell.AmbientSoundsUpper, -1);
}

TEST_F(SoundTest, PositionalMixByDistanceAndFacing) {
  struct Case {
    int east, south;
    int16_t facing;  // 0 north, 1 south, 2 east, 3 west
    float volume, pan;
  };
  // Pan follows the party's right hand: a sound 3 cells north is on the left facing east (-0.3)
  // and on the right facing west (0.3). Volume goes by distance alone, so 4 cells south give 0.6
  // whatever the facing.
  const Case cases[] = {
      {0, 0, 0, 1.0f, 0.0f},    {3, 0, 0, 0.7f, 0.3f},  {3, 0, 2, 0.7f, 0.0f},  {3, 0, 1, 0.7f, -0.3f},
      {0, -3, 2, 0.7f, -0.3f},  {0, -3, 3, 0.7f, 0.3f}, {8, -6, 0, 0.0f, 0.8f}, {12, 0, 0, 0.0f, 1.0f},
      {-12, 0, 0, 0.0f, -1.0f}, {0, 4, 2, 0.6f, 0.4f},
  };
  for (const Case& c : cases) {
    fake.audio.Clear();
    g.engine.PartyFacing = c.facing;
    PlaySoundAtCell(CellAt(20 + c.east, 20 + c.south), "door", -1, -1, 0, 0);
    EXPECT_FLOAT_EQ(Param(kSoundParamVolume), c.volume)
        << c.east << ", " << c.south << " facing " << c.facing;
    EXPECT_NEAR(Param(kSoundParamPan), c.pan, 1e-6) << c.east << ", " << c.south << " facing " << c.facing;
  }
}

TEST_F(SoundTest, LoadedHandlePlaysAsGivenAndLoops) {
  const int16_t handle = fake.audio.LoadSound("drip.wav", 0, 0, 0);
  // Drops the LoadSound call made by the test itself, so the list below shows that a handle passed
  // in is played without loading anything.
  fake.audio.Clear();
  PlaySoundAtCell(CellAt(20, 20), "", 0, handle, -1, 0);
  EXPECT_EQ(fake.audio.Lines(), (std::vector<std::string>{
                                    "SetSoundParam(drip.wav, 2, 0)",
                                    "SetSoundParam(drip.wav, 1, 1)",
                                    "SetSoundParam(drip.wav, 0, 0)",
                                    "SetSoundParam(drip.wav, 3, 1)",
                                    "StartSound(drip.wav, -1, -1)",
                                }));
}

TEST_F(SoundTest, MissSoundByWeaponClass) {
  const std::pair<int16_t, std::string> cases[] = {
      {0, "gui_sword_mis.wav"},
      {1, "gui_axe_mis.wav"},
      {5, "gui_axe_mis.wav"},
      {2, "gui_dagger_mis.wav"},
      {3, "gui_hammer_mis.wav"},
      {4, "gui_staff_mis.wav"},
      {6, ""},
  };
  g.data.Items.resize(2);
  // The sound is found in two steps, from the member's weapon to that item's class. Member 1
  // carries item 1, and only the class of that item changes between the cases.
  g.party.Party[1].Weapon = 1;
  for (const auto& [weaponClass, file] : cases) {
    fake.audio.Clear();
    g.data.Items[1].Class = weaponClass;
    PlayMissSound(1);
    // An empty file name in the table stands for a class without a miss sound, for which nothing
    // may be started.
    EXPECT_EQ(Started(), file.empty() ? std::vector<std::string>{} : std::vector<std::string>{file})
        << weaponClass;
  }
}

TEST_F(SoundTest, MissileHitSoundByKindAndTarget) {
  struct Case {
    uint8_t kind;
    std::string creature, wall;
  };
  const Case cases[] = {
      {kThrownObject, "gui_hammer_hit.wav", "throw_wall.wav"},
      {kThrownWeapon, "gui_dagger_hit.wav", "gui_bow_wall.wav"},
      {kShot, "gui_bow_hit.wav", "gui_bow_wall.wav"},
      {kMissile18, "gui_bow_hit.wav", "gui_bow_wall.wav"},
      {kPartyMissile, "spell8b.wav", "spell8b.wav"},
      {kParalysingMissile, "spell20b.wav", "spell20b.wav"},
  };
  // Two projectiles are made and only the one at index 1 is filled in, three cells east of the
  // party, so the volume of 0.7 also shows that the right entry was used.
  ResizeUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, 2);
  g.engine.Projectiles[1].Cell = CellAt(23, 20);
  for (const Case& c : cases) {
    g.engine.Projectiles[1].Kind = c.kind;
    fake.audio.Clear();
    // The second argument tells what was hit: -1 a creature, 0 a wall. The volume read below is
    // that of the wall sound, which is played last.
    PlayMissileHitSound(1, -1);
    PlayMissileHitSound(1, 0);
    EXPECT_EQ(Started(), (std::vector<std::string>{c.creature, c.wall})) << int{c.kind};
    EXPECT_FLOAT_EQ(Param(kSoundParamVolume), 0.7f);  // at the projectile's cell
  }
  g.engine.Projectiles[1].Kind = kParalysingMissile + 1;  // no kind of missile
  fake.audio.Clear();
  PlayMissileHitSound(1, -1);
  EXPECT_TRUE(fake.audio.Calls().empty());
}

// Adds two cell sounds and two level-wide ones, none of them loaded. Each list has one source of
// mode 0, which loops from the restart on, and one of another mode, which is loaded but not
// started.
class LevelSoundSourcesTest : public SoundTest {
 protected:
  LevelSoundSourcesTest() {
    ShellState& s = g.shell;
    s.CellSounds = {Source("drip.wav", 0, CellAt(23, 20)), Source("bats.wav", 1, CellAt(20, 20))};
    ResizeUpperList(s.CellSounds, s.CellSoundsUpper, 2);
    s.AmbientSounds = {Source("wind.wav", 0, 0), Source("howl.wav", 2, 0)};
    ResizeUpperList(s.AmbientSounds, s.AmbientSoundsUpper, 2);
  }
};

TEST_F(LevelSoundSourcesTest, RestartLoadsEverySourceAndLoopsTheContinuousOnes) {
  RestartAmbientSounds();
  EXPECT_EQ(fake.audio.Lines("LoadSound"),
            (std::vector<std::string>{
                "LoadSound(\"" + app.Path() + "\\data\\sound\\drip.wav\", 0, 0, 0)",
                "LoadSound(\"" + app.Path() + "\\data\\sound\\bats.wav\", 0, 0, 0)",
                "LoadSound(\"" + app.Path() + "\\data\\sound\\wind.wav\", 0, 0, 0)",
                "LoadSound(\"" + app.Path() + "\\data\\sound\\howl.wav\", 0, 0, 0)",
            }));
  EXPECT_EQ(fake.audio.Lines("StartSound"),
            (std::vector<std::string>{"StartSound(drip.wav, -1, -1)", "StartSound(wind.wav, -1, -1)"}));
  // The cell sound by its distance; the level-wide one as if in the party's cell.
  EXPECT_EQ(fake.audio.Lines("SetSoundParam")[1], "SetSoundParam(drip.wav, 1, 0.7)");
  EXPECT_EQ(fake.audio.Lines("SetSoundParam")[5], "SetSoundParam(wind.wav, 1, 1)");
  for (const LevelSound& sound : g.shell.CellSounds) EXPECT_GE(sound.Handle, 0);
}

TEST_F(LevelSoundSourcesTest, RestartFreesTheHandlesItReplaces) {
  RestartAmbientSounds();
  StopAmbientSounds();
  // The stop in between keeps the handles, so this second restart has four to free before it loads
  // again. Without that, eight sounds would be live instead of four.
  RestartAmbientSounds();
  EXPECT_EQ(fake.audio.LiveSounds(),
            (std::vector<std::string>{"drip.wav", "bats.wav", "wind.wav", "howl.wav"}));
  EXPECT_EQ(fake.audio.Lines("FreeSound").size(), 4u);
}

TEST_F(LevelSoundSourcesTest, SourceThatFailsToLoadKeepsHandleMinusOne) {
  // The failure has to be arranged before the restart, which does the loading.
  fake.audio.FailLoading("bats.wav");
  RestartAmbientSounds();
  EXPECT_EQ(g.shell.CellSounds[1].Handle, -1);
  fake.audio.Clear();
  ClearAmbientSounds(0);
  // Only loaded handles are freed.
  EXPECT_EQ(fake.audio.Lines(), (std::vector<std::string>{"StopAllSounds(0)", "FreeSound(drip.wav)",
                                                          "FreeSound(wind.wav)", "FreeSound(howl.wav)"}));
}

TEST_F(LevelSoundSourcesTest, StopKeepsThemLoadedCellSoundsFirst) {
  RestartAmbientSounds();
  fake.audio.Clear();
  StopAmbientSounds();
  EXPECT_EQ(fake.audio.Lines(), (std::vector<std::string>{"StopSound(drip.wav)", "StopSound(bats.wav)",
                                                          "StopSound(wind.wav)", "StopSound(howl.wav)"}));
  // Clearing the fake's record does not unload its sounds, so the four loaded by the restart still
  // count.
  EXPECT_EQ(fake.audio.LiveSounds().size(), 4u);
}

TEST_F(LevelSoundSourcesTest, ClearKeepingTheLevelListFreesOnlyTheCellSounds) {
  RestartAmbientSounds();
  // An argument of -1 keeps the level-wide list with its handles; 0 empties both lists.
  ClearAmbientSounds(-1);
  EXPECT_EQ(fake.audio.LiveSounds(), (std::vector<std::string>{"wind.wav", "howl.wav"}));
  EXPECT_EQ(g.shell.CellSoundsUpper, -1);
  EXPECT_TRUE(g.shell.CellSounds.empty());
  EXPECT_EQ(g.shell.AmbientSoundsUpper, 1);
  ClearAmbientSounds(0);
  EXPECT_TRUE(fake.audio.LiveSounds().empty());
  EXPECT_EQ(g.shell.AmbientSoundsUpper, -1);
  EXPECT_TRUE(g.shell.AmbientSounds.empty());
}

}  // namespace
