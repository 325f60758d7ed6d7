// The text forms of a saved game.
#include "saves/save_text_forms.h"

#include "core/numeric.h"
#include "platform/platform.h"

namespace {

// A count that does not fit its field refuses the save rather than cutting the text.
uint8_t ByteCount(const std::string& text) {
  return RoundHalfEven<uint8_t>(static_cast<double>(text.size()));
}

int16_t IntegerCount(const std::string& text) {
  return RoundHalfEven<int16_t>(static_cast<double>(text.size()));
}

// Where char is signed, byte 0xE9 would give -23 without the unsigned step; Character would then
// refuse it on reading, while 233 passes.
int16_t Code(char c) { return static_cast<unsigned char>(c); }

// A stored code outside 0 to 255 is no character: the file is damaged.
char Character(int32_t code) { return static_cast<char>(BinaryReader::Checked<int32_t>(code, 0, 255)); }

// Int(random x scale): the draw whose whole part is the key.
int16_t Key(int16_t scale) { return Floor<int16_t>(static_cast<double>(platform().Rng->Rnd()) * scale); }

size_t ReadIntegerCount(BinaryReader& in) {
  // A negative count is refused before the cast, which would turn -1 into the largest size_t.
  return static_cast<size_t>(BinaryReader::Checked<int16_t>(in.I16(), 0, 32767));
}

}  // namespace

void WritePlainCodeText(BinaryWriter& out, const std::string& text) {
  out.U8(ByteCount(text));
  for (char c : text) out.I16(Code(c));
}

std::string ReadPlainCodeText(BinaryReader& in) {
  const size_t n = in.U8();
  std::string text;
  for (size_t i = 0; i < n; ++i) text += Character(in.I16());
  return text;
}

void WriteByteKeyedText(BinaryWriter& out, const std::string& text) {
  out.U8(ByteCount(text));
  for (char c : text) {
    const int16_t key = Key(100);
    out.U8(static_cast<uint8_t>(key));
    // With key 40, A (65) is stored as 40, then 105. The sum can reach 255 + 99 = 354, too much
    // for a byte.
    out.I16(static_cast<int16_t>(Code(c) + key));
  }
}

std::string ReadByteKeyedText(BinaryReader& in) {
  const size_t n = in.U8();
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    const int32_t key = in.U8();
    // A key above the writer's 99 is taken too; only the resulting code is checked.
    text += Character(int32_t{in.I16()} - key);
  }
  return text;
}

void WriteNegByteKeyedText(BinaryWriter& out, const std::string& text) {
  out.U8(ByteCount(text));
  for (char c : text) {
    const int16_t key = Key(100);
    out.U8(static_cast<uint8_t>(key));
    // The difference can fall below zero: A (65) under key 90 gives -25, so the field must be
    // signed.
    out.I16(static_cast<int16_t>(Code(c) - key));
  }
}

std::string ReadNegByteKeyedText(BinaryReader& in) {
  const size_t n = in.U8();
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    const int32_t key = in.U8();
    text += Character(int32_t{in.I16()} + key);
  }
  return text;
}

void WriteWideKeyedText(BinaryWriter& out, const std::string& text) {
  out.I16(IntegerCount(text));
  for (char c : text) {
    // Key gives 0 to 1999 here, so the shifted key is -1000 to 999 and the code less the key stays
    // within -999 to 1255.
    const int16_t key = static_cast<int16_t>(Key(2000) - 1000);
    out.I16(key);
    out.I16(static_cast<int16_t>(Code(c) - key));
  }
}

std::string ReadWideKeyedText(BinaryReader& in) {
  const size_t n = ReadIntegerCount(in);
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    const int32_t key = in.I16();
    // The sum is taken in 32 bits: a damaged pair of -32768 and -32768 gives -65536 and is
    // refused, where 16 bits would wrap it to a valid 0.
    text += Character(int32_t{in.I16()} + key);
  }
  return text;
}

void WriteCountedString(BinaryWriter& out, const std::string& text) {
  out.I16(IntegerCount(text));
  // No key is drawn for these bytes, so this form leaves the random sequence where it was.
  out.Text(text);
}

std::string ReadCountedString(BinaryReader& in) { return in.Text(ReadIntegerCount(in)); }
