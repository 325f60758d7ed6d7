// The random generator of the fuzz targets that run the game: it never runs dry, however often the
// game draws, and its draws walk the whole range from 0 up to (not quite) 1, so a loop that waits
// for a draw in any part of the range ends (a monster that may step only one way finds it).
#pragma once

#include <cstdint>

#include "platform/system.h"

class WalkingRandom : public Random {
 public:
  void Randomize() override {}
  // A step of the golden ratio's share of 2^24 on a 24-bit wheel: an odd step, so every one of the
  // 2^24 values comes once a turn, and near draws fall far apart. Each value is exact in a float.
  float Rnd() override {
    position_ = (position_ + kStep) & kWheel;
    return static_cast<float>(position_) * 0x1p-24f;
  }

 private:
  static constexpr uint32_t kWheel = (uint32_t{1} << 24) - 1;
  static constexpr uint32_t kStep = 10'368'889;
  uint32_t position_ = 0;
};
