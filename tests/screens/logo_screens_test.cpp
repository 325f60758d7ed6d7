// The logo screens' timing, fade and order, the intro between them, and the main menu's fade-in.
#include <algorithm>
#include <string>
#include <vector>

#include "screens/logo_screens.h"
#include "screens_fixture.h"
#include "world/game_modes.h"

namespace {

// Runs the start-up screens frame by frame on a fake clock: the first logo, then the intro or the
// second logo, then the main menu fading in. GameMode says which screen is on, and the screens
// change it themselves when they end. They share IntroFade, which each counts up in steps of 5 and
// hands on as 0, and the logos share IntroSkip, which starts a fade early. The intro timer has to
// be restarted before the first frame, as a logo's three seconds are counted from it.
class LogoScreensTest : public ScreensTest {
 protected:
  // Intro=False makes the second logo follow the first, which the plain logo tests rely on. The
  // dialogue file is there for the cases that turn the intro on. The first logo's picture must be
  // loaded here, because ShowLogo draws what SceneImage already holds.
  LogoScreensTest() {
    app.WriteText("data\\velmorath.ini", "[General]\nIntro=False\n");
    app.WriteText("data\\fablemill\\introdata.dlg",
                  "[1]\r\ndprint Long ago.\r\ndshowbutton 1 0\r\n[end]\r\n");
    g.data.SceneImage = fake.graphics.LoadImage(app.Path() + "\\data\\obr\\scenes\\logo.plx", 0);
    g.shell.GameMode = kModeLogo;
    RestartIntroTimer();
    // Forgets the calls made by this setup; the Esc test expects the list of calls to be
    // completely empty.
    fake.graphics.Clear();
  }

  // One frame of the screen now shown, as the frame loop runs it, with the clock 15 ms on.
  void Frame() {
    fake.clock.Advance(15);
    if (g.shell.GameMode == kModeLogo) ShowLogo(0);
    if (g.shell.GameMode == kModeSecondLogo) ShowSecondLogo(0);
  }

  // Frames until the mode changes (at most 1000); how many it took.
  int FramesUntilModeChanges() {
    const int16_t mode = g.shell.GameMode;
    int frames = 0;
    // The limit turns a screen that never ends into a wrong count instead of a hang. The frame
    // that changes the mode is included in the count.
    while (g.shell.GameMode == mode && frames < 1000) {
      Frame();
      ++frames;
    }
    return frames;
  }

  std::vector<std::string> LogoDraws() { return fake.graphics.Lines("DrawImage"); }

  bool Loaded(const std::string& name) {
    const std::vector<std::string> live = fake.graphics.LiveImages();
    return std::find(live.begin(), live.end(), name) != live.end();
  }
};

TEST_F(LogoScreensTest, FirstLogoShowsThreeSecondsThenFadesInFiftyFramesToTheSecond) {
  // Full strength for 3000 ms (200 frames of 15 ms), the fade starting on the first frame past it.
  for (int frame = 0; frame < 200; ++frame) Frame();
  EXPECT_EQ(g.screens.IntroFade, 0);
  EXPECT_EQ(fake.graphics.Lines("DrawImage").back(), "DrawImage(logo.plx, 102, 32, 1, 1, #FFFFFFFF)");
  fake.graphics.Clear();
  Frame();
  EXPECT_EQ(g.screens.IntroFade, 5);
  // One step of 5 takes the alpha from 255 to 250, which is FA.
  EXPECT_EQ(LogoDraws(), std::vector<std::string>{"DrawImage(logo.plx, 102, 32, 1, 1, #FAFFFFFF)"});

  // With the frame above this makes 50 steps of 5, so the first logo ends when the fade reaches
  // 250.
  EXPECT_EQ(FramesUntilModeChanges(), 49);
  EXPECT_EQ(g.shell.GameMode, kModeSecondLogo);
  EXPECT_EQ(g.screens.IntroFade, 0);
  // Both logos use the same SceneImage field: the second picture replaces the first there, and the
  // first has to be freed on the way.
  EXPECT_EQ(fake.graphics.ImageName(g.data.SceneImage), "logo2.plx");
  EXPECT_FALSE(Loaded("logo.plx")) << "the first logo is freed";
  EXPECT_TRUE(Loaded("logo2.plx"));
}

TEST_F(LogoScreensTest, NothingIsDrawnOnTheFrameThatEndsALogo) {
  g.screens.IntroSkip = -1;
  // The next step makes 250, the end value. The mode must change on that same call, without a last
  // faint picture.
  g.screens.IntroFade = 245;
  fake.graphics.Clear();
  ShowLogo(0);
  EXPECT_EQ(g.shell.GameMode, kModeSecondLogo);
  EXPECT_TRUE(LogoDraws().empty());
}

TEST_F(LogoScreensTest, SecondLogoEndsOneFrameLaterAndLeadsToTheMenuFadeIn) {
  // Fades the first logo at once instead of waiting its three seconds.
  g.screens.IntroSkip = -1;
  FramesUntilModeChanges();
  fake.graphics.Clear();
  ASSERT_EQ(g.shell.GameMode, kModeSecondLogo);
  EXPECT_EQ(g.screens.IntroSkip, 0) << "the second logo is shown whole unless Esc is pressed again";
  // 200 frames of 15 ms are exactly 3000 ms, and the fade waits until that is exceeded, so it is
  // still 0 here.
  for (int frame = 0; frame < 200; ++frame) Frame();
  EXPECT_EQ(g.screens.IntroFade, 0);
  EXPECT_EQ(FramesUntilModeChanges(), 51);
  EXPECT_EQ(g.shell.GameMode, kModeMainMenuFadeIn);
  // No picture follows the second logo, so the field is left at -1 rather than holding a freed
  // handle.
  EXPECT_EQ(g.data.SceneImage, -1);
  EXPECT_FALSE(Loaded("logo2.plx"));
  EXPECT_EQ(g.screens.IntroFade, 0);
}

TEST_F(LogoScreensTest, EscOnlyMarksTheSkipAndTheNextFrameStartsTheFade) {
  // 400 ms is far short of the three seconds, so only the skip can explain a fade on the next
  // frame.
  fake.clock.Advance(400);
  // The argument tells the two callers apart: -1 is the key press, which just sets IntroSkip, and
  // 0 is the frame, which steps and draws.
  ShowLogo(-1);
  EXPECT_EQ(g.screens.IntroSkip, -1);
  EXPECT_EQ(g.screens.IntroFade, 0) << "the key handler takes no step";
  EXPECT_TRUE(fake.graphics.Calls().empty()) << "and draws and loads nothing";
  Frame();
  EXPECT_EQ(g.screens.IntroFade, 5);
  // Esc starts the fade; it does not cut it short.
  EXPECT_EQ(FramesUntilModeChanges(), 49);

  fake.clock.Advance(100);
  ShowSecondLogo(-1);
  EXPECT_EQ(g.screens.IntroSkip, -1);
  EXPECT_EQ(g.screens.IntroFade, 0);
  EXPECT_EQ(FramesUntilModeChanges(), 51);
}

// One start-up choice: the text of the ini file, whether the menu asked for a replay (-1) or not
// (0), and the mode expected after the first logo. The name becomes part of the test's name, so it
// has to be letters and digits without spaces.
struct IntroCase {
  const char* name;
  const char* ini;
  int16_t replayRequested;
  int16_t modeAfterFirstLogo;
};

class IntroChoiceTest : public LogoScreensTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(IntroChoiceTest, FirstLogoGoesToTheIntroWhenTheSettingOrTheMenuAsks) {
  const IntroCase& c = GetParam();
  // Replaces the ini written by the base fixture. This must come before the frames run, because
  // the choice is made when the first logo ends.
  app.WriteText("data\\velmorath.ini", c.ini);
  g.screens.IntroReplayRequested = c.replayRequested;
  g.screens.IntroSkip = -1;
  FramesUntilModeChanges();
  EXPECT_EQ(g.shell.GameMode, c.modeAfterFirstLogo);
  // Going to the intro also opens the dialogue box; going to the second logo leaves it shut.
  EXPECT_EQ(g.covers.DialogueBoxShown, c.modeAfterFirstLogo == kModeIntroDialogue ? -1 : 0);
}

// Just one of the cases skips the intro: a clear False with no replay asked. A replay request wins
// over False, and a word that is neither True nor False counts as the default, which is on.
INSTANTIATE_TEST_SUITE_P(
    Settings, IntroChoiceTest,
    ::testing::Values(IntroCase{"IntroOff", "[General]\nIntro=False\n", 0, kModeSecondLogo},
                      IntroCase{"IntroOffButReplayAsked", "[General]\nIntro=False\n", -1, kModeIntroDialogue},
                      IntroCase{"IntroOn", "[General]\nIntro=True\n", 0, kModeIntroDialogue},
                      IntroCase{"NoSetting", "", 0, kModeIntroDialogue},
                      IntroCase{"MalformedCountsAsTheDefault", "[General]\nIntro=perhaps\n", 0,
                                kModeIntroDialogue}),
    [](const auto& info) { return std::string(info.param.name); });

class MainMenuFadeInTest : public ScreensTest {
 protected:
  // Music is on and the track's file exists, so silence during the fade comes from the fade and
  // not from a missing track.
  MainMenuFadeInTest() {
    g.shell.MusicOn = -1;
    app.WriteText("data\\music\\mainmenu.mp3", "track");
    g.shell.GameMode = kModeMainMenuFadeIn;
  }
};

TEST_F(MainMenuFadeInTest, FrameTurnsFromBlackToBlueAndTheMenuFromClear) {
  g.screens.IntroFade = 15;
  fake.clock.SetTick(1'000'000'001);  // odd: no step
  FadeInMainMenu();
  // 7.5 rounds to 8 (halves to even).
  EXPECT_EQ(Draws(), (std::vector<std::string>{"DrawImage(maingui.plx, 0, 0, 1, 1, #FF08080F)",
                                               "DrawImage(gui-mainmenu.plx, 102, 32, 1, 1, #0FFFFFFF)"}));
  EXPECT_EQ(g.screens.IntroFade, 15);
  // The clock has not moved since the odd tick, so this call draws with exactly 5 and takes no
  // step either.
  g.screens.IntroFade = 5;
  FadeInMainMenu();
  EXPECT_EQ(Draws().front(), "DrawImage(maingui.plx, 0, 0, 1, 1, #FF020205)") << "2.5 rounds to 2";
}

TEST_F(MainMenuFadeInTest, FadeStepsOnEvenTicksOnlyAndTheMusicWaitsForItsEnd) {
  int frames = 0;
  while (g.shell.GameMode == kModeMainMenuFadeIn && frames < 1000) {
    fake.clock.Advance(1);
    FadeInMainMenu();
    ++frames;
    // The mode is read again because the last frame both ends the fade and starts the track; the
    // silence is required of the frames before it.
    if (g.shell.GameMode == kModeMainMenuFadeIn) {
      EXPECT_TRUE(fake.music.Calls("StartTrack").empty());
    }
  }
  // The clock starts even and each frame moves it 1 ms: 50 steps on the even ticks of frames 2 to
  // 100, then one frame that draws it whole and ends.
  EXPECT_EQ(frames, 101);
  EXPECT_EQ(g.shell.GameMode, kModeMainMenu);
  EXPECT_EQ(g.screens.IntroFade, 0);
  ASSERT_EQ(fake.music.Calls("StartTrack").size(), 1u);
  EXPECT_EQ(fake.music.Calls("StartTrack")[0].file, "mainmenu.mp3");
}

}  // namespace
