// The real random generator's seeding, which repeatable runs rely on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/system_clock.h"

namespace {

std::vector<float> Draws(SystemRandom& random, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Rnd());
  return values;
}

}  // namespace

TEST(SystemRandomTest, ASeedRestartsTheSequenceWhateverCameBefore) {
  SystemRandom first;
  first.Seed(3);
  const std::vector<float> seeded = Draws(first, 50);
  for (float v : seeded) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
  }

  // Draws and a reseed from the clock in between do not matter once the seed is set again.
  SystemRandom second;
  Draws(second, 7);
  second.Randomize();
  second.Seed(3);
  EXPECT_EQ(Draws(second, 50), seeded);

  second.Seed(4);
  EXPECT_NE(Draws(second, 50), seeded);
}
