// Rounding and number parsing shared by every subsystem.
#include "core/numeric.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace numeric_detail {
double RoundHalfEvenDouble(double v) {
  // NaN goes back unchanged and then fails both comparisons in Fits, so the callers treat it as a
  // misfit.
  if (std::isnan(v)) return v;
  // nearbyint follows the current rounding mode, which the program never changes from
  // round-to-nearest-even; rint-style rounding is exactly "halves to the even one".
  return std::nearbyint(v);
}

void ThrowMisfit(double v, int bits, bool isSigned) {
  char value[32];
  // Seventeen significant digits tell any two doubles apart, and the longest such text, 24
  // characters, fits the buffer.
  std::snprintf(value, sizeof value, "%.17g", v);
  throw OverflowError(std::string(value) + " does not fit " + (isSigned ? "a signed " : "an unsigned ") +
                      std::to_string(bits) + "-bit integer");
}
}  // namespace numeric_detail

namespace {

// Marks out the number by hand and gives strtod only that span, so other forms strtod takes, such
// as "inf" or hexadecimal, never reach it: "0x10" reads as 0 with length 1.
double LeadingNumberOf(std::string_view text, size_t& length, bool exponent) {
  length = 0;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t digitsStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  size_t mantissaDigits = i - digitsStart;
  if (i < text.size() && text[i] == '.') {
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    mantissaDigits += j - i - 1;
    // A point needs a digit on at least one side: "5." and ".5" both take two characters, "."
    // alone is no number.
    if (mantissaDigits > 0) i = j;
  }
  if (mantissaDigits == 0) return 0.0;
  if (exponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t expDigits = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    // An exponent without digits stays outside the number: "2e+" gives 2 with length 1.
    if (j > expDigits) i = j;
  }
  length = i;
  // The copy supplies the terminating NUL that strtod needs and a string_view does not promise.
  const std::string number(text.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  size_t length = 0;
  return LeadingNumberOf(text, length, true);
}

double LeadingNumber(std::string_view text, size_t& length) { return LeadingNumberOf(text, length, true); }

double LeadingDecimal(std::string_view text) {
  size_t length = 0;
  return LeadingNumberOf(text, length, false);
}
