// The keyed text forms of the game's binary files, written from the tool's own reading of the
// format: every character as a number with a small key, so no name reads as plain text.
#pragma once

#include <cstdint>
#include <string>

#include "core/binary_io.h"

namespace datakit {

enum class TextForm {
  Byte,      // byte length; per character: byte key k, int16 code + k
  LongByte,  // int16 length; byte key k, int16 code + k
  Word,      // int16 length; int16 key k, int16 code + k
  NegByte,   // byte length; byte key k, int16 code - k
  Wide,      // int16 length; int16 key k, int16 code - k
  Sum,       // byte length; int16 a, int16 code - a
  Plain      // byte length; int16 code
};

// Keys from a fixed sequence, so the same sources always give the same files.
class KeySource {
 public:
  explicit KeySource(uint32_t seed = 20240315u) : state_(seed) {}
  // A key from lo to hi, both included.
  int Next(int lo, int hi);

 private:
  uint32_t state_;
};

// text is in the game's single-byte code page. Throws std::length_error when it is too long for
// the form's length field.
void PutKeyedText(BinaryWriter& out, TextForm form, const std::string& text, KeySource& keys);

}  // namespace datakit
