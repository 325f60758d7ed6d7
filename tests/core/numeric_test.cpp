// Rounding, truncation, tick arithmetic and the leading-number parser.
#include "core/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double in;
    // Exact halves go both ways: 127.5 goes up to 128 but 126.5 goes down to 126, where adding a
    // half and flooring would give 127. 2.4999 and 2.5001 are no halves and go to the nearer
    // number.
    int32_t out;
  } cases[] = {{127.5, 128}, {126.5, 126}, {37.5, 38},  {0.5, 0},    {1.5, 2},   {-0.5, 0},
               {-1.5, -2},   {-2.5, -2},   {2.4999, 2}, {2.5001, 3}, {12.5, 12}, {-7.6, -8}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven<int32_t>(c.in), c.out) << c.in;
}

TEST(RoundHalfEven, ReportsValuesOutsideTheTargetWidth) {
  // The range is checked on the rounded value, not on the input: 255.4 is above 255 yet fits,
  // while -0.6 becomes -1 and does not.
  EXPECT_EQ(RoundHalfEven<uint8_t>(255.4), 255);
  EXPECT_THROW(RoundHalfEven<uint8_t>(255.5), OverflowError);  // rounds to 256
  EXPECT_THROW(RoundHalfEven<uint8_t>(-0.6), OverflowError);
  EXPECT_EQ(RoundHalfEven<uint8_t>(-0.5), 0);  // -0 fits a byte
  EXPECT_EQ(RoundHalfEven<int16_t>(32767.4), 32767);
  EXPECT_THROW(RoundHalfEven<int16_t>(32767.5), OverflowError);
  EXPECT_EQ(RoundHalfEven<int16_t>(-32768.5), -32768);  // halves to even stays inside
  EXPECT_THROW(RoundHalfEven<int16_t>(99999), OverflowError);
  // A double holds this half exactly; its even neighbour is 2147483648, one past the greatest
  // int32_t.
  EXPECT_THROW(RoundHalfEven<int32_t>(2147483647.5), OverflowError);
  EXPECT_THROW(RoundHalfEven<int32_t>(std::nan("")), OverflowError);
  EXPECT_THROW(RoundHalfEven<int32_t>(INFINITY), OverflowError);

  // The 7 is a marker: a refused value must leave the output as it was, while -3.5 overwrites it
  // with -4.
  int16_t out = 7;
  EXPECT_FALSE(TryRoundHalfEven<int16_t>(40000.0, out));
  EXPECT_EQ(out, 7);
  EXPECT_TRUE(TryRoundHalfEven<int16_t>(-3.5, out));
  EXPECT_EQ(out, -4);
}

TEST(RoundHalfEvenClamped, RoundsWhatFitsAndGivesTheNearestEndOfTheRestOfTheRange) {
  struct Case {
    double in;
    int16_t out;
  } cases[] = {{32766.5, 32766},      {32767.5, INT16_MAX},   {1e9, INT16_MAX},
               {INFINITY, INT16_MAX}, {-32768.5, -32768},     {-32769, INT16_MIN},
               {-1e9, INT16_MIN},     {-INFINITY, INT16_MIN}, {std::nan(""), INT16_MAX}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEvenClamped<int16_t>(c.in), c.out) << c.in;
}

TEST(FloorAndTrunc, DifferOnNegativeValues) {
  EXPECT_EQ(Floor<int16_t>(2.9), 2);
  EXPECT_EQ(Floor<int16_t>(-2.1), -3);
  EXPECT_EQ(Trunc<int16_t>(-2.9), -2);
  EXPECT_EQ(Trunc<int16_t>(2.9), 2);
  // Floor takes -0.1 to -1, which no unsigned byte holds; Trunc takes -0.9 to zero, which fits.
  EXPECT_THROW(Floor<uint8_t>(-0.1), OverflowError);
  EXPECT_EQ(Trunc<uint8_t>(-0.9), 0);
}

TEST(FloorAndTrunc, FitTheTargetWidthUpToItsEdges) {
  EXPECT_EQ(Floor<int32_t>(-2147483648.0), INT32_MIN);
  EXPECT_THROW(Floor<int32_t>(-2147483648.5), OverflowError);  // floors to 2^31 + 1 below zero
  // Truncation drops the fraction before the range check, so inputs down to, but not including,
  // -2147483649 still fit.
  EXPECT_EQ(Trunc<int32_t>(-2147483648.9), INT32_MIN);
  EXPECT_THROW(Trunc<int32_t>(-2147483649.0), OverflowError);
  EXPECT_EQ(Floor<int32_t>(2147483647.9), INT32_MAX);
  EXPECT_THROW(Trunc<int32_t>(2147483648.0), OverflowError);
  // -2^63 is exact as a double and is itself the lowest int64_t, so the lower edge must be
  // accepted although 2^63 is refused at the upper one.
  EXPECT_EQ(Floor<int64_t>(-9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(Trunc<int64_t>(-9223372036854775808.0), INT64_MIN);
  // 2^63 is the nearest double to the greatest 64-bit value, and one past it.
  EXPECT_THROW(Floor<int64_t>(9223372036854775807.0), OverflowError);
  EXPECT_THROW(RoundHalfEven<int64_t>(9223372036854775807.0), OverflowError);
  // This is half above -2^52, about the largest size at which a double still has a fraction, so
  // Floor still has something to round down.
  EXPECT_EQ(Floor<int64_t>(-4503599627370495.5), -4503599627370496);
  EXPECT_EQ(Trunc<uint16_t>(65535.9), 65535);
  EXPECT_THROW(Trunc<uint16_t>(65536.0), OverflowError);
  EXPECT_THROW(Floor<int32_t>(std::nan("")), OverflowError);
  EXPECT_THROW(Trunc<int32_t>(-INFINITY), OverflowError);
}

TEST(WrapTo, KeepsTheLowBits) {
  // Unlike the rounding functions, this one does not throw: 263 is 0x107 and keeps 07, and 32768
  // is 0x8000, which reads as -32768 in 16 signed bits.
  EXPECT_EQ(WrapTo<uint8_t>(256 + 7), 7);
  EXPECT_EQ(WrapTo<int16_t>(32768), -32768);
  EXPECT_EQ(WrapTo<int16_t>(-1), -1);
}

TEST(TickDiff, IsTakenModulo2To32) {
  EXPECT_EQ(TickDiff(1000, 400), 600u);
  // A signed subtraction would overflow here; in unsigned terms it is 0x80000000 - 0x7FFFFFFF = 1.
  EXPECT_EQ(TickDiff(INT32_MIN, INT32_MAX), 1u);  // across the sign change
  EXPECT_EQ(TickDiff(5, -5), 10u);
  // 400 - 1000 is -600, and 4294967296 - 600 = 4294966696.
  EXPECT_EQ(TickDiff(400, 1000), 4294966696u);  // "then" after "now" wraps, never traps
}

// Blanks are skipped before the sign but not after it, so "- 4" gives 0. An exponent counts only
// with digits behind it: "7e+" stops at 7. A second point ends the number, and text with no digits
// gives 0.
TEST(LeadingNumber, TakesTheLongestLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"15", 15},    {"  20", 20},     {"12.5", 12.5},      {"-7x", -7},    {"+3", 3},   {"abc", 0}, {"", 0},
      {"1e3", 1000}, {"2.5E-1", 0.25}, {"7e", 7},           {"7e+", 7},     {".5", 0.5}, {"5.", 5},  {"-", 0},
      {".", 0},      {"99999", 99999}, {"\t42 apples", 42}, {"1.2.3", 1.2}, {"- 4", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}
