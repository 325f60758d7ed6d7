// Keyed texts for the datakit's format writers.
#include "datakit/keyed_writer.h"

#include <stdexcept>

namespace datakit {

// Writes texts character by character, each hidden by a key drawn from a deterministic generator.
// PutKeyedText advances the caller's KeySource once per keyed character, so the order of calls
// decides the bytes.
int KeySource::Next(int lo, int hi) {
  state_ = state_ * 1664525u + 1013904223u;
  // The shift drops the generator's lowest bits, which repeat soonest. For -1000 to 999 the
  // remainder is 0 to 1999, added to lo.
  return lo + static_cast<int>((state_ >> 8) % static_cast<uint32_t>(hi - lo + 1));
}

void PutKeyedText(BinaryWriter& out, TextForm form, const std::string& text, KeySource& keys) {
  const bool wideLength = form == TextForm::LongByte || form == TextForm::Word || form == TextForm::Wide;
  const size_t limit = wideLength ? 32767 : 255;
  if (text.size() > limit) throw std::length_error("a text too long for its file: " + text);
  if (wideLength) {
    out.I16(static_cast<int16_t>(text.size()));
  } else {
    out.U8(static_cast<uint8_t>(text.size()));
  }
  for (const char ch : text) {
    const int code = static_cast<unsigned char>(ch);
    switch (form) {
      case TextForm::Byte:
      case TextForm::LongByte: {
        const int k = keys.Next(0, 100);
        out.U8(static_cast<uint8_t>(k));
        // Needs 16 bits: code 255 with key 100 gives 355.
        out.I16(static_cast<int16_t>(code + k));
        break;
      }
      case TextForm::Word: {
        const int k = keys.Next(0, 100);
        out.I16(static_cast<int16_t>(k));
        out.I16(static_cast<int16_t>(code + k));
        break;
      }
      case TextForm::NegByte: {
        const int k = keys.Next(0, 99);
        out.U8(static_cast<uint8_t>(k));
        // May go negative: code 32 with key 99 gives -67.
        out.I16(static_cast<int16_t>(code - k));
        break;
      }
      case TextForm::Wide:
      case TextForm::Sum: {
        const int k = keys.Next(-1000, 999);
        out.I16(static_cast<int16_t>(k));
        out.I16(static_cast<int16_t>(code - k));
        break;
      }
      case TextForm::Plain:
        // Draws no key, so the sequence stays where it was.
        out.I16(static_cast<int16_t>(code));
        break;
    }
  }
}

}  // namespace datakit
