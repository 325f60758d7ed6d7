// The random generator of the fuzz targets that run the game: it never runs dry, however often the
// game draws, alternately below and above one half.
#pragma once

#include "platform/system.h"

class AlternatingRandom : public Random {
 public:
  void Randomize() override {}
  float Rnd() override { return (next_ = !next_) ? 0.25f : 0.75f; }

 private:
  bool next_ = false;
};
