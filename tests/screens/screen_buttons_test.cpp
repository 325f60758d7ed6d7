// The shared reading of a button table: finding a row by its id.
#include "screens/screen_buttons.h"

#include <gtest/gtest.h>
#include <array>
#include <stdexcept>

namespace {

constexpr std::array<ScreenButton, 2> kTwoButtons = {{
    {.id = 7, .hit = {1, 2, 3, 4}, .face = ButtonFace::Small, .at = {10, 20}, .glow = 0},
    {.id = 3, .hit = {5, 6, 7, 8}, .face = ButtonFace::Large, .at = {30, 40}, .glow = 1},
}};

TEST(ButtonRowTest, FindsEachRowByItsIdAndRefusesAnIdTheTableLacks) {
  EXPECT_EQ(&ButtonRow(kTwoButtons, 7), &kTwoButtons[0]);
  EXPECT_EQ(&ButtonRow(kTwoButtons, 3), &kTwoButtons[1]);
  // The row just past the table must not be taken for the missing one.
  EXPECT_THROW(ButtonRow(ButtonTable(kTwoButtons).first(1), 3), std::out_of_range);
  EXPECT_THROW(ButtonRow(kTwoButtons, 4), std::out_of_range);
  EXPECT_FALSE(OwnsButton(kTwoButtons, 4));
}

}  // namespace
