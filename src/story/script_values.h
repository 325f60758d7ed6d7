// The values a dialogue script or character file gives: numbers, string-table texts and the fault
// that ends a dialogue whose script is damaged.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/numeric.h"

// A damaged script line: a value out of its range, a missing section, a call stack overflow. The
// dialogue that meets one ends cleanly; a character file that holds one is refused.
struct ScriptFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The number at the start of Text (0 when none), rounded half to even; a fault when it does not fit T.
template <class T>
T ScriptNumber(std::string_view Text) {
  T value{};
  if (!TryRoundHalfEven<T>(LeadingNumber(Text), value)) throw ScriptFault("number out of range");
  return value;
}

// Value when it lies in Least to Most; a fault (What) otherwise.
template <class T>
T CheckedScriptValue(int64_t Value, int64_t Least, int64_t Most, const char* What) {
  if (Value < Least || Value > Most) throw ScriptFault(What);
  return static_cast<T>(Value);
}

// True when Text is nothing but one number, blanks around it allowed.
bool IsNumberText(std::string_view Text);
// Text N of the string table for a text that is a number; a number the table does not hold is a
// fault, so every text a script shows exists.
const std::string& ScriptTableText(std::string_view NumberText);
