// Reading and writing of the keyed text forms.
#include "datafiles/keyed_text.h"

#include <stdexcept>

#include "core/numeric.h"
#include "platform/platform.h"

namespace {

struct FormLayout {
  bool wideLength;  // 16-bit length field instead of a byte
  bool wideKey;     // 16-bit key instead of a byte
  int sign;         // code = value + sign * key
};

FormLayout LayoutOf(KeyedForm form) {
  switch (form) {
    case KeyedForm::Byte:
      return {false, false, -1};
    case KeyedForm::LongByte:
      return {true, false, -1};
    case KeyedForm::Word:
      return {true, true, -1};
    case KeyedForm::NegByte:
      return {false, false, 1};
    case KeyedForm::Wide:
      return {true, true, 1};
    case KeyedForm::Sum:
      return {false, true, 1};
    case KeyedForm::PlainCode:
      return {false, false, 0};
  }
  throw std::logic_error("unknown keyed form");
}

size_t ReadLength(BinaryReader& in, const FormLayout& layout) {
  if (!layout.wideLength) return in.U8();
  return static_cast<size_t>(BinaryReader::Checked<int16_t>(in.I16(), 0, INT16_MAX));
}

int DrawKey(KeyRule rule) {
  const double u = platform().Rng->Rnd();
  switch (rule) {
    case KeyRule::Rounded100:
      return RoundHalfEven<int16_t>(u * 100);
    case KeyRule::Whole100:
      return Trunc<int16_t>(u * 100);
    case KeyRule::Wide2000:
      return Trunc<int16_t>(u * 2000) - 1000;
    case KeyRule::None:
      return 0;
  }
  throw std::logic_error("unknown key rule");
}

int16_t Int16At(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// Decodes length entries of keyBytes + 2 bytes each into text; false when a code lies outside a
// byte. The form comes as plain numbers and the text as a bare pointer, so that the loop keeps
// them in registers: a character stored may alias anything the loop would otherwise read again.
bool DecodeEntries(const uint8_t* entries, size_t length, size_t keyBytes, int sign, char* text) {
  const size_t entrySize = keyBytes + 2;
  int outside = 0;
  for (size_t i = 0; i < length; ++i, entries += entrySize) {
    const int key = keyBytes == 2 ? Int16At(entries) : (keyBytes == 1 ? entries[0] : 0);
    const int code = Int16At(entries + keyBytes) + sign * key;
    outside |= code & ~0xFF;
    text[i] = static_cast<char>(code);
  }
  return outside == 0;
}

}  // namespace

// The entries are taken in one piece and checked once: level files hold many thousands of texts.
std::string ReadKeyedText(BinaryReader& in, KeyedForm form) {
  const FormLayout layout = LayoutOf(form);
  const size_t length = ReadLength(in, layout);
  const size_t keyBytes = layout.sign == 0 ? 0 : (layout.wideKey ? 2 : 1);
  const std::span<const uint8_t> entries = in.View(length * (keyBytes + 2));
  std::string text(length, '\0');
  if (!DecodeEntries(entries.data(), length, keyBytes, layout.sign, text.data())) {
    throw ReadError("a character code outside a byte");
  }
  return text;
}

void WriteKeyedText(BinaryWriter& out, KeyedForm form, std::string_view text, KeyRule rule) {
  const FormLayout layout = LayoutOf(form);
  if (layout.wideLength) {
    out.I16(RoundHalfEven<int16_t>(static_cast<double>(text.size())));
  } else {
    out.U8(RoundHalfEven<uint8_t>(static_cast<double>(text.size())));
  }
  for (const char c : text) {
    const int code = static_cast<unsigned char>(c);
    if (layout.sign == 0) {
      out.I16(static_cast<int16_t>(code));
      continue;
    }
    const int key = DrawKey(rule);
    if (layout.wideKey) {
      out.I16(static_cast<int16_t>(key));
    } else {
      out.U8(RoundHalfEven<uint8_t>(key));
    }
    out.I16(RoundHalfEven<int16_t>(code - layout.sign * key));
  }
}
