// Under a real X server (the tests run under Xvfb) the server's own pixels of the window are read
// back: only the rectangles that changed are handed to the window, and the server must then hold
// the frame, whatever changed and wherever. The offscreen driver cannot show this, as its window
// is the surface those rectangles are copied into.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "sdl_fixture.h"
#include "x_server_pixels.h"

using namespace sdl_test;

namespace {

// The X driver for this test's window, whatever the other tests of the program use.
class OnTheXDriver {
 public:
  OnTheXDriver() {
    if (const char* value = std::getenv("SDL_VIDEODRIVER")) kept_ = value;
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~OnTheXDriver() {
    if (kept_) {
      ::setenv("SDL_VIDEODRIVER", kept_->c_str(), 1);
    } else {
      ::unsetenv("SDL_VIDEODRIVER");
    }
  }
  OnTheXDriver(const OnTheXDriver&) = delete;
  OnTheXDriver& operator=(const OnTheXDriver&) = delete;

 private:
  std::optional<std::string> kept_;
};

// Every pixel its own opaque colour, so that a pixel out of place shows.
uint32_t Patterned(int x, int y) {
  return 0xFF000000u | static_cast<uint32_t>(x * 3 & 0xFF) << 16 | static_cast<uint32_t>(y * 5 & 0xFF) << 8 |
         static_cast<uint32_t>((x + 7 * y) & 0xFF);
}

class XServerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X server";
    if (!window.Create("Test", 0, 0, 10, 10)) GTEST_SKIP() << "no X server: " << SDL_GetError();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    const int depth = XServerWindowDepth(SDL_GetWindowFromID(window.Handle()));
    // Fewer bits a channel than the frame's 8 cannot hold the frame's colours.
    if (depth != 24 && depth != 32) GTEST_SKIP() << "the X server's visual has " << depth << " bits a pixel";
    // Unaccelerated, as the game asks by default: the renderer whose output is the window's surface.
    ASSERT_TRUE(graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, 0, 0)) << SDL_GetError();
    ASSERT_EQ(graphics.RendererName(), "software");
    WritePng(folder / "large.png", 400, 300, Patterned);
    WritePng(folder / "small.png", 30, 20, [](int x, int y) { return Patterned(x + 100, y + 40); });
    large = graphics.LoadImage((folder / "large.png").string(), 0);
    small = graphics.LoadImage((folder / "small.png").string(), 0);
    ASSERT_GE(large, 0);
    ASSERT_GE(small, 0);
  }

  void Show(int largeX, int largeY, int smallX, int smallY, int32_t smallColour) {
    ASSERT_TRUE(graphics.BeginFrame());
    graphics.DrawImage(large, static_cast<int16_t>(largeX), static_cast<int16_t>(largeY), 1, 1, Plain());
    graphics.DrawImage(small, static_cast<int16_t>(smallX), static_cast<int16_t>(smallY), 1, 1, smallColour);
    ASSERT_TRUE(graphics.EndFrame());
  }

  int32_t Plain() { return graphics.MakeColourFromAlpha(255); }

  // How many pixels of the server's window differ from the frame shown last.
  size_t DifferingFromFrame() {
    std::vector<uint32_t> frame;
    const std::vector<uint32_t> server = XServerWindowPixels(SDL_GetWindowFromID(window.Handle()), 800, 600);
    if (!graphics.ReadFrame(frame) || server.size() != frame.size()) return frame.size() + 1;
    size_t differing = 0;
    for (size_t i = 0; i < frame.size(); ++i) differing += server[i] != (frame[i] & 0xFFFFFF);
    return differing;
  }

  OnTheXDriver xDriver;
  SdlSession session;
  SdlWindow window{session};
  SdlGraphicsDevice graphics{session};
  TempFolder folder;
  int16_t large = -1, small = -1;
};

TEST_F(XServerWindowTest, ShowsEveryFrameFromTheRectanglesThatChanged) {
  struct Step {
    const char* What;
    int LargeX, LargeY, SmallX, SmallY;
    bool Tinted;
  };
  const Step steps[] = {
      {"the first frame, whole", 0, 0, 50, 50, false},
      {"a small picture moved (the two parts it left and took)", 0, 0, 500, 400, false},
      {"a large picture moved", 300, 200, 500, 400, false},
      {"the small one moved onto the large one and tinted", 300, 200, 420, 330, true},
      {"nothing changed", 300, 200, 420, 330, true},
      {"the small one back off it, untinted", 300, 200, 700, 20, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.What);
    Show(step.LargeX, step.LargeY, step.SmallX, step.SmallY,
         step.Tinted ? graphics.MakeColourArgb(255, 255, 128, 0) : Plain());
    EXPECT_EQ(DifferingFromFrame(), 0u);
  }
}

}  // namespace
