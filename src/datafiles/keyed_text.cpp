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

}  // namespace

std::string ReadKeyedText(BinaryReader& in, KeyedForm form) {
  const FormLayout layout = LayoutOf(form);
  const size_t length = ReadLength(in, layout);
  std::string text;
  text.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    int key = 0;
    if (layout.sign != 0) key = layout.wideKey ? in.I16() : in.U8();
    const int code = in.I16() + layout.sign * key;
    text.push_back(static_cast<char>(BinaryReader::Checked(code, 0, 255)));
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
