// Random helpers.
#include "world/random_helpers.h"

#include "core/numeric.h"
#include "platform/platform.h"
#include "world/world.h"

float RandomRange(int16_t Min, int16_t Max) {
  const float r = platform().Rng->Rnd();
  // The difference is taken in full width: 16-bit bounds far apart must not overflow.
  const int32_t span = int32_t{Max} - int32_t{Min};
  return static_cast<float>(static_cast<double>(r) * span + Min);
}

void InitRandomTable() {
  float sign = 1;
  for (RandomEntry& entry : g.shell.RandomTable) {
    // Two draws per entry, radius first: the order is part of what a seed reproduces.
    entry.Amount = RoundHalfEven<int16_t>(static_cast<double>(platform().Rng->Rnd()) * 40 + 20);
    entry.Drift = platform().Rng->Rnd() * sign;
    sign = -sign;
  }
}
