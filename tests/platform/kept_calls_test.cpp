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
      std::optional<CallPlacement> placed =
          PlaceCall(c.X, c.Y, c.Width, c.Height, cell, nullptr, 0xFFFFFFFFu, canvas.Whole());
      ASSERT_TRUE(placed.has_value());
      ASSERT_TRUE(NarrowToDrawn(*picture, *placed));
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
// is no call at all, at whatever scale.
TEST(KeptCallsTest, ACellWithNothingToDrawIsNoCall) {
  const SharedPicture framed = Framed();
  const FrameRect frame{0, 0, 200, 150};
  const auto draws = [&](const PictureCell& cell, float width) {
    std::optional<CallPlacement> placed = PlaceCall(40, 30, width, 8, cell, nullptr, 0xFFFFFFFFu, frame);
    return placed.has_value() && NarrowToDrawn(*framed, *placed);
  };
  for (const float width : {8.0f, 8.5f}) {
    for (const PictureCell& cell :
         {PictureCell{0, 0, 3, 12}, PictureCell{0, 9, 16, 3}, PictureCell{16, 0, 4, 4}}) {
      EXPECT_FALSE(draws(cell, width));
    }
    EXPECT_TRUE(draws(PictureCell{12, 8, 4, 4}, width));
  }
}

// A picture drawn over a spot that changes every frame: where the picture is opaque throughout,
// what lies under it is not drawn, and wherever anything of it shows through (a clear hole, a clear
// margin, a translucent colour), the frame must still end as the same calls drawn whole.
TEST(KeptCallsTest, WhatACallHidesIsLeftUndrawnAndWhatShowsThroughIsDrawn) {
  struct Case {
    const char* What;
    int Over;  // 0 opaque throughout, 1 a ring with a clear middle, 2 opaque inside clear margins
    float X, Y, Width, Height;
    PictureCell Cell;
    uint32_t Colour;
  };
  const Case cases[] = {
      {"opaque", 0, 30, 20, 30, 20, {0, 0, 30, 20}, 0xFFFFFFFFu},
      {"opaque, tinted", 0, 30, 20, 30, 20, {0, 0, 30, 20}, 0xFF40C080u},
      {"opaque, twice its size", 0, 20, 10, 60, 40, {0, 0, 30, 20}, 0xFFFFFFFFu},
      {"opaque, a cell of it", 0, 38, 24, 16, 12, {9, 6, 16, 12}, 0xFFFFFFFFu},
      {"opaque, a cell smaller than the spot", 0, 44, 28, 8, 6, {9, 6, 8, 6}, 0xFFFFFFFFu},
      {"opaque, mirrored", 0, 60, 20, -30, 20, {0, 0, 30, 20}, 0xFFFFFFFFu},
      {"opaque, translucent colour", 0, 30, 20, 30, 20, {0, 0, 30, 20}, 0xC0FFFFFFu},
      {"opaque, stretched", 0, 30, 20, 31, 21, {0, 0, 30, 20}, 0xFFFFFFFFu},
      {"a ring's clear middle", 1, 21, 5, 50, 50, {0, 0, 25, 25}, 0xFFFFFFFFu},
      {"clear margins", 2, 24, 20, 32, 24, {0, 0, 16, 12}, 0xFFFFFFFFu},
  };
  const SharedPicture over[] = {Marked(30, 20), Ring(), Framed()};
  const SharedPicture under = Marked(6, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Canvas shown(120, 90), model(120, 90);
    shown.Clear();
    KeptCalls kept;
    for (int frame = 0; frame < 4; ++frame) {
      kept.BeginFrame();
      model.Clear();
      const auto draw = [&](const SharedPicture& picture, float x, float y, float width, float height,
                            const PictureCell& cell, uint32_t colour) {
        const std::optional<CallPlacement> placed =
            PlaceCall(x, y, width, height, cell, nullptr, colour, model.Whole());
        ASSERT_TRUE(placed.has_value());
        kept.Keep(picture, *placed);
        Draw(model, *picture, *placed);
      };
      // The spot lies under the ring's clear middle, partly under the clear margin on the right,
      // and inside every other picture's rectangle but the smallest cell's.
      draw(under, 40, 26, 12, 8, PictureCell{0, 0, 6, 4}, 0xFF000000u | static_cast<uint32_t>(frame * 60));
      draw(over[c.Over], c.X, c.Y, c.Width, c.Height, c.Cell, c.Colour);
      kept.Show(shown);
      ASSERT_EQ(shown.Pixels(), model.Pixels()) << "frame " << frame;
    }
  }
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
          PlaceCall(call.X, call.Y, static_cast<float>(call.CellWidth) * call.ScaleX,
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
