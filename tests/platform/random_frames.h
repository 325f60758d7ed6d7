// Random frames of drawing calls as the game makes them, each the last one changed a little (moved,
// recoloured, added, removed, turned, a call sent off the frame) and now and then so much that the
// whole frame is drawn again: what the tests of drawing only the changed parts compare against the
// same frames drawn whole.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace random_frames {

// One drawing call: a cell of picture 0 or 1 at (X, Y), scaled, turned about (10, 10) when its
// angle is not 0.
struct Drawn {
  int16_t Image;
  float X, Y, ScaleX, ScaleY;
  int16_t CellX, CellY, CellWidth, CellHeight;
  float Angle;
  int32_t Colour;
};

class RandomFrames {
 public:
  // Frames of the given size: a backdrop over all of it and 30 calls at first.
  RandomFrames(int width, int height) : width_(width), height_(height) {
    calls_.push_back(
        {0, 0, 0, static_cast<float>(width) / 30, static_cast<float>(height) / 20, 0, 0, 30, 20, 0, kOpaque});
    for (int i = 0; i < 30; ++i) calls_.push_back(Make());
  }

  // The calls of frame `frame` (counted from 0), the last frame's changed.
  const std::vector<Drawn>& Next(int frame) {
    const int changes = frame % 25 == 24 ? 40 : Whole(0, 3);
    for (int c = 0; c < changes; ++c) Change();
    return calls_;
  }

  int Whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

 private:
  static constexpr int32_t kOpaque = -1;  // white, opaque: the picture as it is

  Drawn Make() {
    const float scales[] = {1, 2, -1, 0.75f, 1.5f};
    return Drawn{static_cast<int16_t>(Whole(0, 1)),
                 static_cast<float>(Whole(-40, width_ + 20)) + (Whole(0, 3) == 0 ? 0.4f : 0.0f),
                 static_cast<float>(Whole(-30, height_ + 20)),
                 scales[Whole(0, 4)],
                 scales[Whole(0, 4)],
                 static_cast<int16_t>(Whole(-2, 10)),
                 static_cast<int16_t>(Whole(-2, 10)),
                 static_cast<int16_t>(Whole(1, 30)),
                 static_cast<int16_t>(Whole(1, 25)),
                 Whole(0, 5) == 0 ? 0.3f * static_cast<float>(Whole(1, 20)) : 0.0f,
                 Whole(0, 2) == 0
                     ? static_cast<int32_t>(static_cast<uint32_t>(Whole(60, 255)) << 24 | 0xC8FF78u)
                     : kOpaque};
  }

  // One change to a call other than the backdrop.
  void Change() {
    const auto at = static_cast<size_t>(Whole(1, static_cast<int>(calls_.size()) - 1));
    switch (Whole(0, 5)) {
      case 0:
        calls_[at].X += static_cast<float>(Whole(-6, 6));
        calls_[at].Y += static_cast<float>(Whole(-6, 6));
        break;
      case 1:
        calls_[at].Colour = static_cast<int32_t>(static_cast<uint32_t>(Whole(0, 255)) << 24 | 0xFFFFFFu);
        break;
      case 2:
        calls_.insert(calls_.begin() + static_cast<ptrdiff_t>(at), Make());
        break;
      case 3:
        if (calls_.size() > 2) calls_.erase(calls_.begin() + static_cast<ptrdiff_t>(at));
        break;
      case 4:
        calls_[at].Angle += 0.2f;
        break;
      default:
        calls_[at].X = 5000;
        break;
    }
  }

  int width_, height_;
  std::mt19937 random_{20261218};
  std::vector<Drawn> calls_;
};

}  // namespace random_frames
