// Little-endian binary reading and writing with bounds checks; no padding is ever added.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading went past the end of the data, or a value read was out of its allowed range.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class BinaryReader {
 public:
  explicit BinaryReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  uint8_t U8();
  int16_t I16();
  uint16_t U16();
  int32_t I32();
  uint32_t U32();
  float F32();
  double F64();
  // n raw bytes as a byte text.
  std::string Text(size_t n);
  std::vector<uint8_t> Bytes(size_t n);
  void Skip(size_t n);

  // A count or index read from the file must lie in [min, max]; otherwise the file is damaged.
  template <class T>
  static T Checked(T value, T min, T max) {
    if (value < min || value > max) throw ReadError("value out of range");
    return value;
  }

  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  const uint8_t* Take(size_t n);
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

class BinaryWriter {
 public:
  void U8(uint8_t v);
  void I16(int16_t v);
  void U16(uint16_t v);
  void I32(int32_t v);
  void U32(uint32_t v);
  void F32(float v);
  void F64(double v);
  void Text(std::string_view bytes);
  void Bytes(const std::vector<uint8_t>& bytes);

  const std::vector<uint8_t>& Data() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads a whole file; nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);
// Writes a whole file, replacing it; false when it cannot be written completely.
bool WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
