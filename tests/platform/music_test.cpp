// The streamed music player, measured on a loopback output that mixes on demand.
#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/audio_fixtures.h"
#include "platform/backends/openal_audio.h"
#include "platform/backends/sndfile_music.h"

namespace {

// MP3 frequency tests rely on ToneFrequency with a tolerance of 5 Hz, so the two tones, 440 and
// 660 Hz, cannot be mistaken for each other.
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
// What the game's frame loop does between two calls of UpdateStream.
constexpr int kFrameSamples = kMixRate * 15 / 1000;

// The player is never handed the output: the tests hear it in what output renders, so it has to
// join the session that is already open when StartTrack runs. Members are destroyed in reverse
// order, so music goes before output and the folder with its tracks goes last.
class MusicPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteTone(folder / "tone.mp3", kMp3, 440.0, 0.5, {0.5f, 0.5f}));
    ASSERT_TRUE(WriteTone(folder / "high.mp3", kMp3, 660.0, 0.5, {0.5f, 0.5f}));
    ASSERT_NE(output, nullptr);
  }

  std::string Path(const std::string& name) const { return (folder / name).string(); }

  // Mixes the given time as the game would, one frame after another.
  std::vector<float> Play(double seconds) {
    std::vector<float> mix, frame;
    for (int done = 0; done < seconds * kMixRate; done += kFrameSamples) {
      EXPECT_TRUE(output->Render(frame, kFrameSamples));
      mix.insert(mix.end(), frame.begin(), frame.end());
      music.UpdateStream();
    }
    return mix;
  }

  ScratchFolder folder;
  std::shared_ptr<OpenAlSession> output = OpenAlSession::OpenLoopback(kMixRate);
  SndfileMusicPlayer music;
};

// Samples are interleaved in pairs, so the cast to whole sample frames comes before the doubling;
// otherwise a slice could begin on the right channel. There is no bounds check: the mix must reach
// fromSecond + seconds.
std::vector<float> Slice(const std::vector<float>& mix, double fromSecond, double seconds) {
  const auto first = mix.begin() + static_cast<long>(fromSecond * kMixRate) * 2;
  return {first, first + static_cast<long>(seconds * kMixRate) * 2};
}

TEST_F(MusicPlayerTest, TrackPlaysOnLoopingWithoutGaps) {
  ASSERT_TRUE(music.StartTrack(Path("tone.mp3"), 1.0f, -1));
  const std::vector<float> mix = Play(3.0);  // six times the track, three times the queue
  // The reference level is taken from 0.1 to 0.4 s, inside the first pass of the half-second
  // track, so no loop seam can lower it.
  const double level = Rms(Slice(mix, 0.1, 0.3)).left;
  ASSERT_GT(level, 0.1);
  for (double at = 0.0; at < 2.9; at += 0.1) {
    SCOPED_TRACE(at);
    // RMS follows the square root of the sounding share, so a window at the reference level fails
    // once about 36 of its 100 ms are silent (0.8 squared is 0.64).
    EXPECT_GT(Rms(Slice(mix, at, 0.1)).left, level * 0.8);
  }
  EXPECT_NEAR(ToneFrequency(Slice(mix, 2.5, 0.5), 1), 440.0, 5.0);
}

TEST_F(MusicPlayerTest, SetTrackVolumeChangesTheLevel) {
  ASSERT_TRUE(music.StartTrack(Path("tone.mp3"), 0.5f, -1));
  const double half = Rms(Slice(Play(0.5), 0.1, 0.4)).left;
  ASSERT_TRUE(music.SetTrackVolume(1.0f));
  // This mix is thrown away so that the change of volume is over before the level is measured.
  Play(0.05);
  const double full = Rms(Play(0.4)).left;
  ASSERT_TRUE(music.SetTrackVolume(0.1f));
  Play(0.05);
  const double tenth = Rms(Play(0.4)).left;
  EXPECT_NEAR(half / full, 0.5, 0.03);
  EXPECT_NEAR(tenth / full, 0.1, 0.01);
}

TEST_F(MusicPlayerTest, StopTrackSilencesAndAnotherTrackReplacesTheFirst) {
  ASSERT_TRUE(music.StartTrack(Path("tone.mp3"), 1.0f, -1));
  Play(0.2);
  // The second track starts without a StopTrack between, so the start itself must end the first.
  ASSERT_TRUE(music.StartTrack(Path("high.mp3"), 1.0f, -1));
  EXPECT_NEAR(ToneFrequency(Play(1.5), 0), 660.0, 5.0);

  ASSERT_TRUE(music.StopTrack());
  Play(0.02);
  EXPECT_LT(Rms(Play(0.5)).left, 1e-4);
  EXPECT_FALSE(music.UpdateStream());
  EXPECT_FALSE(music.SetTrackVolume(1.0f));
  EXPECT_TRUE(music.StopTrack()) << "stopping with nothing playing is harmless";
}

TEST_F(MusicPlayerTest, TracksThatCannotBePlayedAreRefused) {
  ASSERT_TRUE(WriteBytes(folder / "garbage.mp3", std::string(5000, '\x55')));
  ASSERT_TRUE(WriteBytes(folder / "empty.mp3", ""));
  ASSERT_TRUE(WriteTone(folder / "silence.mp3", kMp3, 440.0, 0.0, {0.5f, 0.5f}));
  ASSERT_TRUE(WriteTone(folder / "six.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 440.0, 0.5,
                        {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}));
  // The empty name makes Path give the folder itself, which must be refused like an unreadable
  // track.
  for (const char* name : {"missing.mp3", "garbage.mp3", "empty.mp3", "silence.mp3", "six.wav", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(music.StartTrack(Path(name), 1.0f, -1));
    EXPECT_FALSE(music.UpdateStream());
    EXPECT_FALSE(music.SetTrackVolume(0.5f));
  }
  EXPECT_LT(Rms(Play(0.2)).left, 1e-4);
}

// The effects' master volume is their listener's gain; the music has a listener of its own.
TEST(MusicPlayer, PlaysOnTheEffectsDeviceUntouchedByTheirMasterVolume) {
  ScratchFolder folder;
  ASSERT_TRUE(WriteTone(folder / "tone.mp3", kMp3, 440.0, 0.5, {0.5f, 0.5f}));
  OpenAlAudioDevice effects;
  ASSERT_TRUE(effects.OpenLoopback(kMixRate));
  SndfileMusicPlayer music;
  ASSERT_TRUE(music.StartTrack((folder / "tone.mp3").string(), 1.0f, -1));
  std::vector<float> mix;
  ASSERT_TRUE(effects.RenderLoopback(mix, kMixRate / 5));
  const double before = Rms(mix, kMixRate / 10).left;
  ASSERT_GT(before, 0.1);
  // If this gain reached the music, the ratio below would be near 0.2 instead of 1.
  ASSERT_TRUE(effects.SetMasterVolume(0.2f));
  ASSERT_TRUE(effects.RenderLoopback(mix, kMixRate / 5));
  EXPECT_NEAR(Rms(mix, kMixRate / 10).left / before, 1.0, 0.02);

  // Closing the effects leaves the music's device open under it.
  ASSERT_TRUE(effects.CloseAudio());
  EXPECT_TRUE(music.UpdateStream());
  EXPECT_TRUE(music.SetTrackVolume(0.5f));
}

TEST(MusicPlayer, OpensTheDefaultDeviceWhenSoundEffectsAreOff) {
  ScratchFolder folder;
  ASSERT_TRUE(WriteTone(folder / "tone.mp3", kMp3, 440.0, 0.5, {0.5f, 0.5f}));
  // With a session already open the player could join it, and the check for a newly opened one
  // would prove nothing.
  ASSERT_EQ(OpenAlSession::Latest(), nullptr) << "a device is still open from elsewhere";
  SndfileMusicPlayer music;
  ASSERT_TRUE(music.StartTrack((folder / "tone.mp3").string(), 1.0f, -1));
  EXPECT_NE(OpenAlSession::Latest(), nullptr);
  EXPECT_TRUE(music.UpdateStream());
  EXPECT_TRUE(music.StopTrack());
}

}  // namespace
