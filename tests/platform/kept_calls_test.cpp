// The drawing's bookkeeping on canvases alone: the rectangle a placed call reaches, and a frame
// drawn again only where its calls changed, against the same frames drawn whole.
#include "platform/kept_calls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "random_frames.h"

namespace {

// Every pixel opaque and its own colour, so that no drawn pixel can pass for black.
SharedPicture Marked(int width, int height) {
  std::vector<uint32_t> argb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) argb.push_back(0xFF808080u | static_cast<uint32_t>(x * 5 + y * 3) << 16);
  }
  return std::make_shared<const Picture>(MakePicture(width, height, argb.data(), width, false, 0));
}

// A translucent ring with a clear middle, so that what lies under it shows through.
SharedPicture Ring() {
  std::vector<uint32_t> argb;
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 25; ++x) {
      const int d = (x - 12) * (x - 12) + (y - 12) * (y - 12);
      argb.push_back(d < 40 || d > 144 ? 0 : static_cast<uint32_t>(90 + d) << 24 | 0x4080C0u);
    }
  }
  return std::make_shared<const Picture>(MakePicture(25, 25, argb.data(), 25, false, 0));
}

// Opaque and its own colour in [3, 13) by [2, 9), clear round it, wider on the right and below, so
// that a mirrored placement shows whether the margins went with it.
SharedPicture Framed() {
  std::vector<uint32_t> argb;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 3 && x < 13 && y >= 2 && y < 9;
      argb.push_back(inside ? 0xFF808080u | static_cast<uint32_t>(x * 5 + y * 3) << 16 : 0);
    }
  }
  return std::make_shared<const Picture>(MakePicture(16, 12, argb.data(), 16, false, 0));
}

void Draw(Canvas& canvas, const Picture& picture, const CallPlacement& placed) {
  std::visit([&](const auto& where) { canvas.Draw(picture, where); }, placed.Where);
}

bool Holds(const FrameRect& outer, const FrameRect& inner) { return Union(outer, inner) == outer; }

// The rectangle a call covers holds every pixel it draws, at whole and fractional places and
// scales, mirrored or not: a pixel drawn outside it would be left stale by the next frame. At a
// whole scale it is exactly those pixels, a picture's clear margins left out, and so it is for an
// opaque picture at any scale: each pixel more is drawn again and shown for nothing.
TEST(KeptCallsTest, ACallCoversThePixelsItDraws) {
  struct Case {
    float X, Y, Width, Height;
  };
  const Case cases[] = {
      {40, 30, 16, 12},
      {40.6f, 30.4f, 16, 12},
      {40, 30, 32, 36},
      {40, 30, -16, 12},
      {40, 30, -32, -24},
      {40.5f, 30, -16.7f, -12.2f},
      {40.3f, 30.9f, 23.4f, 17.8f},
      {39.99f, 29.01f, 7.5f, 5.25f},
      {-3.5f, -2.5f, 21.3f, 13.1f},
      {-5, -4, 16, 12},
      {60, 50, 1.5f, 1},
      {60.7f, 50.2f, 100.9f, 3.3f},
  };
  const SharedPicture opaque = Marked(16, 12), framed = Framed();
  const PictureCell cell{0, 0, 16, 12};
  for (const Case& c : cases) {
    for (const SharedPicture& picture : {opaque, framed}) {
      SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y) + " " + std::to_string(c.Width) + "x" +
                   std::to_string(c.Height) + (picture == framed ? " framed" : " opaque"));
      Canvas canvas(200, 150);
      canvas.Clear();
      const std::optional<CallPlacement> placed =
          PlaceCall(*picture, c.X, c.Y, c.Width, c.Height, cell, nullptr, 0xFFFFFFFFu, canvas.Whole());
      ASSERT_TRUE(placed.has_value());
      Draw(canvas, *picture, *placed);
      FrameRect drawn{canvas.Width(), canvas.Height(), 0, 0};
      for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
          if (canvas.Pixels()[static_cast<size_t>(y * canvas.Width() + x)] == 0xFF000000u) continue;
          drawn = Union(drawn, FrameRect{x, y, x + 1, y + 1});
        }
      }
      const FrameRect covered = Intersection(placed->Covers, canvas.Whole());
      if (picture == opaque || std::holds_alternative<WholePlacement>(placed->Where)) {
        EXPECT_EQ(covered, drawn);
      } else {
        EXPECT_TRUE(Holds(covered, drawn));
      }
    }
  }
}

// A cell of nothing but clear pixels, or one lying wholly beyond its picture, changes no pixel and
// is no call at all.
TEST(KeptCallsTest, ACellWithNothingToDrawIsNoCall) {
  const SharedPicture framed = Framed();
  const FrameRect frame{0, 0, 200, 150};
  for (const PictureCell& cell :
       {PictureCell{0, 0, 3, 12}, PictureCell{0, 9, 16, 3}, PictureCell{16, 0, 4, 4}}) {
    EXPECT_FALSE(PlaceCall(*framed, 40, 30, 8, 8, cell, nullptr, 0xFFFFFFFFu, frame).has_value());
  }
  EXPECT_TRUE(PlaceCall(*framed, 40, 30, 8, 8, PictureCell{12, 8, 4, 4}, nullptr, 0xFFFFFFFFu, frame));
}

// Random frames shown through the kept calls end exactly as the same calls drawn whole on a black
// frame, also after a frame drawn without its calls kept.
TEST(KeptCallsTest, FramesDrawnWhereTheirCallsChangedEndAsFramesDrawnWhole) {
  const SharedPicture pictures[] = {Marked(30, 20), Ring()};
  random_frames::RandomFrames frames(400, 300);
  Canvas shown(400, 300), model(400, 300);
  shown.Clear();
  KeptCalls kept;
  for (int frame = 0; frame < 200; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    kept.BeginFrame();
    model.Clear();
    for (const random_frames::Drawn& call : frames.Next(frame)) {
      // As the device places a call: the cell's size scaled, turned about a point of it.
      const PictureCell cell{call.CellX, call.CellY, call.CellWidth, call.CellHeight};
      const PictureTurn turn{10, 10, call.Angle};
      const SharedPicture& picture = pictures[call.Image];
      const std::optional<CallPlacement> placed =
          PlaceCall(*picture, call.X, call.Y, static_cast<float>(call.CellWidth) * call.ScaleX,
                    static_cast<float>(call.CellHeight) * call.ScaleY, cell,
                    call.Angle != 0 ? &turn : nullptr, static_cast<uint32_t>(call.Colour), model.Whole());
      if (!placed) continue;
      kept.Keep(picture, *placed);
      Draw(model, *picture, *placed);
    }
    kept.Show(shown);
    ASSERT_EQ(shown.Pixels(), model.Pixels());
    if (frame % 50 == 49) {
      shown.Clear();
      kept.ForgetShown();
    }
  }
}

}  // namespace
