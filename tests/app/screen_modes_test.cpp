// The table of screen modes: a row for every mode, found by its own value, and none for the rest.
#include <gtest/gtest.h>

#include "app/screen_modes.h"
#include "world/game_modes.h"

namespace {

TEST(ScreenModesTest, EveryModeFindsItsOwnRowThatDrawsItsScreen) {
  for (int16_t mode = kFirstMode; mode <= kLastMode; ++mode) {
    const ScreenMode* screen = ScreenModeOf(mode);
    ASSERT_NE(screen, nullptr) << mode;
    EXPECT_EQ(screen->mode, mode) << "rows out of order";
    EXPECT_NE(screen->frame, nullptr) << mode;
    EXPECT_LE(screen->firstButton, screen->lastButton) << mode;
    EXPECT_LT(screen->lastButton, kButtonCount) << mode;
  }
  EXPECT_EQ(ScreenModeOf(kFirstMode - 1), nullptr);
  EXPECT_EQ(ScreenModeOf(kLastMode + 1), nullptr);
}

}  // namespace
