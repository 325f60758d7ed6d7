// A message that the desktop's box cannot show: the game's own box shows it until a key or a click,
// or, with no frame to draw, standard error tells it; the game never goes on without a word.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "screens/own_message_box.h"
#include "screens_fixture.h"

namespace {

class OwnMessageBoxTest : public ScreensTest {
 protected:
  OwnMessageBoxTest() { fake.messages.FailShowing(); }

  // The box's frames: each begins, draws the dialogue box and the text's glyphs, and ends.
  int FramesShown() const { return static_cast<int>(fake.graphics.Calls("EndFrame").size()); }
};

TEST_F(OwnMessageBoxTest, ShowsTheTextInTheDialogueBoxUntilAKeyOrAClick) {
  for (const bool key : {true, false}) {
    SCOPED_TRACE(key ? "key" : "click");
    fake.graphics.Clear();
    const int pumpsBefore = fake.window.Pumps();
    fake.window.OnPump([&](int pump) {
      if (pump != pumpsBefore + 3) return;
      if (key) {
        fake.window.QueueKeyDown(13);
      } else {
        fake.window.QueueMouseDown(1, 400, 300);
      }
    });
    ::testing::internal::CaptureStderr();
    ShowMessage("No way");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(fake.window.Pumps(), pumpsBefore + 3);
    EXPECT_EQ(FramesShown(), 3);
    const std::vector<std::string> drawn = Draws();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0], "DrawImage(gui-dialogbox.plx, 89, 431, 1, 1, #FFFFFFFF)");
    // The box, the five glyphs of "No way" from the left margin of the dialogue text, and the answer
    // with its two glyphs, a frame.
    EXPECT_EQ(drawn.size(), 3u * 9u);
    EXPECT_NE(drawn[1].find("105, 445"), std::string::npos) << drawn[1];
  }
}

// The box asks nothing, so it shows one answer: OK on an answer button in the dialogue's first
// answer place (the right-most), centred in the captions' yellow, and the other three places stay
// as the picture leaves them, empty.
TEST_F(OwnMessageBoxTest, ItsOneAnswerIsOKInTheFirstAnswerPlace) {
  fake.window.OnPump([&](int) { fake.window.QueueKeyDown(13); });
  ShowMessage("No way");
  const std::vector<std::string> drawn = Draws();
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_EQ(drawn[6], "DrawImage(gui-menubuttonsmall.plx, 514, 528, 1, 1, #FFFFFFFF)");
  // "OK" is 16 pixels wide in the test's font: 41 pixels on either side within the place's 98.
  EXPECT_EQ(drawn[7].rfind("DrawImageCell(fontmap.plx, 555, 536, ", 0), 0u) << drawn[7];
  EXPECT_EQ(drawn[8].rfind("DrawImageCell(fontmap.plx, 563, 536, ", 0), 0u) << drawn[8];
  EXPECT_TRUE(drawn[8].ends_with("#FFFFFF00)")) << drawn[8];
}

// The longest message the game shows, a saved game of another version, wraps onto lines inside the
// dialogue box's text area, above the line over its button row: none of it runs off the box.
TEST_F(OwnMessageBoxTest, ALongMessageWrapsInsideTheBox) {
  const std::string message =
      "This saved game was made by another version of the game (-8-)! This version reads saved games of "
      "version -9-. The saved game cannot be loaded.";
  fake.window.OnPump([&](int) { fake.window.QueueKeyDown(13); });
  ShowMessage(message);
  std::set<int64_t> lines;
  size_t glyphs = 0;
  // The message's glyphs are drawn after the box's picture and before the answer's button.
  for (const RecordedCall& call : fake.graphics.Calls()) {
    if (call.op == "DrawImage" && call.file == "gui-menubuttonsmall.plx") break;
    if (call.op != "DrawImageCell" || call.file != "fontmap.plx") continue;
    const int64_t x = call.Int(1), y = call.Int(2), width = call.Int(7), height = call.Int(8);
    EXPECT_GE(x, 105);
    EXPECT_LE(x + width, 89 + 536 - 10) << "glyph at " << x << ", " << y;
    EXPECT_LE(y + height, 431 + 90) << "glyph at " << x << ", " << y;
    lines.insert(y);
    ++glyphs;
  }
  // Every letter of the message is drawn, on more than one line.
  EXPECT_EQ(glyphs, message.size() - static_cast<size_t>(std::count(message.begin(), message.end(), ' ')));
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(OwnMessageBoxTest, EndsWhenTheDisplayIsLost) {
  fake.window.OnPump([&](int pump) {
    if (pump == 2) fake.graphics.SetDisplayAlive(0);
  });
  ShowMessage("No way");
  EXPECT_EQ(FramesShown(), 2);
}

TEST_F(OwnMessageBoxTest, WithoutAFrameToDrawTheTextGoesToStandardError) {
  // Before the display opens, and before the font is loaded.
  for (const bool display : {false, true}) {
    SCOPED_TRACE(display ? "no font" : "no display");
    fake.graphics.SetDisplayAlive(display ? -1 : 0);
    if (display) g.shell.FontGlyphs = {};
    ::testing::internal::CaptureStderr();
    ShowMessage("The display cannot be opened.");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "J.O.V Velmorath: The display cannot be opened.\n");
    EXPECT_EQ(FramesShown(), 0);
  }
}

}  // namespace
