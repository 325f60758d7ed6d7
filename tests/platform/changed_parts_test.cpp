// The device draws, uploads and copies to the window only the parts of a frame whose calls differ
// from the last frame's. Whatever the calls do from frame to frame, the frame and the window must
// end exactly as a device drawing every frame whole leaves them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "random_frames.h"
#include "sdl_fixture.h"

using namespace sdl_test;

namespace {

// A translucent ring with a clear middle: what lies under it shows through.
uint32_t Ring(int x, int y) {
  const int dx = x - 12, dy = y - 12, d = dx * dx + dy * dy;
  if (d < 40 || d > 144) return 0x00000000u;
  return static_cast<uint32_t>(90 + d) << 24 | static_cast<uint32_t>(x * 9) << 16 |
         static_cast<uint32_t>(y * 9) << 8 | 0x40;
}

// Every pixel its own opaque colour.
uint32_t Marked(int x, int y) {
  return 0xFF000000u | static_cast<uint32_t>(x * 7) << 16 | static_cast<uint32_t>(y * 7) << 8 |
         static_cast<uint32_t>((x * 37 + y * 71) % 256);
}

using random_frames::Drawn;

void DrawOn(SdlGraphicsDevice& device, const Drawn& call) {
  if (call.Angle != 0) {
    device.DrawImageCellRotatedF(call.Image, call.X, call.Y, call.ScaleX, call.ScaleY, call.CellX, call.CellY,
                                 call.CellWidth, call.CellHeight, 10, 10, call.Angle, call.Colour);
  } else {
    device.DrawImageCellF(call.Image, call.X, call.Y, call.ScaleX, call.ScaleY, call.CellX, call.CellY,
                          call.CellWidth, call.CellHeight, call.Colour);
  }
}

// A second window whose device draws every frame whole: the model the first must match.
class ChangedPartsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    ASSERT_TRUE(modelWindow.Create("Model", 0, 0, 10, 10)) << SDL_GetError();
    ASSERT_TRUE(model.OpenDisplay(modelWindow.Handle(), -1, 800, 600, 4, -1, 0)) << SDL_GetError();
    model.DrawEveryFrameWhole(true);
    WritePng(folder / "marked.png", 30, 20, Marked);
    WritePng(folder / "ring.png", 25, 25, Ring);
    for (const char* name : {"marked.png", "ring.png"}) {
      ASSERT_EQ(graphics.LoadImage((folder / name).string(), 0),
                model.LoadImage((folder / name).string(), 0));
    }
  }

  // Shows a frame of the calls on both devices.
  void Show(const std::vector<Drawn>& calls) {
    for (SdlGraphicsDevice* device : {&graphics, &model}) {
      ASSERT_TRUE(device->BeginFrame());
      for (const Drawn& call : calls) DrawOn(*device, call);
      ASSERT_TRUE(device->EndFrame());
    }
  }

  // The frame as the model draws it, and the window showing exactly that frame.
  ::testing::AssertionResult AsTheModel() {
    std::vector<uint32_t> frame, expected, window;
    int width = 0, height = 0;
    if (!graphics.ReadFrame(frame) || !model.ReadFrame(expected) ||
        !graphics.ReadWindow(window, width, height))
      return ::testing::AssertionFailure() << "not readable";
    if (frame != expected)
      return ::testing::AssertionFailure() << Differing(frame, expected) << " frame pixels";
    if (width != 800 || height != 600)
      return ::testing::AssertionFailure() << "window " << width << "x" << height;
    for (uint32_t& pixel : expected) pixel |= 0xFF000000u;
    if (window != expected)
      return ::testing::AssertionFailure() << Differing(window, expected) << " window pixels";
    return ::testing::AssertionSuccess();
  }

  static size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t count = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
    return count;
  }

  SdlSession modelSession;
  SdlWindow modelWindow{modelSession};
  SdlGraphicsDevice model{modelSession};
};

// Random frames, each the last one changed a little (moved, recoloured, added, removed, turned,
// a call sent off the frame), now and then shown stretched in part, and now and then changed so
// much that the whole frame is drawn again.
TEST_F(ChangedPartsTest, FramesChangedCallByCallEndAsFramesDrawnWhole) {
  random_frames::RandomFrames frames(800, 600);
  for (int frame = 0; frame < 150; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    Show(frames.Next(frame));
    ASSERT_TRUE(AsTheModel());
    if (frames.Whole(0, 20) == 0) {
      ASSERT_TRUE(graphics.PresentRegion(100, 100, 200, 150, 0, 0, 400, 300));
      ASSERT_TRUE(model.PresentRegion(100, 100, 200, 150, 0, 0, 400, 300));
    }
  }
}

// A frame drawing the same calls as the last still changes where a handle now names another
// picture, and a picture freed after it was drawn still shows in that frame.
TEST_F(ChangedPartsTest, AHandleGivenToAnotherPictureIsAChange) {
  const int32_t plain = graphics.MakeColourFromAlpha(255);
  const std::vector<Drawn> calls{{0, 50, 40, 2, 2, 0, 0, 30, 20, 0, plain},
                                 {1, 300, 200, 3, 3, 0, 0, 25, 25, 0, plain}};
  Show(calls);
  ASSERT_TRUE(AsTheModel());
  for (SdlGraphicsDevice* device : {&graphics, &model}) {
    ASSERT_TRUE(device->FreeImage(0));
    ASSERT_TRUE(device->FreeImage(1));
    ASSERT_EQ(device->LoadImage((folder / "ring.png").string(), 0), 0);
    ASSERT_EQ(device->LoadImage((folder / "marked.png").string(), 0), 1);
  }
  Show(calls);
  EXPECT_TRUE(AsTheModel());

  for (SdlGraphicsDevice* device : {&graphics, &model}) {
    ASSERT_TRUE(device->BeginFrame());
    for (const Drawn& call : calls) DrawOn(*device, call);
    ASSERT_TRUE(device->FreeImage(1));
    ASSERT_TRUE(device->EndFrame());
  }
  EXPECT_TRUE(AsTheModel());
  EXPECT_NE(FramePixel(310, 210), kBlack) << "the freed picture was drawn before it was freed";
}

// A frame whose calls are those of the last one hands the window nothing, unless the window lost
// what it showed (here, uncovered): then the whole frame goes to it again.
TEST_F(ChangedPartsTest, AFrameThatChangesNothingIsNotHandedToTheWindow) {
  const int32_t plain = graphics.MakeColourFromAlpha(255);
  std::vector<Drawn> calls{{0, 0, 0, 800.0f / 30, 30, 0, 0, 30, 20, 0, plain},
                           {1, 300, 200, 3, 3, 0, 0, 25, 25, 0, plain}};
  Show(calls);
  const int64_t shown = graphics.WindowUpdates();
  Show(calls);
  EXPECT_EQ(graphics.WindowUpdates(), shown);
  calls[1].X += 4;
  Show(calls);
  EXPECT_EQ(graphics.WindowUpdates(), shown + 1);
  ASSERT_TRUE(AsTheModel());

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = static_cast<Uint32>(window.Handle());
  SDL_PushEvent(&exposed);
  SDL_PumpEvents();
  Show(calls);
  EXPECT_EQ(graphics.WindowUpdates(), shown + 2);
  EXPECT_TRUE(AsTheModel());
}

// Resized and back to the frame's size between two frames, the window gets a new surface: the
// next frame is copied whole, though only a little of it changed.
TEST_F(ChangedPartsTest, AWindowResizedAndBackIsShownWhole) {
  const int32_t plain = graphics.MakeColourFromAlpha(255);
  std::vector<Drawn> calls{{0, 0, 0, 800.0f / 30, 30, 0, 0, 30, 20, 0, plain},
                           {1, 300, 200, 3, 3, 0, 0, 25, 25, 0, plain}};
  Show(calls);
  ASSERT_TRUE(AsTheModel());
  SDL_Window* sdlWindow = SDL_GetWindowFromID(static_cast<Uint32>(window.Handle()));
  ASSERT_NE(sdlWindow, nullptr);
  SDL_SetWindowSize(sdlWindow, 640, 480);
  SDL_PumpEvents();
  SDL_SetWindowSize(sdlWindow, 800, 600);
  SDL_PumpEvents();
  calls[1].X += 4;
  Show(calls);
  EXPECT_TRUE(AsTheModel());
}

}  // namespace
