// One frame of each screen mode and the tail every frame shares, by the device calls it makes; and
// the wait for the frame period.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "core/numeric.h"
#include "core/program_end.h"
#include "datafiles/screen_images.h"
#include "support/world_fixture.h"
#include "world/game_modes.h"

namespace {

class FrameLoopTest : public WorldTest {
 protected:
  FrameLoopTest() {
    BuildColourTable();
    LoadImages();
    g.shell.HoveredBarMember = -1;  // the pointer is off the party's bars: no member's line shows
    for (PartyMember& m : g.party.Party) m.Face = -1;   // an empty party: the panel draws nothing
    g.rules.HandItem = g.shell.GuiImages[kGuiCursor1];  // an empty hand, as start-up leaves it
    fake.graphics.Clear();
  }

  // The calls between BeginFrame and EndFrame.
  std::vector<std::string> Drawn() {
    RunFrame();
    std::vector<std::string> lines = fake.graphics.Lines();
    EXPECT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "BeginFrame()");
    EXPECT_EQ(lines[lines.size() - 2], "EndFrame()");
    EXPECT_EQ(lines.back(), "IsDisplayAlive()");
    std::vector<std::string> drawn(lines.begin() + 1, lines.end() - 2);
    // The game's own cursor (with the pause ring) ends every frame where it is seen; the tests
    // below are about what comes before it.
    const auto cursor = std::find_if(drawn.begin(), drawn.end(), [](const std::string& l) {
      return l == kCursorLine || l.rfind("DrawImageRotated(gui-cursor2", 0) == 0 ||
             (l.rfind("MakeColourArgb(", 0) == 0 && l.find(", 255, 209, 23)") != std::string::npos);
    });
    drawn.erase(cursor, drawn.end());
    return drawn;
  }
  static constexpr const char* kCursorLine = "DrawImage(gui-cursor1.plx, 3, 3, 0.5, 0.5, #FFFFFFFF)";
  std::vector<std::string> DrawnIn(int16_t mode) {
    g.shell.GameMode = mode;
    return Drawn();
  }
};

using Lines = std::vector<std::string>;

std::string FrameImage(const std::string& colour) {
  return "DrawImage(maingui.plx, 0, 0, 1, 1, " + colour + ")";
}
std::string Shade(const std::string& rect, const std::string& colour) {
  return "DrawImage(gui-dot.plx, " + rect + ", " + colour + ")";
}
const std::string kBlackScreen = Shade("0, 0, 800, 600", "#FF000000");
const std::string kPlain = FrameImage("#FFFFFFFF");
const std::string kDark = "MakeColourArgb(100, 0, 0, 0)";
const Lines kAroundView = {kDark, Shade("0, 0, 102, 600", "#64000000"),
                           Shade("102, 422, 698, 178", "#64000000"), Shade("102, 0, 508, 32", "#64000000")};

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
template <class... More>
Lines Join(Lines a, const Lines& b, const More&... more) {
  return Join(Join(std::move(a), b), more...);
}

// The controls over the frame: the active member's outline, the compass and the six movement
// buttons.
const Lines kOutline = {"MakeColourFromAlpha(85)", "DrawImage(gui-dot.plx, 707, 19, 70, 1.5, #55FFFFFF)",
                        "DrawImage(gui-dot.plx, 707, 19, 1.5, 95, #55FFFFFF)",
                        "DrawImage(gui-dot.plx, 777, 114, -71, 1.5, #55FFFFFF)",
                        "DrawImage(gui-dot.plx, 777, 115, 1.5, -96, #55FFFFFF)"};
const Lines kCompass = {"MakeColourFromAlpha(255)",
                        "DrawImageCell(gui-compas.plx, 28, 426, 1, 1, 0, 0, 33, 25, #FFFFFFFF)"};
const Lines kMoveButtons = {"DrawImage(gui-sgo.plx, 651, 454, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sturnleft.plx, 575, 443, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sturnright.plx, 715, 457, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sgoback.plx, 647, 511, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sgoleft.plx, 574, 511, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-sgoright.plx, 714, 513, 1, 1, #FFFFFFFF)"};
const Lines kPlay = Join({kPlain}, kOutline, kCompass);

struct ModeCase {
  int16_t mode;
  Lines drawn;
  // The screen's own units draw on after these lines; their tests say how.
  bool leading = false;
};

class FrameModeTest : public FrameLoopTest, public ::testing::WithParamInterface<ModeCase> {};

// The lines of `part` in order within `all`, others between them allowed: the screens a mode draws
// between the frame's own parts are each screen's tests' business.
bool InOrderWithin(const Lines& part, const Lines& all) {
  auto at = all.begin();
  for (const std::string& line : part) {
    at = std::find(at, all.end(), line);
    if (at == all.end()) return false;
    ++at;
  }
  return true;
}

TEST_P(FrameModeTest, BranchDrawsItsScreen) {
  const ModeCase& c = GetParam();
  g.story.FrameTint = {10, 20, 30};
  g.data.SceneImage = 3;  // a picture above the dialogue box: the view stays lit
  Lines drawn = DrawnIn(c.mode);
  if (c.drawn.empty()) {
    EXPECT_EQ(drawn, Lines{}) << "mode " << c.mode;
  } else if (c.leading) {
    if (drawn.size() > c.drawn.size()) drawn.resize(c.drawn.size());
    EXPECT_EQ(drawn, c.drawn) << "mode " << c.mode;
  } else {
    EXPECT_EQ(drawn.front(), c.drawn.front()) << "mode " << c.mode;
    EXPECT_TRUE(InOrderWithin(c.drawn, drawn)) << "mode " << c.mode;
  }
}

// The logos have been up longer than their three seconds: the first frame of their fade.
const Lines kLogoFading = {kBlackScreen, "MakeColourFromAlpha(250)",
                           "DrawImage(gui-mainmenutext.plx, 102, 32, 1, 1, #FAFFFFFF)"};
// The party is empty: the panel column shows no portrait.
const Lines kCreationFrame = {"MakeColourRgb(50, 120, 50)", FrameImage("#FF327832"),
                              "MakeColourRgb(100, 170, 100)"};

INSTANTIATE_TEST_SUITE_P(
    Modes, FrameModeTest,
    ::testing::Values(
        ModeCase{kModeSecondLogo, kLogoFading}, ModeCase{kModeIntroDialogue, {kBlackScreen}},
        ModeCase{kModeMainMenuFadeIn,
                 {kBlackScreen, "MakeColourRgb(0, 0, 0)", FrameImage("#FF000000"), "MakeColourFromAlpha(0)",
                  "DrawImage(gui-mainmenu.plx, 102, 32, 1, 1, #00FFFFFF)"}},
        ModeCase{kModeLogo, kLogoFading}, ModeCase{kModeCreationBackground, kCreationFrame},
        ModeCase{kModeMainMenu,
                 {"MakeColourRgb(100, 100, 255)", FrameImage("#FF6464FF"),
                  "DrawImage(gui-mainmenu.plx, 102, 32, 1, 1, #FFFFFFFF)"},
                 true},
        ModeCase{kModeLoadList, {"MakeColourRgb(100, 100, 255)", FrameImage("#FF6464FF")}},
        ModeCase{kModeSaveList, {"MakeColourRgb(100, 100, 255)", FrameImage("#FF6464FF")}},
        ModeCase{kModeCredits,
                 {"MakeColourRgb(180, 100, 100)", FrameImage("#FFB46464"),
                  "DrawImage(gui-credits.plx, 102, 32, 1, 1, #FFFFFFFF)"},
                 true},
        ModeCase{kModePlay, kPlay},
        ModeCase{kModeInventory, Join({kPlain}, kMoveButtons, kOutline, kCompass)},
        ModeCase{kModeMagicBook, Join({kPlain}, kMoveButtons, kOutline, kCompass)},
        ModeCase{kModeMap, Join({"DrawImage(gui-mapb.plx, 133, 61, 1, 1, #FFFFFFFF)", kPlain}, kOutline,
                                kCompass, kMoveButtons)},
        ModeCase{kModeDiary, Join({kPlain}, kOutline, kCompass, kMoveButtons)},
        ModeCase{kModeCreateLeader,
                 Join(kCreationFrame, {"DrawImage(gui-newch.plx, 102, 32, 1, 1, #FFFFFFFF)"}), true},
        ModeCase{kModeCreateCompanions,
                 Join(kCreationFrame, {"DrawImage(gui-newch.plx, 102, 32, 1, 1, #FFFFFFFF)"}), true},
        ModeCase{kModeDialogue, Join({"MakeColourRgb(10, 20, 30)", FrameImage("#FF0A141E")}, kOutline,
                                     kCompass, kAroundView)},
        ModeCase{kModeGameOver,
                 Join({kPlain}, kCompass,
                      Lines{"MakeColourArgb(158, 0, 0, 0)", Shade("0, 0, 800, 600", "#9E000000"),
                            Shade("102, 32, 506, 387", "#FF000000"),
                            "DrawImage(gui-gameover.plx, 231, 153, 1, 1, #FFFFFFFF)",
                            "MakeColourArgb(0, 255, 50, 50)",
                            "DrawImage(gui-menubuttonmasksmall.plx, 252, 249, 1, 1, #00FF3232)",
                            "MakeColourArgb(0, 255, 50, 50)",
                            "DrawImage(gui-menubuttonmasksmall.plx, 358, 249, 1, 1, #00FF3232)",
                            "MakeColourArgb(255, 255, 255, 0)",
                            "DrawImageCell(gui-buttontext.plx, 252, 257, 1, 1, 0, 160, 99, 20, #FFFFFF00)",
                            "MakeColourArgb(255, 255, 255, 0)",
                            "DrawImageCell(gui-buttontext.plx, 358, 257, 1, 1, 0, 140, 99, 20, #FFFFFF00)"})},
        ModeCase{kModeShop, Join({"MakeColourRgb(10, 20, 30)", FrameImage("#FF0A141E")}, kMoveButtons,
                                 kOutline, kCompass, kAroundView)},
        ModeCase{kModeScreenShake, kPlay}, ModeCase{kModeSpellAnimation, kPlay},
        ModeCase{kModeRest,
                 Join({kPlain, Shade("102, 32, 506, 387", "#FF000000")}, kOutline, kCompass, kMoveButtons,
                      Lines{"MakeColourArgb(158, 0, 0, 0)", Shade("0, 0, 608, 600", "#9E000000"),
                            Shade("608, 423, 192, 177", "#9E000000")})},
        ModeCase{kLastMode + 1, {}}, ModeCase{kFirstMode - 1, {}}));

TEST_F(FrameLoopTest, IntroStartBecomesTheIntroDialogueWithinTheFrame) {
  EXPECT_EQ(DrawnIn(kModeIntroStart), Lines{kBlackScreen});
  EXPECT_EQ(g.shell.GameMode, kModeIntroDialogue);
}

TEST_F(FrameLoopTest, DialogueWithoutScenePictureDarkensTheViewToo) {
  g.data.SceneImage = -1;
  const Lines drawn = DrawnIn(11);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), Shade("102, 32, 506, 387", "#64000000"));
}

TEST_F(FrameLoopTest, NoticeClearedOnceItsTimeIsUp) {
  ViewCovers& s = g.covers;
  const int32_t now = fake.clock.GetTickCount();
  s.NoticeText = "Hello ";
  s.NoticeShown = -1;
  s.NoticeDuration = 500;
  s.NoticeStart = now - 499;
  RunFrame();
  EXPECT_EQ(s.NoticeText, "Hello ");
  fake.clock.Advance(1);
  RunFrame();
  EXPECT_EQ(s.NoticeText, "");
  EXPECT_EQ(s.NoticeShown, 0);
  EXPECT_EQ(s.NoticeDuration, 0);
  EXPECT_EQ(s.NoticeStart, 0);
}

TEST_F(FrameLoopTest, CursorEndsThePlayFrameButNotTheLogos) {
  g.shell.GameMode = kModePlay;
  RunFrame();
  std::vector<std::string> lines = fake.graphics.Lines();
  EXPECT_EQ(lines[lines.size() - 3], kCursorLine);
  fake.graphics.Clear();
  g.shell.GameMode = kModeLogo;
  RunFrame();
  lines = fake.graphics.Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kCursorLine), 0);
}

TEST_F(FrameLoopTest, HoverNoticeWithoutDurationStays) {
  g.covers.NoticeText = "hint ";
  g.covers.NoticeShown = -1;
  fake.clock.Advance(100000);
  RunFrame();
  EXPECT_EQ(g.covers.NoticeText, "hint ");
}

TEST_F(FrameLoopTest, PauseShadeOnlyInPlayWithoutTransition) {
  g.shell.Paused = -1;
  const std::string pauseShade = Shade("0, 0, 800, 600", "#64000000");
  EXPECT_EQ(DrawnIn(kModePlay), Join(kPlay, {kDark, pauseShade}));
  fake.graphics.Clear();
  g.covers.TransitionActive = -1;  // a fade out from clear: its first overlay, and no pause shade
  EXPECT_EQ(DrawnIn(kModePlay),
            Join({kPlain, "MakeColourArgb(10, 0, 0, 0)", Shade("102, 32, 506, 387", "#0A000000")}, kOutline,
                 kCompass));
  fake.graphics.Clear();
  g.covers.TransitionActive = 0;
  const Lines inventory = DrawnIn(kModeInventory);
  EXPECT_EQ(inventory.front(), kPlain);
  EXPECT_EQ(std::count(inventory.begin(), inventory.end(), pauseShade), 0);
}

TEST_F(FrameLoopTest, FrozenSpanMeasuredEveryFrame) {
  g.shell.GameMode = kModePlay;
  RunFrame();
  EXPECT_EQ(g.shell.TimeFrozenFor, -1);
  g.shell.TimeFrozenSince = fake.clock.GetTickCount();
  fake.clock.Advance(40);
  RunFrame();
  EXPECT_EQ(g.shell.TimeFrozenFor, 40);
  fake.clock.Advance(25);
  RunFrame();
  EXPECT_EQ(g.shell.TimeFrozenFor, 65);
}

TEST_F(FrameLoopTest, FrameRateCountsWholeSeconds) {
  g.shell.ShowFPS = -1;
  g.shell.GameMode = kLastMode + 1;
  RunFrame();
  EXPECT_EQ(g.shell.FramesPerSecond, 1);
  for (int i = 0; i < 4; ++i) {
    fake.clock.Advance(200);
    RunFrame();
  }
  EXPECT_EQ(g.shell.FramesPerSecond, 1);
  fake.clock.Advance(200);
  RunFrame();
  EXPECT_EQ(g.shell.FramesPerSecond, 5);
  EXPECT_EQ(g.shell.FrameCount, 0);
}

TEST_F(FrameLoopTest, AudioAndMusicServicedOnlyWhenOn) {
  RunFrame();
  EXPECT_TRUE(fake.audio.Lines("UpdateAudio").empty());
  EXPECT_TRUE(fake.music.Lines("UpdateStream").empty());
  g.shell.SoundOn = -1;
  g.shell.MusicOn = -1;
  RunFrame();
  EXPECT_EQ(fake.audio.Lines("UpdateAudio").size(), 1u);
  EXPECT_TRUE(fake.music.Lines("UpdateStream").empty());  // no track
  g.shell.CurrentMusic = app.Path() + "\\data\\music\\mainmenu.mp3";
  RunFrame();
  EXPECT_EQ(fake.music.Lines("UpdateStream").size(), 1u);
}

class DisplayEndTest : public FrameLoopTest {
 protected:
  DisplayEndTest() {
    g.data.StringTable = {"damaged", "", "", "", "", "The display has ended; the game is saved."};
    app.WriteText("data\\temp\\_mapa1.qxm", "level state");
    app.WriteText("data\\fablemill\\intro.dlg", "script");
    fake.graphics.SetDisplayAlive(0);
  }
  void EndFrame() {
    try {
      RunFrame();
      ADD_FAILURE() << "the game did not end";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitCode, 0);
    }
    EXPECT_EQ(fake.graphics.Lines("CloseDisplay").size(), 1u);
    EXPECT_TRUE(fake.window.Destroyed());
    EXPECT_FALSE(app.Exists("data\\temp"));
    EXPECT_FALSE(app.Exists("data\\fablemill\\intro.dlg"));
  }
};

// The save is on the disk before the message asks for a click: a logout's kill does not wait for it.
TEST_F(DisplayEndTest, RunningGameIsSavedThenShowsTheMessageBeforeTheEnd) {
  g.shell.GameRunning = -1;
  g.shell.GameMode = kModePlay;
  g.data.CurrentMapName = "mapa1";
  for (int i = 0; i < 1000; ++i) fake.random.Push(0.5f);  // the saved texts' masking keys
  std::optional<size_t> shownWhenSaved;
  SetFileFaultHook([&](FileOp op, const std::filesystem::path& path) {
    if (op == FileOp::Rename && path.filename().string().starts_with("save000.qxs")) {
      shownWhenSaved = fake.messages.Shown().size();
    }
    return false;
  });
  EndFrame();
  SetFileFaultHook({});
  EXPECT_EQ(shownWhenSaved, std::optional<size_t>(0)) << "the save went into place after the message";
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_EQ(fake.messages.Shown()[0].text, "The display has ended; the game is saved.");
  const std::vector<uint8_t> save = app.Read("data\\save\\save000.qxs");
  const std::string title = "* Nouzov\xFD save *";
  ASSERT_GT(save.size(), 1 + 2 * title.size());
  EXPECT_EQ(save[0], title.size());
  EXPECT_EQ(save[1 + 2 * 8], 0xFD);  // the title's ninth character, as an Integer code
}

// A save folder that cannot be written (a file in its place) fails the emergency save: its message
// says so, and no message after it says the game was saved; the clean-up and the end still come.
TEST_F(DisplayEndTest, AFailedEmergencySaveIsNeverFollowedByWordsThatTheGameWasSaved) {
  g.shell.GameRunning = -1;
  g.shell.GameMode = kModePlay;
  g.data.CurrentMapName = "mapa1";
  for (int i = 0; i < 1000; ++i) fake.random.Push(0.5f);
  app.WriteText("data\\save", "a file where the save folder belongs");
  EndFrame();
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_THAT(fake.messages.Shown()[0].text, ::testing::HasSubstr("cannot be written"));
  EXPECT_EQ(app.ReadText("data\\save"), "a file where the save folder belongs");
}

// A value that does not fit its width, met in a frame (a member's health that is not a number),
// ends the game as a damaged file does: the message, a line on standard error naming what did not
// fit, status 1.
TEST_F(FrameLoopTest, AnOverflowInAFrameEndsTheGameWithTheDamagedFileMessage) {
  g.data.StringTable = {"This data file is damaged."};
  g.shell.GameMode = kModePlay;
  g.party.Party[0].Face = 2;
  g.party.Party[0].MaxHealth = 50;
  g.party.Party[0].Health = std::numeric_limits<float>::quiet_NaN();
  ::testing::internal::CaptureStderr();
  int status = -1;
  try {
    Jadro();
  } catch (const ProgramEnd& end) {
    status = end.exitCode;
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_EQ(fake.messages.Shown()[0].text, "This data file is damaged.");
  EXPECT_TRUE(err.starts_with("VelmorathEN: a value does not fit: ")) << err;
  EXPECT_NE(err.find(" does not fit a signed "), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(fake.window.Destroyed());
}

TEST_F(DisplayEndTest, NoGameNoMessage) {
  EndFrame();
  EXPECT_TRUE(fake.messages.Shown().empty());
}

TEST_F(DisplayEndTest, DeadPartyOrGameOverGetsNoEmergencySave) {
  g.shell.GameRunning = -1;
  g.rules.PartyDead = -1;
  EndFrame();
  fake.graphics.Clear();
  g.rules.PartyDead = 0;
  g.shell.GameMode = kModeGameOver;
  EndFrame();
  EXPECT_TRUE(fake.messages.Shown().empty());
}

// As on a machine: a pump of the window takes a millisecond, a wait with no event the time it asked
// for (in the clock's whole milliseconds, rounded up, as time goes on however short the wait).
class FrameWaitTest : public WorldTest {
 protected:
  FrameWaitTest() {
    fake.window.OnPump([this](int) { fake.clock.Advance(1); });
    fake.window.OnWait([this](int32_t microseconds) { fake.clock.Advance((microseconds + 999) / 1000); });
    g.shell.CounterFrequency = SettableClock::kCountsPerSecond;
  }
  struct Wait {
    int pumps = 0;
    int32_t elapsed = 0;
    std::vector<int32_t> waits;  // microseconds
  };
  Wait WaitFor(int16_t tick) {
    g.shell.Tick = tick;
    const int pumps = fake.window.Pumps();
    const int32_t start = fake.clock.GetTickCount();
    const size_t waits = fake.window.Waits().size();
    WaitForFrame();
    return Wait{fake.window.Pumps() - pumps, static_cast<int32_t>(TickDiff(fake.clock.GetTickCount(), start)),
                std::vector<int32_t>(fake.window.Waits().begin() + static_cast<ptrdiff_t>(waits),
                                     fake.window.Waits().end())};
  }
};

TEST_F(FrameWaitTest, AFrameStartsMoreThanTickMillisecondsAfterTheLastWaitingOnce) {
  for (int16_t oldTimer : {-1, 0}) {
    g.shell.UseOldTick = oldTimer;
    EXPECT_EQ(WaitFor(15).pumps, 1) << "the first frame starts at once";
    for (int16_t tick : {15, 10, 2, 1}) {
      SCOPED_TRACE("old timer " + std::to_string(oldTimer) + ", Tick " + std::to_string(tick));
      const Wait wait = WaitFor(tick);
      EXPECT_EQ(wait.elapsed, tick + 1);
      EXPECT_EQ(wait.pumps, 1) << "a pump before the wait, and none after a wait that no event ended";
      EXPECT_EQ(wait.waits, std::vector<int32_t>{(tick - 1) * 1000 + 100})
          << "one wait for all that remains after the first pump, and a short rest more";
      EXPECT_TRUE(fake.clock.Sleeps().empty() && fake.clock.ShortSleeps().empty())
          << "the wait is the window's, which an event ends";
    }
  }
}

// An event that comes during the wait is handled when it comes, and the wait goes on for what
// remains: the frame still starts when it is due.
TEST_F(FrameWaitTest, AnEventEndsTheWaitAndTheWaitGoesOnToTheFramesTime) {
  WaitFor(15);
  bool first = true;
  fake.window.OnWait([&](int32_t microseconds) {
    if (first) {
      first = false;
      fake.clock.Advance(4);
      fake.window.QueueMouseMove(0, 10, 10);
      return;
    }
    fake.clock.Advance((microseconds + 999) / 1000);
  });
  const Wait wait = WaitFor(15);
  EXPECT_EQ(wait.elapsed, 16);
  EXPECT_EQ(wait.pumps, 2) << "the pump before the wait and the one the event asked for";
  EXPECT_EQ(wait.waits, (std::vector<int32_t>{14'100, 9'100}));
  EXPECT_EQ(g.shell.MouseX, 10) << "the move was handled during the wait";
}

TEST_F(FrameWaitTest, EveryFrameHandlesItsEventsWhateverTick) {
  g.shell.QuickDeath = -1;
  for (int16_t oldTimer : {-1, 0}) {
    for (int16_t tick : {0, -1, 1, 15}) {
      SCOPED_TRACE("old timer " + std::to_string(oldTimer) + ", Tick " + std::to_string(tick));
      g.shell.UseOldTick = oldTimer;
      g.shell.Tick = tick;
      // The frame's own work already took longer than Tick.
      fake.clock.Advance(40);
      fake.window.QueueKeyDown(123);  // F12
      EXPECT_THROW(WaitForFrame(), ProgramEnd);
    }
  }
}

TEST_F(FrameWaitTest, ANegativeTickWaitsNoLongerThanOnePump) {
  for (int16_t oldTimer : {-1, 0}) {
    g.shell.UseOldTick = oldTimer;
    WaitFor(-1);
    const Wait wait = WaitFor(-1);
    EXPECT_EQ(wait.pumps, 1);
    EXPECT_TRUE(wait.waits.empty());
  }
}

TEST_F(FrameWaitTest, OldTimerAcrossTheWrapOfTheTickCount) {
  g.shell.UseOldTick = -1;
  fake.clock.SetTick(2147483640);
  g.shell.LastFrameTick = fake.clock.GetTickCount();
  EXPECT_EQ(WaitFor(10).elapsed, 11);
  EXPECT_LT(g.shell.LastFrameTick, 0);
}

}  // namespace
