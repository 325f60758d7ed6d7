// The cursor's pause ring, spell icon and held item; the dialogue box's answers, captions and text;
// the game over screen's buttons and captions.
#include <string>
#include <utility>
#include <vector>

#include "screens/cursor_and_message_box.h"
#include "screens/game_over_screen.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"

namespace {

using Lines = std::vector<std::string>;

// Sets up pointer, dialogue and game over state by hand in the shared game state g, runs one
// drawing function, and compares the device calls the fake graphics recorded, written out as text,
// with the expected lines. The device calls are the result under test, so order, position, size
// and colour all count. Draws() hands back what was recorded since the last look and leaves the
// record empty, which is why a test can draw several times and count each frame alone. Glows,
// fades and presses live in g.screens and advance with each drawn frame, so those tests depend on
// how many times they draw.
class CursorTest : public ScreensTest {
 protected:
  // HandItem holds an image number here, because the hand is empty; when HandHoldsItem is set the
  // same field is read as an index into the item table. The random table is filled with known
  // values, entry k having radius 20 + k and factor 0.5, so that the sparkles of the pause ring
  // land on places a test can work out.
  CursorTest() {
    g.shell.GameMode = kModePlay;
    g.rules.HandItem = g.shell.GuiImages[kGuiCursor1];
    for (size_t k = 0; k < 20; ++k) g.shell.RandomTable[k] = {static_cast<int16_t>(20 + k), 0.5f};
  }
  // Draws one frame and empties the record, so the result holds the calls of this frame alone,
  // with the cursor itself as the last one.
  Lines Cursor(int16_t x, int16_t y) {
    DrawMouseCursor(x, y);
    return Draws();
  }
};

// The picture stands 3 pixels right of and below the pointer, so 300, 200 becomes 303, 203, at
// scale 0.5.
TEST_F(CursorTest, PlainCursorHalfSizeBesideThePointer) {
  EXPECT_EQ(Cursor(300, 200), Lines{"DrawImage(gui-cursor1.plx, 303, 203, 0.5, 0.5, #FFFFFFFF)"});
}

// The item is centred on the pointer without the 3 pixel offset: 300 - 80 / 2 = 260 and 200 - 20 /
// 2 = 190.
TEST_F(CursorTest, HeldItemAtItsOwnSizeCentredInsteadOfTheCursor) {
  g.data.Items.resize(5);
  g.data.Items[4] = ItemType{};
  g.data.Items[4].Sheet = 1;
  g.data.Items[4].Width = 80;
  g.data.Items[4].Height = 20;
  g.rules.HandHoldsItem = -1;
  g.rules.HandItem = 4;
  EXPECT_EQ(Cursor(300, 200),
            Lines{"DrawImageCellSized(package1.plx, 260, 190, 80, 20, 0, 0, 80, 20, #FFFFFFFF)"});
}

// A waiting spell adds one icon ahead of the cursor. Its cell in the sheet is 34 pixels wide, so
// icon 12 starts at 12 * 34 = 408 and icon 22 at 748. In the main menu the same request draws no
// icon, which leaves the cursor as the single call.
TEST_F(CursorTest, WaitingSpellIconOutsideTheMainMenu) {
  g.spells.SpellTargetMember = -4;  // icon 12
  const Lines drawn = Cursor(300, 200);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], "DrawImageCell(icons.plx, 283, 183, 1, 1, 408, 0, 34, 34, #FFFFFFFF)");
  g.spells.SpellTargetMember = -15;
  EXPECT_EQ(Cursor(300, 200)[0], "DrawImageCell(icons.plx, 283, 183, 1, 1, 748, 0, 34, 34, #FFFFFFFF)");
  g.shell.GameMode = kModeMainMenu;
  EXPECT_EQ(Cursor(300, 200).size(), 1u);
}

TEST_F(CursorTest, EachTargetRequestShowsTheIconOfItsOwnSpell) {
  // The request each spell that asks for a member leaves, and the spell (its icon's cell).
  const std::vector<std::pair<int16_t, int16_t>> requests = {
      {-2, 0},  {-3, 4},   {-4, 12}, {-5, 2},  {-6, 5},   {-7, 3},   {-8, 9},
      {-9, 15}, {-10, 21}, {-11, 1}, {-12, 7}, {-13, 13}, {-14, 19}, {-15, 22}};
  // Requests and icons follow no common step (-2 gives cell 0, -3 cell 4, -4 cell 12), so each
  // pair is checked by itself.
  for (const auto& [request, spell] : requests) {
    g.spells.SpellTargetMember = request;
    const Lines drawn = Cursor(300, 200);
    ASSERT_EQ(drawn.size(), 2u) << request;
    EXPECT_EQ(drawn[0], "DrawImageCell(icons.plx, 283, 183, 1, 1, " + std::to_string(34 * spell) +
                            ", 0, 34, 34, #FFFFFFFF)")
        << request;
  }
  // Values just outside the range -15 to -2, and a positive one, must leave the cursor alone.
  for (const int16_t none : {-1, 0, -16, 3}) {
    g.spells.SpellTargetMember = none;
    EXPECT_EQ(Cursor(300, 200).size(), 1u) << none;
  }
}

// A paused frame makes 21 calls: twenty sparkles, then the cursor on top. At 0.25 seconds the
// cursor's rotation is sin(2 * 0.25) = 0.4794. The press is set before the first paused frame to
// see it cancelled, and set again later to see that a continuing pause leaves it alone.
TEST_F(CursorTest, PauseSwingsTheCursorInARingThatFadesInAndOut) {
  ScreenState& s = g.screens;
  g.shell.Paused = -1;
  s.ButtonClickState[kButtonGameOverMenu] = 1;
  fake.clock.SetSecondsSinceMidnight(0.25f);
  Lines drawn = Cursor(300, 200);
  EXPECT_EQ(s.ButtonClickState[kButtonGameOverMenu], 0) << "the first paused frame cancels presses";
  ASSERT_EQ(drawn.size(), 21u);
  EXPECT_EQ(drawn.back(),
            "DrawImageRotated(gui-cursor2.plx, 300, 200, 0.7, 0.7, 22, 22, 0.47942555, #FFFFFFFF)");
  // sparkle 1 at radius 21, angle 3 * 0.25 * 0.5; its alpha was 0 before the fade rose
  EXPECT_EQ(drawn[1].rfind("DrawImageRotatedF(gui-dot.plx, 331.", 0), 0u) << drawn[1];
  EXPECT_NE(drawn[1].find(", 1.5, 1.5, 0, 0, 0, #00FFD117)"), std::string::npos) << drawn[1];
  for (int frame = 0; frame < 100; ++frame) Cursor(300, 200);
  EXPECT_EQ(s.PauseSparkleFade, 252);
  s.ButtonClickState[kButtonGameOverMenu] = 1;
  Cursor(300, 200);
  EXPECT_EQ(s.ButtonClickState[kButtonGameOverMenu], 1) << "only the first frame of a pause clears";

  // The ring outlives the pause. The plain cursor is back at once, but the sparkles are still
  // drawn while their fade runs down from 252.
  g.shell.Paused = 0;
  drawn = Cursor(300, 200);
  EXPECT_EQ(s.PauseSparkleFade, 251);
  ASSERT_EQ(drawn.size(), 21u);
  EXPECT_EQ(drawn.back(), "DrawImage(gui-cursor1.plx, 303, 203, 0.5, 0.5, #FFFFFFFF)");
}

class MessageBoxTest : public ScreensTest {
 protected:
  // The blank at the end matters, since the text is laid out by words that a blank closes. The
  // three colour parts differ, so swapped channels would show up: 10, 20, 30 must come out as
  // 0A141E.
  MessageBoxTest() {
    g.story.DialogueText = "Hi ";
    g.story.DialogueTextColour = {10, 20, 30};
  }
};

// The order list is indexed by answer and holds the place, with 0 for an answer not offered.
// Answer 0 at place 1 is drawn at x 514 and answer 3 at place 2 at x 382, 132 pixels to the left.
// The captions come from rows 80 and 140 of the text sheet, so they go with the answer and not
// with the place. The text is drawn last, over the box.
TEST_F(MessageBoxTest, AnswersStandByTheirPlacesWithTheirOwnCaptions) {
  g.data.SceneImage = g.shell.GuiImages[kGuiCredits];
  g.story.DialogueButtonOrder = {1, 0, 0, 2, 0, 5};  // answer 5 at a place past the fourth: no button
  DrawMessageBox();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(gui-credits.plx, 102, 32, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-dialogbox.plx, 89, 431, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-menubuttonsmall.plx, 514, 528, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-menubuttonmasksmall.plx, 515, 528, 1, 1, #00FF3232)",
                            "DrawImageCell(gui-buttontext.plx, 514, 536, 1, 1, 0, 80, 99, 20, #FFFFFF00)",
                            "DrawImage(gui-menubuttonsmall.plx, 382, 528, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-menubuttonmasksmall.plx, 383, 528, 1, 1, #00FF3232)",
                            "DrawImageCell(gui-buttontext.plx, 382, 536, 1, 1, 0, 140, 99, 20, #FFFFFF00)",
                            "DrawImageCell(fontmap.plx, 105, 445, 1, 1, 401, 0, 8, 16, #FF0A141E)",
                            "DrawImageCell(fontmap.plx, 113, 445, 1, 1, 731, 0, 6, 16, #FF0A141E)"}));
}

// Hover and click state are indexed by place, counted from kButtonFirstAnswer, so place 2 is the
// entry one further on. The glow gains 10 a frame and stands at 100 after ten frames, while the
// neighbouring slot must stay at 0.
TEST_F(MessageBoxTest, PressOnAnAnswerRunsWithItsGlowSlotAndItsCaptionTurnsCyan) {
  ScreenState& s = g.screens;
  g.story.DialogueButtonOrder = {0, 0, 0, 2, 0, 0};
  s.ButtonHover[kButtonFirstAnswer + 1] = -1;  // place 2, glow slot 8
  s.ButtonClickState[kButtonFirstAnswer + 1] = 1;
  // The answer's own command clears every glow when it runs, so the glow is read while it presses.
  for (int frame = 0; frame < 10; ++frame) DrawMessageBox();
  EXPECT_NE(s.ButtonClickState[kButtonFirstAnswer + 1], 0);
  EXPECT_EQ(s.ButtonHoverGlow[8], 100);
  EXPECT_EQ(s.ButtonHoverGlow[7], 0);
  // Clearing here makes the first recorded cell the caption of the eleventh frame, because
  // captions are drawn before the letters of the text.
  fake.graphics.Clear();
  DrawMessageBox();
  const std::string caption = fake.graphics.Lines("DrawImageCell")[0];
  EXPECT_TRUE(caption.starts_with("DrawImageCell(gui-buttontext.plx, 38")) << caption;
  EXPECT_EQ(caption.find("#FFFFFF00"), std::string::npos) << "still the resting yellow: " << caption;
  DrawMessageBox();
  EXPECT_EQ(s.ButtonClickState[kButtonFirstAnswer + 1], 0) << "the press ended in its twelfth frame";
}

class GameOverTest : public ScreensTest {};

// The three drawing functions run in the order background, buttons, captions, and the indexes into
// the drawn lines rely on it. The black view is the one-colour dot image stretched to 506 by 387.
TEST_F(GameOverTest, BlackViewPictureAndTwoButtonsWithTooltips) {
  g.data.StringTable = std::vector<std::string>(30, "");
  g.data.StringTable[24] = "Menu";
  g.screens.ButtonHover[kButtonGameOverMenu] = -1;
  g.screens.ButtonPressGlow[1] = 48;
  DrawGameOverBackground();
  DrawGameOverButtons();
  DrawGameOverCaptions();
  const Lines drawn = Draws();
  ASSERT_EQ(drawn.size(), 7u);
  EXPECT_EQ(drawn[0], "DrawImage(gui-dot.plx, 102, 32, 506, 387, #FF000000)");
  EXPECT_EQ(drawn[1], "DrawImage(gui-gameover.plx, 231, 153, 1, 1, #FFFFFFFF)");
  EXPECT_EQ(drawn[2], "DrawImage(gui-menubuttonmasksmall.plx, 252, 249, 1, 1, #FFFFFF00)");
  // button 21 pressed to 48: its caption moves 4 pixels right and shrinks by 6 percent
  EXPECT_EQ(drawn[6], "DrawImageCell(gui-buttontext.plx, 362, 257, 0.94, 0.94, 0, 140, 99, 20, #FFFFFF00)");
  // The notice is the table's text with a blank added, here "Menu" turned into "Menu ".
  EXPECT_EQ(g.covers.NoticeText, "Menu ");
  EXPECT_EQ(g.covers.NoticeDuration, 0);
}

}  // namespace
