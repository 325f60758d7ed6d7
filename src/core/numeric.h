// Numeric conversions with the game's rounding rules: halves to even by default, floor and
// truncation only where a rule says "integer part", and checked widths.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// A value did not fit the width it was converted to; what() names the value and the width.
struct OverflowError : std::range_error {
  OverflowError() : std::range_error("value does not fit the target width") {}
  explicit OverflowError(const std::string& what) : std::range_error(what) {}
};

namespace numeric_detail {
double RoundHalfEvenDouble(double v);  // nearest integer, halves to the even one
// "1e+40 does not fit a signed 16-bit integer".
[[noreturn]] void ThrowMisfit(double v, int bits, bool isSigned);
template <class T>
[[noreturn]] void ThrowMisfit(double v) {
  ThrowMisfit(v, static_cast<int>(sizeof(T) * 8), std::is_signed_v<T>);
}
// T's least value, and one above its greatest: both powers of two (or 0), so exact as doubles,
// where the greatest value itself may not be (2^63 - 1 rounds up to 2^63).
template <class T>
constexpr double kLeast = static_cast<double>(std::numeric_limits<T>::min());
template <class T>
constexpr double kPastGreatest = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);

// Whether an integer-valued v fits T.
template <class T>
bool Fits(double v) {
  return v >= kLeast<T> && v < kPastGreatest<T>;
}

// Whether v with its fraction cut off fits T. Below the least value only the fraction may be cut
// (where a 64-bit type's least value less 1 rounds to the least value itself, the second test adds
// nothing to the first).
template <class T>
bool TruncFits(double v) {
  return (v >= kLeast<T> || v > kLeast<T> - 1.0) && v < kPastGreatest<T>;
}
}  // namespace numeric_detail

// Converts v to T, rounding halves to even (127.5 -> 128, 126.5 -> 126). Throws OverflowError
// when the result does not fit T or v is not a number.
template <class T>
T RoundHalfEven(double v) {
  static_assert(std::is_integral_v<T>);
  const double r = numeric_detail::RoundHalfEvenDouble(v);
  if (!numeric_detail::Fits<T>(r)) numeric_detail::ThrowMisfit<T>(v);
  return static_cast<T>(r);
}

// As RoundHalfEven, but reports a misfit through the result instead of throwing.
template <class T>
bool TryRoundHalfEven(double v, T& out) {
  const double r = numeric_detail::RoundHalfEvenDouble(v);
  if (!numeric_detail::Fits<T>(r)) return false;
  out = static_cast<T>(r);
  return true;
}

// As RoundHalfEven, but a value past T's range gives the nearest end of it (NaN the greatest value):
// for a place that only matters where it fits, such as a screen position far off the screen.
template <class T>
T RoundHalfEvenClamped(double v) {
  T out{};
  if (TryRoundHalfEven<T>(v, out)) return out;
  return v < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// The greatest integer not above v ("floor", "integer part" of a possibly negative value).
// Both take the checked value straight to an integer: the conversion cuts the fraction off, and a
// processor without rounding instructions would otherwise spend a dozen on each.
template <class T>
T Floor(double v) {
  static_assert(std::is_integral_v<T>);
  if (!numeric_detail::Fits<T>(v)) numeric_detail::ThrowMisfit<T>(v);
  const T cut = static_cast<T>(v);
  return static_cast<double>(cut) > v ? static_cast<T>(cut - 1) : cut;
}

// v with its fraction cut off towards zero.
template <class T>
T Trunc(double v) {
  static_assert(std::is_integral_v<T>);
  if (!numeric_detail::TruncFits<T>(v)) numeric_detail::ThrowMisfit<T>(v);
  return static_cast<T>(v);
}

// Wraps an integer into a narrower width the way the game's 16-bit and byte stores would when a
// rule explicitly keeps only the low bits.
template <class T>
T WrapTo(int64_t v) {
  static_assert(std::is_integral_v<T>);
  return static_cast<T>(static_cast<std::make_unsigned_t<T>>(static_cast<uint64_t>(v)));
}

// Moves a tick stamp on by span, wrapping in 32 bits like the tick count itself; the second form
// only when the stamp is above floor (at or below it the stamp means "none").
inline void ShiftTick(int32_t& stamp, int32_t span) { stamp = WrapTo<int32_t>(int64_t{stamp} + span); }
inline void ShiftTickAbove(int32_t& stamp, int32_t floor, int32_t span) {
  if (stamp > floor) ShiftTick(stamp, span);
}

// The distance from `then` to `now` on the 32-bit millisecond tick count, modulo 2^32.
inline uint32_t TickDiff(int32_t now, int32_t then) {
  return static_cast<uint32_t>(now) - static_cast<uint32_t>(then);
}

// The longest leading number of a text: leading blanks skipped, optional sign, digits, optional
// fraction and exponent. 0 when the text starts with no number.
double LeadingNumber(std::string_view text);
// The same, also giving how many characters the number took, leading blanks included (0 when the
// text starts with no number), so a caller can tell a whole-number text from one with a tail.
double LeadingNumber(std::string_view text, size_t& length);
// The leading decimal number: as LeadingNumber, but an exponent is not part of it, so "1e2" is 1.
double LeadingDecimal(std::string_view text);
