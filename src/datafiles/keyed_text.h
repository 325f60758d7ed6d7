// The seven keyed text forms of the binary data files: each character is stored with a small key
// so that names and headers do not read as plain text in the file.
#pragma once

#include <string>
#include <string_view>

#include "core/binary_io.h"

enum class KeyedForm {
  Byte,      // byte length; byte key k, 16-bit value v; code v - k
  LongByte,  // 16-bit length; byte key k, 16-bit value v; code v - k
  Word,      // 16-bit length; 16-bit key k, 16-bit value v; code v - k
  NegByte,   // byte length; byte key k, 16-bit value v; code v + k
  Wide,      // 16-bit length; 16-bit key k, 16-bit value v; code v + k
  Sum,       // byte length; 16-bit a, 16-bit b; code a + b
  PlainCode  // byte length; 16-bit code
};

// How a writer draws the fresh key of each character from a uniform number u in [0, 1).
enum class KeyRule {
  Rounded100,  // u * 100 rounded, halves to even: 0 to 100
  Whole100,    // integer part of u * 100: 0 to 99
  Wide2000,    // integer part of u * 2000, minus 1000: -1000 to 999
  None         // PlainCode has no key
};

// Throws ReadError on a short text or a character code outside 0 to 255.
std::string ReadKeyedText(BinaryReader& in, KeyedForm form);

// Throws OverflowError when the length or a stored value does not fit its width.
void WriteKeyedText(BinaryWriter& out, KeyedForm form, std::string_view text, KeyRule rule);
