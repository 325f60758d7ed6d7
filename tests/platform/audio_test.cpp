// The OpenAL sound-effect device, measured on a loopback output that mixes on demand.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <functional>
#include <set>

#include "platform/audio_fixtures.h"
#include "platform/backends/openal_audio.h"

namespace {

// Plays short generated tones through the device and judges it by the samples it mixes, so no
// loudspeaker or real time is involved. The fixture writes the files and opens the loopback; a
// test loads a sound, sets its parameters, starts it and renders frames, and the device's time
// moves on only by those frames. Loudness, left-right balance and frequency of the result show
// whether a call had its effect. The last test alone opens a real output.
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
// OpenAL ramps a new source in over its first mix; measurements start after it.
constexpr size_t kSettle = 1024;

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteTone(folder / "tone.wav", kWav, 440.0, 1.0, {0.5f}));
    ASSERT_TRUE(WriteTone(folder / "short.wav", kWav, 440.0, 0.1, {0.5f}));
    ASSERT_TRUE(WriteTone(folder / "left_only.wav", kWav, 440.0, 1.0, {0.5f, 0.0f}));
    ASSERT_TRUE(audio.OpenLoopback(kMixRate));
  }

  std::string Path(const std::string& name) const { return (folder / name).string(); }

  // Each call continues where the last one stopped, so rendering and dropping a mix is how a test
  // lets time pass.
  std::vector<float> Render(int frames) {
    std::vector<float> mix;
    EXPECT_TRUE(audio.RenderLoopback(mix, frames));
    return mix;
  }

  // Plays the file with the given parameters set and returns the first 0.2 s of the mix.
  std::vector<float> PlayWith(const std::string& name, std::vector<std::pair<SoundParam, float>> params) {
    // With all three flags 0 the sound neither starts by itself nor frees itself, so the start and
    // the free below must both succeed.
    const int16_t sound = audio.LoadSound(Path(name), 0, 0, 0);
    EXPECT_GE(sound, 0);
    for (const auto& [parameter, value] : params) EXPECT_TRUE(audio.SetSoundParam(sound, parameter, value));
    EXPECT_TRUE(audio.StartSound(sound, 0, -1));
    std::vector<float> mix = Render(kMixRate / 5);
    EXPECT_TRUE(audio.FreeSound(sound));
    return mix;
  }

  // Declared before the device and so destroyed after it: the files outlive the device that loaded
  // them.
  ScratchFolder folder;
  OpenAlAudioDevice audio;
};

// The limit leaves room for rounding in the mixer; the test tones lie far above it.
bool Silent(const std::vector<float>& mix) {
  const StereoLevel level = Rms(mix);
  return level.left < 1e-4 && level.right < 1e-4;
}

TEST_F(AudioDeviceTest, PanPlacesEveryEffectBetweenTheSpeakers) {
  struct Case {
    const char* file;
    float pan;
    double leftOverRightMin, leftOverRightMax;
  };
  // A stereo file is mixed down, so it follows the pan like a mono one.
  const Case cases[] = {
      {"tone.wav", -1.0f, 20.0, 1e9}, {"tone.wav", 1.0f, 0.0, 0.05},      {"tone.wav", 0.0f, 0.95, 1.05},
      {"tone.wav", -0.5f, 1.2, 20.0}, {"left_only.wav", 1.0f, 0.0, 0.05}, {"left_only.wav", 0.0f, 0.95, 1.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " pan " + std::to_string(c.pan));
    const StereoLevel level = Rms(PlayWith(c.file, {{kSoundParamPan, c.pan}}), kSettle);
    // Without this check a silent mix could pass the cases whose lowest ratio is 0.
    ASSERT_GT(level.left + level.right, 0.1);
    // With the pan hard left the right channel may be exactly 0. The floor keeps the ratio finite:
    // a tone of amplitude 0.5 has an RMS of about 0.354, which gives 3.5e8 and stays under the
    // limit of 1e9.
    const double ratio = level.left / std::max(level.right, 1e-9);
    EXPECT_GE(ratio, c.leftOverRightMin);
    EXPECT_LE(ratio, c.leftOverRightMax);
  }
}

TEST_F(AudioDeviceTest, PitchScalesThePlaybackRate) {
  for (float pitch : {0.5f, 1.0f, 2.0f, 1.1f}) {
    SCOPED_TRACE(pitch);
    // The start-up ramp changes the loudness but not the zero crossings, so no frames are skipped.
    // Even at pitch 2 the one-second file lasts 0.5 s, longer than the 0.2 s measured.
    const double frequency = ToneFrequency(PlayWith("tone.wav", {{kSoundParamPitch, pitch}}), 0);
    EXPECT_NEAR(frequency, 440.0 * pitch, 440.0 * pitch * 0.01);
  }
}

TEST_F(AudioDeviceTest, SoundVolumeAndMasterVolumeScaleTheAmplitude) {
  // Measured before the master volume changes. Later levels are divided by it, so the test does
  // not depend on the mixer's own gain.
  const double full = Rms(PlayWith("tone.wav", {}), kSettle).left;
  ASSERT_GT(full, 0.1);
  EXPECT_NEAR(Rms(PlayWith("tone.wav", {{kSoundParamVolume, 0.5f}}), kSettle).left / full, 0.5, 0.02);
  EXPECT_NEAR(Rms(PlayWith("tone.wav", {{kSoundParamVolume, 0.0f}}), kSettle).left / full, 0.0, 0.001);
  // The parameter the game always sets to 0 changes nothing.
  EXPECT_NEAR(Rms(PlayWith("tone.wav", {{kSoundParamExtra, 0.0f}}), kSettle).left / full, 1.0, 0.02);

  ASSERT_TRUE(audio.SetMasterVolume(0.5f));
  EXPECT_NEAR(Rms(PlayWith("tone.wav", {}), kSettle).left / full, 0.5, 0.02);
  // The master volume set above still holds, and the two multiply: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(Rms(PlayWith("tone.wav", {{kSoundParamVolume, 0.5f}}), kSettle).left / full, 0.25, 0.02);
}

// Two handles of one file are panned to opposite sides, so a single mix shows the looping sound on
// the left and the single play on the right.
TEST_F(AudioDeviceTest, LoopingSoundRepeatsUntilStoppedAndStaysLoaded) {
  const int16_t looping = audio.LoadSound(Path("short.wav"), 0, 0, 0);
  const int16_t once = audio.LoadSound(Path("short.wav"), 0, 0, 0);
  ASSERT_GE(looping, 0);
  ASSERT_GE(once, 0);
  ASSERT_NE(looping, once);
  ASSERT_TRUE(audio.SetSoundParam(looping, kSoundParamPan, -1.0f));
  ASSERT_TRUE(audio.SetSoundParam(once, kSoundParamPan, 1.0f));
  // The second argument chooses looping: -1 repeats, 0 plays once.
  ASSERT_TRUE(audio.StartSound(looping, -1, -1));
  ASSERT_TRUE(audio.StartSound(once, 0, -1));

  Render(kMixRate / 2);  // five times the sound's length
  const StereoLevel later = Rms(Render(kMixRate / 10));
  EXPECT_GT(later.left, 0.1) << "the looping sound stopped";
  EXPECT_LT(later.right, 1e-4) << "the single play went on";

  ASSERT_TRUE(audio.StopSound(looping));
  // A few frames are dropped so that the end of the stopped sound is not measured as part of the
  // silence.
  Render(256);
  EXPECT_TRUE(Silent(Render(kMixRate / 10)));

  // Stopped, not freed: it starts again, from the beginning.
  ASSERT_TRUE(audio.UpdateAudio());
  ASSERT_TRUE(audio.StartSound(looping, 0, -1));
  EXPECT_GT(Rms(Render(kMixRate / 20), kSettle).left, 0.1);
  // Together with the 0.05 s above this passes the end of the 0.1 s file, so the silence after it
  // shows that the earlier looping was not kept.
  Render(kMixRate / 5);
  EXPECT_TRUE(Silent(Render(kMixRate / 10)));
}

TEST_F(AudioDeviceTest, StopAllSoundsSilencesEverySound) {
  for (const char* name : {"tone.wav", "short.wav", "left_only.wav"}) {
    const int16_t sound = audio.LoadSound(Path(name), 0, 0, 0);
    // All of them loop, so none can fall silent just by reaching its end.
    ASSERT_TRUE(audio.StartSound(sound, -1, -1));
  }
  ASSERT_FALSE(Silent(Render(kMixRate / 10)));
  ASSERT_TRUE(audio.StopAllSounds(0));
  Render(256);
  EXPECT_TRUE(Silent(Render(kMixRate / 10)));
}

TEST_F(AudioDeviceTest, OneShotSoundsFreeTheirHandleOnceTheyHavePlayed) {
  struct Case {
    int16_t flag1, flag3;
    bool started, freedAfterPlaying;
  };
  const Case cases[] = {
      {-1, -1, true, true},  // the dialogue's scene sound: starts by itself
      {0, -1, false, true},  // an effect: freed once it has played
      {0, 0, false, false},  // a level source: kept until the game frees it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flag1 << ", 0, " << c.flag3);
    const int16_t sound = audio.LoadSound(Path("short.wav"), c.flag1, 0, c.flag3);
    ASSERT_GE(sound, 0);
    // An update before playing must not take a sound that has not started yet for one that has
    // finished.
    ASSERT_TRUE(audio.UpdateAudio());
    EXPECT_TRUE(audio.SetSoundParam(sound, kSoundParamVolume, 1.0f)) << "freed before it had played";
    EXPECT_EQ(Silent(Render(kMixRate / 20)), !c.started);
    if (!c.started) {
      ASSERT_TRUE(audio.StartSound(sound, 0, -1));
    }
    // 0.2 s is more than the whole file, so it has ended in each case, whenever it started.
    Render(kMixRate / 5);
    ASSERT_TRUE(audio.UpdateAudio());
    // Freeing tells whether the handle still existed: it fails if the update already freed the
    // sound, and otherwise releases the one that was kept.
    EXPECT_EQ(audio.FreeSound(sound), !c.freedAfterPlaying);
  }
}

TEST_F(AudioDeviceTest, AStoppedOneShotIsFreedToo) {
  const int16_t scene = audio.LoadSound(Path("tone.wav"), -1, -1, -1);
  ASSERT_GE(scene, 0);
  ASSERT_TRUE(audio.StopSound(scene));
  const int16_t next = audio.LoadSound(Path("short.wav"), 0, 0, 0);
  ASSERT_GE(next, 0);
  // No update ran in between, so stopping or the next load has to do the freeing. The failure also
  // shows that the new sound did not get the number just given up.
  EXPECT_FALSE(audio.FreeSound(scene));
}

TEST_F(AudioDeviceTest, HandlesStayWithin16BitsAndAreReused) {
  // Only 44 frames long, to keep the 33,000 loads below quick.
  ASSERT_TRUE(WriteTone(folder / "click.wav", kWav, 440.0, 0.001, {0.5f}));
  const int16_t kept = audio.LoadSound(Path("click.wav"), 0, 0, 0);
  ASSERT_GE(kept, 0);
  std::set<int16_t> seen;
  for (int i = 0; i < 33000; ++i) {  // past one full round of the 16-bit range
    const int16_t sound = audio.LoadSound(Path("click.wav"), 0, 0, 0);
    ASSERT_GE(sound, 0) << "load " << i;
    ASSERT_NE(sound, kept);
    seen.insert(sound);
    ASSERT_TRUE(audio.FreeSound(sound));
  }
  // 0 to 32767 are 32,768 numbers, and the kept sound holds one of them. So each of the others was
  // given out, and the remaining 233 loads used numbers again.
  EXPECT_EQ(seen.size(), 32767u);
  EXPECT_TRUE(audio.SetSoundParam(kept, kSoundParamVolume, 1.0f));
}

TEST_F(AudioDeviceTest, FilesThatCannotBeLoadedGiveNoHandle) {
  ASSERT_TRUE(WriteBytes(folder / "garbage.wav", std::string(2000, 'x')));
  ASSERT_TRUE(WriteBytes(folder / "empty.wav", ""));
  // A proper WAV file without a single frame, unlike the two before it, which are not WAV files at
  // all.
  ASSERT_TRUE(WriteTone(folder / "no_frames.wav", kWav, 440.0, 0.0, {0.5f}));
  for (const char* name : {"missing.wav", "garbage.wav", "empty.wav", "no_frames.wav"}) {
    EXPECT_EQ(audio.LoadSound(Path(name), 0, 0, -1), -1) << name;
  }
  // The path ends in a separator and names the folder itself.
  EXPECT_EQ(audio.LoadSound((folder / "").string(), 0, 0, 0), -1);
}

TEST_F(AudioDeviceTest, GamePathsAreMappedToTheFile) {
  ASSERT_TRUE(WriteTone(folder / "Gui_Inv.wav", kWav, 440.0, 0.1, {0.5f}));
  // The game's spelling differs from the file's in its case and in the backslash, which follows a
  // slash here.
  const std::string gamePath = (folder / "").string() + "\\GUI_INV.WAV";
  EXPECT_GE(audio.LoadSound(gamePath, 0, 0, 0), 0);
}

// Every call that names no loaded sound, or comes before the device is open or after it is closed,
// fails without harm.
TEST_F(AudioDeviceTest, CallsWithoutASoundOrDeviceFail) {
  const int16_t sound = audio.LoadSound(Path("tone.wav"), 0, 0, 0);
  ASSERT_GE(sound, 0);
  const std::vector<std::pair<const char*, std::function<bool(OpenAlAudioDevice&, int16_t)>>> calls = {
      {"SetSoundParam",
       [](OpenAlAudioDevice& a, int16_t s) { return a.SetSoundParam(s, kSoundParamVolume, 0.5f); }},
      {"StartSound", [](OpenAlAudioDevice& a, int16_t s) { return a.StartSound(s, 0, -1); }},
      {"StopSound", [](OpenAlAudioDevice& a, int16_t s) { return a.StopSound(s); }},
      {"FreeSound", [](OpenAlAudioDevice& a, int16_t s) { return a.FreeSound(s); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(call(audio, -1));
    // Only one sound is loaded, so the number after its handle belongs to none.
    EXPECT_FALSE(call(audio, static_cast<int16_t>(sound + 1)));
    EXPECT_FALSE(call(audio, 32767));
  }
  // The sound is loaded here, so the unknown parameter alone must cause the failure.
  EXPECT_FALSE(audio.SetSoundParam(sound, static_cast<SoundParam>(4), 1.0f));
  ASSERT_TRUE(audio.CloseAudio());

  OpenAlAudioDevice unopened;
  // A closed device and one never opened have to answer alike; the handle that was valid before
  // the close no longer helps.
  for (OpenAlAudioDevice* device : {&audio, &unopened}) {
    for (const auto& [name, call] : calls) EXPECT_FALSE(call(*device, sound)) << name;
    EXPECT_EQ(device->LoadSound(Path("tone.wav"), -1, -1, -1), -1);
    EXPECT_FALSE(device->SetMasterVolume(0.5f));
    EXPECT_FALSE(device->StopAllSounds(0));
    EXPECT_FALSE(device->UpdateAudio());
    EXPECT_FALSE(device->CloseAudio());
    std::vector<float> mix;
    EXPECT_FALSE(device->RenderLoopback(mix, 64));
  }
}

TEST(AudioDevice, ListsAndOpensTheOutputDevices) {
  OpenAlAudioDevice audio;
  std::vector<std::string> names;
  // Success is reported as -1, as the game's flags are, and the names come back through the
  // argument.
  ASSERT_EQ(audio.ListAudioDevices(names), -1);
  ASSERT_FALSE(names.empty());
  EXPECT_FALSE(audio.OpenAudio(-1, 0, 44100, 16));
  // Devices are numbered from 0, so the count is the first number past the end and the last device
  // is the count less one.
  EXPECT_FALSE(audio.OpenAudio(static_cast<int16_t>(names.size()), 0, 44100, 16));
  ASSERT_TRUE(audio.OpenAudio(static_cast<int16_t>(names.size() - 1), 0, 44100, 16));
  EXPECT_TRUE(audio.SetMasterVolume(0.8f));
  EXPECT_TRUE(audio.CloseAudio());
  EXPECT_FALSE(audio.CloseAudio());
}

}  // namespace
