// The transition over the view frame by frame: every kind's overlays and length, the after-actions
// and their targets, the curtains; arming it and the screen shake.
#include <vector>

#include "datakit/level_writer.h"
#include "engine/directions.h"
#include "engine/party_place.h"
#include "engine/world_clock.h"
#include "levels/level_change.h"
#include "screens/notice_line.h"
#include "screens/screen_switching.h"
#include "screens/screen_transitions.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"
#include "world/level_model.h"
#include "world/transition_kinds.h"

namespace {

// Runs the transition over the view one frame at a time and judges it by the recorded draw calls
// and the global state. StartScreenTransition arms it, and RunScreenTransition plays a frame until
// TransitionActive falls back to 0. Fades are compared as lists of alphas, curtains as rectangles.
// FallTest adds two level files and a living party, because a fall ends on another level.
// ScreenShakeTest covers the shake, whose length is measured by the clock and not in frames.
class TransitionTest : public ScreensTest {
 protected:
  TransitionTest() {
    g.shell.GameMode = kModePlay;
    g.shell.SoundOn = -1;
  }

  // The alpha of the overlay each frame draws (-1: nothing drawn), until the transition ends.
  std::vector<int> AlphasUntilDone(int most = 60) {
    std::vector<int> alphas;
    // The frame limit makes a transition that never ends fail its test instead of hanging it. A
    // fade-in armed by an after-action would be followed here too.
    while (g.covers.TransitionActive != 0 && most-- > 0) {
      // Without clearing, a frame that draws nothing would report the overlay of the frame before.
      fake.graphics.Clear();
      RunScreenTransition();
      const auto draws = fake.graphics.Calls("DrawImage");
      // Argument 5 is the colour with alpha in its top byte, so #FF000000 gives 255. The unsigned
      // cast keeps an alpha of 128 or more from coming out negative after the shift.
      alphas.push_back(draws.empty() ? -1
                                     : static_cast<int>((static_cast<uint32_t>(draws.back().Int(5)) >> 24)));
    }
    return alphas;
  }
};

// The expected alphas of a steady fade: Steps(235, -20, 12) runs from 235 down to 15.
std::vector<int> Steps(int from, int step, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(from + step * i);
  return v;
}

TEST_F(TransitionTest, RestFadeOutTakesTwentySixFramesAndEndsCovered) {
  ShowNotice("tired", 0, 0);
  StartScreenTransition({.Kind = 0, .AfterAction = 3});
  // 25 frames go from 10 to 250; the next step would be 260, so the twenty-sixth frame is held at
  // 255.
  std::vector<int> expected = Steps(10, 10, 25);
  expected.push_back(255);
  EXPECT_EQ(AlphasUntilDone(), expected);
  EXPECT_EQ(fake.graphics.Lines("DrawImage").back(), "DrawImage(gui-dot.plx, 102, 32, 506, 387, #FF000000)");
  EXPECT_EQ(g.shell.GameMode, kModeRest);
  EXPECT_EQ(g.covers.NoticeShown, 0);
  EXPECT_EQ(g.covers.NoticeText, "");
  EXPECT_EQ(g.covers.TransitionAlpha, 0) << "a fade-in armed next starts covered";
}

TEST_F(TransitionTest, FadeOutArmedNearlyCoveredEndsOnItsFirstFrame) {
  // 245 plus one step of 10 is exactly 255, which already counts as fully covered.
  StartScreenTransition({.Kind = 0, .AfterAction = 3, .Alpha = 245});
  EXPECT_EQ(AlphasUntilDone(), std::vector<int>{255});
}

TEST_F(TransitionTest, FadeInsUncoverTheViewByTenOrTwenty) {
  StartScreenTransition({.Kind = 2, .Red = 180});  // a member is hurt: the red flash
  // A start of alpha 0 stands for full cover here, so the first frame shows 255 - 20 = 235. After
  // 15 the next step would fall below zero and is drawn as 0.
  std::vector<int> flash = Steps(235, -20, 12);
  flash.push_back(0);
  EXPECT_EQ(AlphasUntilDone(), flash);
  // Only the alpha fades: the red of 180 (B4) is still in the last, invisible overlay.
  EXPECT_EQ(fake.graphics.Lines("DrawImage").back(), "DrawImage(gui-dot.plx, 102, 32, 506, 387, #00B40000)");

  StartScreenTransition({.Kind = 1});
  std::vector<int> fadeIn = Steps(245, -10, 25);
  fadeIn.push_back(0);
  EXPECT_EQ(AlphasUntilDone(), fadeIn);
}

TEST_F(TransitionTest, LastDeathFadesIntoTheGameOverScreenWithoutALastDraw) {
  StartScreenTransition({.Kind = 0, .AfterAction = 2});
  std::vector<int> expected = Steps(10, 10, 25);
  // On the frame that switches to the game over screen no overlay is drawn, hence -1 in place of
  // 255.
  expected.push_back(-1);
  EXPECT_EQ(AlphasUntilDone(), expected);
  EXPECT_EQ(g.shell.GameMode, kModeGameOver);
}

TEST_F(TransitionTest, TargetOffTheGridEndsTheFadeWithoutMovingTheParty) {
  // The first numbers outside the grid at either end; its cells run from 0 to 1599.
  for (const int16_t target : {int16_t{-1}, int16_t{1600}}) {
    g.engine.PartyCell = 41;
    StartScreenTransition({.Kind = 0, .AfterAction = 4, .TargetCell = target, .Facing = 2, .Alpha = 250});
    AlphasUntilDone();
    EXPECT_EQ(g.engine.PartyCell, 41) << target;
    EXPECT_EQ(g.engine.PartyFacing, 0) << target;
    EXPECT_EQ(g.covers.TransitionActive, 0) << "no fade-in armed";
  }
}

TEST_F(TransitionTest, MoveWithinTheLevelPlacesTheParty) {
  struct Case {
    int16_t facing;
    int16_t expectFacing, left, right;
    std::array<int16_t, 4> quadrants;
  };
  // Facing -1 leaves the party at 1 after it was set to kSouth, while 2 turns it. The left and
  // right directions and the quadrant map have to match the final facing in both cases.
  for (const Case& c : {Case{-1, 1, 2, 3, {3, 2, 1, 0}}, Case{2, 2, 0, 1, {1, 3, 0, 2}}}) {
    g.engine.PartyCell = 41;
    SetPartyFacing(kSouth);
    // The fixture does not fill in cell positions, so the target cell gets the ones the party must
    // take over.
    g.shell.MapCells[85].X = 75;
    g.shell.MapCells[85].Y = 30;
    StartScreenTransition({.Kind = 0, .AfterAction = 4, .TargetCell = 85, .Facing = c.facing, .Alpha = 250});
    // A single frame is enough, as 250 + 10 passes full cover. Running further would advance the
    // fade-in whose starting state is checked below.
    RunScreenTransition();
    const EngineState& e = g.engine;
    EXPECT_EQ(e.PartyCell, 85);
    EXPECT_EQ(e.PreviousPartyCell, 41);
    EXPECT_EQ(e.PartyPosX, 75);
    EXPECT_EQ(e.PartyPosY, 30);
    EXPECT_EQ(e.PartyFacing, c.expectFacing);
    EXPECT_EQ(e.PartyLeftDirection, c.left);
    EXPECT_EQ(e.PartyRightDirection, c.right);
    EXPECT_EQ(e.QuadrantMap, c.quadrants);
    // then it fades in again from black
    EXPECT_EQ(g.covers.TransitionActive, -1);
    EXPECT_EQ(g.covers.TransitionKind, 1);
    EXPECT_EQ(g.covers.TransitionAlpha, 0);
  }
}

TEST_F(TransitionTest, FatalCurtainRisesOverTwentyTwoFramesThenGameOverWithBothVoices) {
  g.party.Party[0].Face = 3;   // female
  g.party.Party[1].Face = 5;   // female
  g.party.Party[2].Face = 12;  // female
  g.party.Party[3].Face = -1;  // an empty slot counts as male
  // Three draws for the three sounds expected at the end.
  fake.random.Push({0.5f, 0.5f, 0.5f});
  StartScreenTransition({.Kind = 4});
  std::vector<std::string> curtains;
  int frames = 0;
  while (g.covers.TransitionActive != 0 && frames < 40) {
    fake.graphics.Clear();
    RunScreenTransition();
    ++frames;
    for (const std::string& l : fake.graphics.Lines("DrawImage")) curtains.push_back(l);
  }
  EXPECT_EQ(frames, 22);
  ASSERT_EQ(curtains.size(), 21u);
  // The curtain hangs from the bottom edge, 32 + 387 = 419, and its negative height makes it grow
  // upwards by 18 a frame: 21 x 18 = 378. A further step would be 396, more than the 387 of the
  // view, and one of the 22 frames draws no curtain.
  EXPECT_EQ(curtains.front(), "DrawImage(gui-dot.plx, 102, 419, 506, -18, #FF000000)");
  EXPECT_EQ(curtains.back(), "DrawImage(gui-dot.plx, 102, 419, 506, -378, #FF000000)");
  EXPECT_EQ(g.engine.ViewOffsetY, 0);
  EXPECT_EQ(g.rules.PartyDead, -1);
  EXPECT_EQ(g.shell.GameMode, kModeGameOver);
  EXPECT_EQ(SoundsPlayed(),
            (std::vector<std::string>{"gui_fall.wav", "gui_male_death.wav", "gui_female_death.wav"}));
}

class FallTest : public TransitionTest {
 protected:
  FallTest() {
    InitMapCells();
    // The level the party falls from, and the one it falls onto.
    for (const char* name : {"mapa8", "mapa9"}) {
      // The fall names its target level, so both levels must exist as files under the temporary
      // program folder.
      nlohmann::json level{{"name", name}, {"backdrop", "b.plx"}, {"layout", {"....", "...."}}};
      app.Write(std::string("data/maps/") + name + ".qxe", datakit::BuildLevelFile(level));
    }
    LoadMap("mapa8", -1);
    for (PartyMember& m : g.party.Party) {
      m.Face = 1;
      m.Health = m.MaxHealth = 40;
    }
  }
  // Falls onto cell 41 of the new level with Damage for each member and runs the curtain to its end.
  void Fall(float damage) {
    // A generous supply; what is left over is not checked.
    for (int i = 0; i < 400; ++i) fake.random.Push(0.5f);  // the level left, the sounds
    StartScreenTransition({.Kind = 3, .Text = "mapa9", .TargetCell = 41, .Value = damage});
    // Exactly the curtain's length, so that whatever the last frame arms is still untouched when
    // the test looks at it.
    for (int frame = 0; frame < 22; ++frame) RunScreenTransition();
  }
  std::vector<float> Healths() const {
    std::vector<float> h;
    for (const PartyMember& m : g.party.Party) h.push_back(m.Health);
    return h;
  }
};

TEST_F(FallTest, EveryMemberWithoutFeatherBootsLosesTheWholeAmount) {
  g.party.Party[2].Boots = kItemFeatherBoots;
  Fall(12);
  EXPECT_EQ(g.data.CurrentMapName, "mapa9");
  EXPECT_EQ(g.engine.PartyCell, 41);
  // 40 - 12 = 28 for three members: the damage is not shared out, and the wearer of the boots
  // keeps all 40.
  EXPECT_EQ(Healths(), (std::vector<float>{28, 28, 40, 28}));
}

TEST_F(FallTest, AFallThatKillsTheWholePartyEndsTheGame) {
  for (PartyMember& m : g.party.Party) m.Health = 5;
  Fall(12);
  // 5 - 12 would be -7; health stops at 0.
  EXPECT_EQ(Healths(), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(g.rules.PartyDead, -1);
  // The curtain of the fall does not end the game by itself but leaves the game over action set.
  EXPECT_EQ(g.covers.TransitionAction, kAfterGameOver);
}

TEST_F(TransitionTest, ArmingReplacesEverythingAndAFallSounds) {
  fake.random.Push(0.5f);
  // Colour, text, target and value all differ from their defaults here, so anything the second
  // arming failed to overwrite would show.
  StartScreenTransition({.Kind = 3,
                         .Red = 1,
                         .Green = 2,
                         .Blue = 3,
                         .Text = "mapa2",
                         .TargetCell = 300,
                         .Facing = 1,
                         .Value = 4.5f});
  // No draw is queued for this call, as a fade makes no sound; only the fall before it is heard.
  StartScreenTransition({.Kind = 0, .AfterAction = 3});
  const ViewCovers& s = g.covers;
  EXPECT_EQ(s.TransitionKind, 0);
  EXPECT_EQ(s.TransitionRed + s.TransitionGreen + s.TransitionBlue, 0);
  EXPECT_EQ(s.TransitionText, "");
  EXPECT_EQ(s.TransitionTargetCell, 0);
  EXPECT_EQ(s.TransitionValue, 0);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"gui_fall.wav"});
}

TEST_F(TransitionTest, IdleOrUnknownKindDoesNothing) {
  RunScreenTransition();
  g.covers.TransitionActive = -1;
  // Active, but of a kind that no branch handles: the frame must leave the screen alone.
  g.covers.TransitionKind = 5;
  RunScreenTransition();
  EXPECT_TRUE(Draws().empty());
}

class ScreenShakeTest : public TransitionTest {};

TEST_F(ScreenShakeTest, QuarterSecondOfRandomOffsetsWithTheClockStopped) {
  StartScreenShake();
  const int32_t start = fake.clock.GetTickCount();
  EXPECT_EQ(g.shell.GameMode, kModeScreenShake);
  EXPECT_EQ(g.shell.TimeFrozenSince, start);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"gui_shake.wav"});
  // The first draw sets x, the second y, each as draw x 20 - 10 without its fraction. 0.0 gives
  // -10 and 0.999 gives 9, so the offset never reaches +10.
  fake.random.Push({0.0f, 0.999f});
  UpdateScreenShake();
  EXPECT_EQ(g.engine.ViewOffsetX, -10);
  EXPECT_EQ(g.engine.ViewOffsetY, 9);
  fake.clock.Advance(250);
  fake.random.Push({0.5f, 0.55f});
  UpdateScreenShake();
  EXPECT_EQ(g.shell.GameMode, kModeScreenShake) << "250 ms is not more than 250";
  EXPECT_EQ(g.engine.ViewOffsetX, 0);
  EXPECT_EQ(g.engine.ViewOffsetY, 1);
  // At 251 ms the shake is over: the offsets return to zero without further draws, and play and
  // its clock run again.
  fake.clock.Advance(1);
  UpdateScreenShake();
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.engine.ViewOffsetX, 0);
  EXPECT_EQ(g.engine.ViewOffsetY, 0);
  EXPECT_EQ(g.screens.ShakeStartTick, -1);
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
}

}  // namespace
