// Music: starting at once or by cross-fade, the fades' frame counts in single precision, stopping,
// and the track that is fading out being asked for again.
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "support/world_fixture.h"
#include "world/music.h"

namespace {

// Drives PlayMusic, StopMusic and UpdateMusicFade against a recording music player and checks both
// the calls it got and the state in g.shell. A request with 0 acts at once and one with -1 fades.
// MusicFadeState is 0 at rest, 1 while fading in and 2 while fading out, and each UpdateMusicFade
// call is one frame. A cross-fade keeps the new track in NextMusic until the old one is silent,
// then starts it. The fixture writes three small files, because a request for a missing file is
// ignored.
class MusicTest : public WorldTest {
 protected:
  MusicTest() {
    g.shell.MusicOn = -1;
    g.shell.MusVolume = 1.0f;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
      app.WriteText(std::string("data\\music\\") + name, "mp3");
  }

  std::string Track(const std::string& name) const { return app.Path() + "\\data\\music\\" + name; }
  // Frames until the fade running now has ended (a fade-out may hand over to a fade-in).
  static int FramesOfFade() {
    // Counts until the state differs from the one at entry, including the frame that changes it,
    // so a hand-over from 2 to 1 ends the count. The limit of 500 turns a fade that never ends
    // into a wrong number instead of a hang. Called with no fade running, it would also count to
    // 500.
    const uint8_t fade = g.shell.MusicFadeState;
    int frames = 0;
    while (g.shell.MusicFadeState == fade && frames < 500) {
      UpdateMusicFade();
      ++frames;
    }
    return frames;
  }
  std::vector<std::string> StartedFiles() const {
    std::vector<std::string> files;
    for (const RecordedCall& c : fake.music.Calls("StartTrack")) files.push_back(c.file);
    return files;
  }
};

TEST_F(MusicTest, StartsAtOnceAtTheMusicVolume) {
  g.shell.MusVolume = 0.6f;
  PlayMusic(Track("a.mp3"), 0);
  // Comparing the whole list also shows that no stop or volume call came with the start.
  EXPECT_EQ(fake.music.Lines(), std::vector<std::string>{"StartTrack(\"" + Track("a.mp3") + "\", 0.6, -1)"});
  EXPECT_EQ(g.shell.CurrentMusic, Track("a.mp3"));
  EXPECT_EQ(g.shell.MusicFadeState, 0);
}

// The volume, then the frames of the fade-out and of the fade-in.
class CrossFadeTest : public MusicTest, public ::testing::WithParamInterface<std::tuple<float, int, int>> {};

TEST_P(CrossFadeTest, FrameCounts) {
  const auto [volume, fadeOut, fadeIn] = GetParam();
  g.shell.MusVolume = volume;
  PlayMusic(Track("a.mp3"), 0);
  PlayMusic(Track("b.mp3"), -1);
  EXPECT_EQ(g.shell.MusicFadeState, 2);
  EXPECT_EQ(FramesOfFade(), fadeOut);
  // In the frame the level reached 0, A stopped and B started silent, fading in.
  EXPECT_EQ(StartedFiles(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
  EXPECT_EQ(fake.music.Calls("StartTrack")[1].Real(1), 0.0f);
  EXPECT_EQ(fake.music.Lines("StopTrack").size(), 1u);
  EXPECT_EQ(g.shell.CurrentMusic, Track("b.mp3"));
  EXPECT_EQ(g.shell.MusicFadeState, 1);
  EXPECT_EQ(g.shell.NextMusic, "");
  EXPECT_EQ(FramesOfFade(), fadeIn);
  // Exact equality: the fade-in must end on the set volume itself, not a rounding error beside it.
  EXPECT_EQ(g.shell.MusicFadeLevel, volume);
  EXPECT_EQ(fake.music.Calls("SetTrackVolume").back().Real(0), volume);
}

// Half the volume takes about half the frames, so the level moves by a fixed step per frame and
// the length of a fade depends on the volume.
INSTANTIATE_TEST_SUITE_P(Volumes, CrossFadeTest,
                         ::testing::Values(std::tuple<float, int, int>{1.0f, 101, 13},
                                           std::tuple<float, int, int>{0.5f, 51, 7}));

TEST_F(MusicTest, SameTrackInOtherLetterCaseOrAMissingFileChangesNothing) {
  PlayMusic(Track("a.mp3"), 0);
  // Drops the first start, so that only calls made by the two ignored requests would be seen.
  fake.music.Clear();
  PlayMusic(app.Path() + "\\DATA\\Music\\A.MP3", -1);
  PlayMusic(Track("missing.mp3"), -1);
  EXPECT_TRUE(fake.music.Calls().empty());
  EXPECT_EQ(g.shell.MusicFadeState, 0);
  EXPECT_EQ(g.shell.CurrentMusic, Track("a.mp3"));
}

TEST_F(MusicTest, NewRequestDuringAFadeOutReplacesTheNextTrackAndRestartsTheFade) {
  PlayMusic(Track("a.mp3"), 0);
  PlayMusic(Track("b.mp3"), -1);
  for (int i = 0; i < 40; ++i) UpdateMusicFade();
  PlayMusic(Track("c.mp3"), -1);
  EXPECT_EQ(g.shell.NextMusic, Track("c.mp3"));
  EXPECT_EQ(g.shell.MusicFadeLevel, 1.0f);
  // The full 101 frames again, not the 61 left after the first 40: the level went back to 1 with
  // the new request. B is never started.
  EXPECT_EQ(FramesOfFade(), 101);
  EXPECT_EQ(StartedFiles(), (std::vector<std::string>{"a.mp3", "c.mp3"}));
}

TEST_F(MusicTest, FadingTrackAskedForAgainFadesBackIn) {
  PlayMusic(Track("a.mp3"), 0);
  PlayMusic(Track("b.mp3"), -1);
  for (int i = 0; i < 30; ++i) UpdateMusicFade();
  const float level = g.shell.MusicFadeLevel;
  PlayMusic(Track("a.mp3"), -1);
  EXPECT_EQ(g.shell.MusicFadeState, 1);
  EXPECT_EQ(g.shell.NextMusic, "");
  UpdateMusicFade();
  // The level climbs from where the fade-out had brought it, without a jump to silence or to full.
  EXPECT_GT(g.shell.MusicFadeLevel, level);
  FramesOfFade();
  EXPECT_EQ(StartedFiles(), std::vector<std::string>{"a.mp3"});
  EXPECT_TRUE(fake.music.Lines("StopTrack").empty());

  // Without a fade it is back at full volume at once.
  PlayMusic(Track("b.mp3"), -1);
  // One frame lowers the volume, so that the return to 1.0 below is a real change.
  UpdateMusicFade();
  PlayMusic(Track("a.mp3"), 0);
  EXPECT_EQ(g.shell.MusicFadeState, 0);
  EXPECT_EQ(fake.music.Calls("SetTrackVolume").back().Real(0), 1.0f);
}

TEST_F(MusicTest, EmptyTrackFadesOutToSilence) {
  PlayMusic(Track("a.mp3"), 0);
  PlayMusic(Track("b.mp3"), -1);
  PlayMusic("", 0);
  EXPECT_EQ(g.shell.MusicFadeState, 2);
  EXPECT_EQ(g.shell.NextMusic, "");
  // Though asked for with 0, silence comes through the fade already running. No frame has passed
  // yet, so its whole length is counted.
  EXPECT_EQ(FramesOfFade(), 101);
  EXPECT_EQ(StartedFiles(), std::vector<std::string>{"a.mp3"});
  EXPECT_EQ(g.shell.CurrentMusic, "");
}

TEST_F(MusicTest, FadeOutWithNothingPlayingStopsOnce) {
  StopMusic(-1);
  // The fade runs its full length even with no track to lower.
  EXPECT_EQ(FramesOfFade(), 101);
  EXPECT_EQ(fake.music.Lines("StopTrack").size(), 1u);
  EXPECT_TRUE(fake.music.Lines("StartTrack").empty());
}

TEST_F(MusicTest, FadeOutStartsFromFullVolumeEvenDuringAFadeIn) {
  PlayMusic(Track("a.mp3"), -1);
  EXPECT_EQ(fake.music.Calls("StartTrack")[0].Real(1), 0.0f);
  UpdateMusicFade();
  UpdateMusicFade();
  StopMusic(-1);
  // Two frames into the fade-in the level is still low, yet the fade-out begins at 1.0.
  EXPECT_EQ(g.shell.MusicFadeLevel, 1.0f);
  EXPECT_EQ(g.shell.CurrentMusic, Track("a.mp3"));  // until the fade ends
}

TEST_F(MusicTest, ImmediateChangeKeepsARunningFadeOnTheNewTrack) {
  PlayMusic(Track("a.mp3"), -1);
  UpdateMusicFade();
  PlayMusic(Track("b.mp3"), 0);
  EXPECT_EQ(fake.music.Lines("StopTrack").size(), 1u);
  EXPECT_EQ(fake.music.Calls("StartTrack")[1].Real(1), 1.0f);
  // B starts at full volume, but the fade-in begun for A is not cancelled.
  EXPECT_EQ(g.shell.MusicFadeState, 1);
  StopMusic(0);
  EXPECT_EQ(g.shell.CurrentMusic, "");
  EXPECT_EQ(fake.music.Lines("StopTrack").size(), 2u);
}

TEST_F(MusicTest, MusicOffReachesNoPlayer) {
  g.shell.MusicOn = 0;
  PlayMusic(Track("a.mp3"), 0);
  PlayMusic(Track("b.mp3"), -1);
  StopMusic(-1);
  StopMusic(0);
  // Set by hand to give UpdateMusicFade a fade to work on, which must also stay silent while music
  // is off.
  g.shell.MusicFadeState = 1;
  UpdateMusicFade();
  EXPECT_TRUE(fake.music.Calls().empty());
  EXPECT_EQ(g.shell.CurrentMusic, "");
}

}  // namespace
