// The drawing's bookkeeping on canvases alone: the rectangle a placed call reaches, and a frame
// drawn again only where its calls changed, against the same frames drawn whole.
#include "platform/kept_calls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

void Draw(Canvas& canvas, const Picture& picture, const CallPlacement& placed) {
  std::visit([&](const auto& where) { canvas.Draw(picture, where); }, placed.Where);
}

// The rectangle a call covers is exactly the pixels it draws, at whole and fractional places and
// scales, mirrored or not: a pixel drawn outside it would be left stale by the next frame, and each
// pixel more is drawn again for nothing.
TEST(KeptCallsTest, ACallCoversExactlyThePixelsItDraws) {
  struct Case {
    float X, Y, Width, Height;
  };
  const Case cases[] = {
      {40, 30, 16, 12},       {40.6f, 30.4f, 16, 12},  {40, 30, 32, 36},       {40, 30, -16, 12},
      {40.5f, 30, -16.7f, -12.2f}, {40.3f, 30.9f, 23.4f, 17.8f}, {39.99f, 29.01f, 7.5f, 5.25f},
      {-3.5f, -2.5f, 21.3f, 13.1f}, {60, 50, 1.5f, 1}, {60.7f, 50.2f, 100.9f, 3.3f},
  };
  const SharedPicture picture = Marked(16, 12);
  const PictureCell cell{0, 0, 16, 12};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y) + " " + std::to_string(c.Width) + "x" +
                 std::to_string(c.Height));
    Canvas canvas(200, 150);
    canvas.Clear();
    const std::optional<CallPlacement> placed =
        PlaceCall(c.X, c.Y, c.Width, c.Height, cell, nullptr, 0xFFFFFFFFu, canvas.Whole());
    ASSERT_TRUE(placed.has_value());
    Draw(canvas, *picture, *placed);
    FrameRect drawn{canvas.Width(), canvas.Height(), 0, 0};
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        if (canvas.Pixels()[static_cast<size_t>(y * canvas.Width() + x)] == 0xFF000000u) continue;
        drawn = Union(drawn, FrameRect{x, y, x + 1, y + 1});
      }
    }
    EXPECT_EQ(Intersection(placed->Covers, canvas.Whole()), drawn);
  }
}

// Random frames, each the last one changed a little (moved, recoloured, added, removed, turned, sent
// off the frame), and now and then so much that the whole frame is drawn again: shown through the
// kept calls, each ends exactly as the same calls drawn whole on a black frame.
TEST(KeptCallsTest, FramesDrawnWhereTheirCallsChangedEndAsFramesDrawnWhole) {
  struct Drawn {
    int Picture;
    float X, Y, Width, Height;
    PictureCell Cell;
    float Angle;  // turned about a point near its corner when not 0
    uint32_t Colour;
  };
  const SharedPicture pictures[] = {Marked(30, 20), Ring()};
  std::mt19937 random(20261218);
  auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto make = [&] {
    const float scales[] = {1, 2, -1, 0.75f, 1.5f};
    const PictureCell cell{whole(-2, 10), whole(-2, 10), whole(1, 30), whole(1, 25)};
    return Drawn{whole(0, 1),
                 static_cast<float>(whole(-40, 420)) + (whole(0, 3) == 0 ? 0.4f : 0.0f),
                 static_cast<float>(whole(-30, 320)),
                 static_cast<float>(cell.Width) * scales[whole(0, 4)],
                 static_cast<float>(cell.Height) * scales[whole(0, 4)],
                 cell,
                 whole(0, 5) == 0 ? 0.3f * static_cast<float>(whole(1, 20)) : 0.0f,
                 whole(0, 2) == 0 ? static_cast<uint32_t>(whole(60, 255)) << 24 | 0xC8FF78u : 0xFFFFFFFFu};
  };
  // A backdrop most calls lie over, so that the parts drawn again hold more than their own calls.
  std::vector<Drawn> calls{{0, 0, 0, 400, 300, {0, 0, 30, 20}, 0, 0xFFFFFFFFu}};
  for (int i = 0; i < 30; ++i) calls.push_back(make());

  Canvas shown(400, 300), model(400, 300);
  shown.Clear();
  KeptCalls kept;
  for (int frame = 0; frame < 200; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const int changes = frame % 25 == 24 ? 40 : whole(0, 3);
    for (int c = 0; c < changes; ++c) {
      const auto at = static_cast<size_t>(whole(1, static_cast<int>(calls.size()) - 1));
      switch (whole(0, 5)) {
        case 0:
          calls[at].X += static_cast<float>(whole(-6, 6));
          calls[at].Y += static_cast<float>(whole(-6, 6));
          break;
        case 1:
          calls[at].Colour = static_cast<uint32_t>(whole(0, 255)) << 24 | 0xFFFFFFu;
          break;
        case 2:
          calls.insert(calls.begin() + static_cast<ptrdiff_t>(at), make());
          break;
        case 3:
          if (calls.size() > 2) calls.erase(calls.begin() + static_cast<ptrdiff_t>(at));
          break;
        case 4:
          calls[at].Angle += 0.2f;
          break;
        default:
          calls[at].X = 5000;
          break;
      }
    }
    kept.BeginFrame();
    model.Clear();
    for (const Drawn& call : calls) {
      const PictureTurn turn{3, 4, call.Angle};
      const std::optional<CallPlacement> placed =
          PlaceCall(call.X, call.Y, call.Width, call.Height, call.Cell, call.Angle != 0 ? &turn : nullptr,
                    call.Colour, model.Whole());
      if (!placed) continue;
      const SharedPicture& picture = pictures[call.Picture];
      kept.Keep(picture, *placed);
      Draw(model, *picture, *placed);
    }
    kept.Show(shown);
    ASSERT_EQ(shown.Pixels(), model.Pixels());
    if (frame % 50 == 49) {
      // Drawn without its calls kept: the next frame cannot build on the calls before.
      shown.Clear();
      kept.ForgetShown();
    }
  }
}

}  // namespace
