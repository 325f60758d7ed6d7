// Level sounds: the mix of cell sounds by distance and facing, and the occasional ambient sounds.
#include "engine/level_sounds.h"
#include "core/upper_list.h"
#include "engine_fixture.h"
#include "world/level_kinds.h"

namespace {

// Checks what the level's sounds send to the audio device, with the party at column 10, row 10,
// facing north and sound switched on. The tests fill the two sound lists of the shared state by
// hand, with ready-made handles, so nothing has to be loaded first. They then call the mixing,
// position or ambient routine and read back the calls that the fake device recorded. Random
// numbers come from a scripted queue, which has to match the draws in number and order.
class LevelSoundsTest : public EngineTest {
 protected:
  LevelSoundsTest() {
    g.shell.SoundOn = -1;
    g.shell.Volume = 0.8f;
    PlaceParty(Cell(10, 10), kNorth);
  }

  void AddCellSound(int16_t cell, int16_t handle, int16_t mode = kSoundLoops) {
    g.shell.CellSounds.push_back({"drip.wav", mode, cell, handle});
    // The upper value is the index of the last entry, so it must be brought back into step after
    // the push.
    ResizeUpperList(g.shell.CellSounds, g.shell.CellSoundsUpper, g.shell.CellSounds.size());
  }
  void AddAmbient(int16_t handle, int16_t mode) {
    g.shell.AmbientSounds.push_back({"wind.wav", mode, 0, handle});
    ResizeUpperList(g.shell.AmbientSounds, g.shell.AmbientSoundsUpper, g.shell.AmbientSounds.size());
  }
};

TEST_F(LevelSoundsTest, VolumeFallsWithDistanceAndPanFollowsTheFacing) {
  struct Case {
    int column, row;
    int16_t facing;
    float volume, pan;
  };
  // Volume drops by 0.1 a cell, and pan grows by 0.1 for each cell to the party's right. Three
  // cells east give 0.7 and 0.3 facing north, but pan 0 facing east, where the sound is straight
  // ahead. At 12 cells both values stop at their limits, 0 and 1.
  const Case cases[] = {
      {10, 10, kNorth, 1.0f, 0.0f}, {13, 10, kNorth, 0.7f, 0.3f}, {13, 10, kSouth, 0.7f, -0.3f},
      {13, 10, kEast, 0.7f, 0.0f},  {10, 13, kEast, 0.7f, 0.3f},  {10, 13, kWest, 0.7f, -0.3f},
      {18, 4, kNorth, 0.0f, 0.8f},  {22, 10, kNorth, 0.0f, 1.0f}, {0, 10, kNorth, 0.0f, -1.0f},
  };
  for (const Case& c : cases) {
    SetPartyFacing(c.facing);
    const SoundMix mix = CellSoundMix(Cell(c.column, c.row));
    EXPECT_NEAR(mix.Volume, c.volume, 1e-6) << c.column << "," << c.row << " facing " << c.facing;
    EXPECT_NEAR(mix.Pan, c.pan, 1e-6) << c.column << "," << c.row << " facing " << c.facing;
  }
}

TEST_F(LevelSoundsTest, AfterAMoveEveryCellSoundGetsItsPanThenItsVolume) {
  AddCellSound(Cell(13, 10), 4);
  AddCellSound(Cell(10, 10), 5);
  UpdateSoundPositions(0);
  const std::vector<RecordedCall> calls = fake.audio.Calls("SetSoundParam");
  ASSERT_EQ(calls.size(), 4u);
  // Argument 1 is the parameter, 2 for pan and 1 for volume, and argument 2 is its value. Two
  // calls belong to one sound, so calls[3] is the volume of the sound in the party's own cell.
  EXPECT_EQ(calls[0].Int(1), 2);
  EXPECT_NEAR(calls[0].Real(2), 0.3f, 1e-6);
  EXPECT_EQ(calls[1].Int(1), 1);
  EXPECT_NEAR(calls[1].Real(2), 0.7f, 1e-6);
  EXPECT_EQ(calls[3].Real(2), 1.0f);
}

TEST_F(LevelSoundsTest, WithSoundOffNothingReachesTheDeviceAndNothingIsDrawn) {
  g.shell.SoundOn = 0;
  AddCellSound(Cell(13, 10), 4, kSoundFrequent);
  AddAmbient(6, kSoundFrequent);
  UpdateSoundPositions(0);
  PlayAmbientSounds();  // the scripted source would fail the test on a draw
  EXPECT_TRUE(fake.audio.Calls().empty());
}

TEST_F(LevelSoundsTest, AnOccasionalAmbientSoundPlaysWithARandomVolumePanAndPitch) {
  AddAmbient(6, kSoundFrequent);
  // The two chance draws, then volume, pan and pitch.
  fake.random.Push({0.5f, 0.009f, 0.5f, 0.25f, 0.5f});
  // The first draw, 0.5, does not count for this mode; the second, 0.009, is below 0.01 and lets
  // the sound play.
  PlayAmbientSounds();
  EXPECT_EQ(fake.audio.Lines(), (std::vector<std::string>{
                                    "SetSoundParam(handle(6), 1, 0.6)",
                                    "SetSoundParam(handle(6), 2, -0.5)",
                                    "SetSoundParam(handle(6), 3, 1)",
                                    "StartSound(handle(6), 0, -1)",
                                }));
}

TEST_F(LevelSoundsTest, EachSoundDrawsTwoChancesWhateverItsModeAndOnlyItsModesChanceCounts) {
  AddCellSound(Cell(13, 10), 4, kSoundLoops);  // never plays here
  AddAmbient(6, kSoundRare);                   // r1 < 0.005
  AddAmbient(7, kSoundFrequent);               // r2 < 0.01
  AddAmbient(8, kSoundLoops);
  fake.random.Push({0.0f, 0.0f});        // the cell sound
  fake.random.Push({0.004f, 0.9f});      // the rare one plays ...
  fake.random.Push({0.0f, 0.0f, 0.0f});  // ... with its volume, pan and pitch
  fake.random.Push({0.9f, 0.01f});       // the frequent one misses by a hair
  fake.random.Push({0.0f, 0.0f});        // the looping one
  PlayAmbientSounds();
  // The queue held 2 + 5 + 2 + 2 = 11 numbers, so the silent sounds must have used up their two as
  // well.
  EXPECT_EQ(fake.random.Remaining(), 0u);
  ASSERT_EQ(fake.audio.Calls("StartSound").size(), 1u);
  EXPECT_EQ(fake.audio.Calls("StartSound")[0].Line(), "StartSound(handle(6), 0, -1)");
}

}  // namespace
