// Little-endian binary reading and writing with bounds checks; no padding is ever added.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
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
  int32_t I32();
  uint32_t U32();
  float F32();
  double F64();
  // n raw bytes as a byte text.
  std::string Text(size_t n);
  std::vector<uint8_t> Bytes(size_t n);
  // n raw bytes in place, valid while the reader lives; for readers that decode many small pieces.
  std::span<const uint8_t> View(size_t n);
  void Skip(size_t n);

  // A count or index read from the file must lie in [min, max]; otherwise the file is damaged.
  template <class T>
  static T Checked(T value, T min, T max) {
    if (value < min || value > max) throw ReadError("a value out of range");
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

// The fixed-width reads are inline: level files are read a few bytes at a time, a million times.
inline const uint8_t* BinaryReader::Take(size_t n) {
  if (n > Remaining()) throw ReadError("cut short");
  const uint8_t* p = bytes_.data() + pos_;
  pos_ += n;
  return p;
}

namespace binary_io_detail {
template <class T>
T Load(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
}  // namespace binary_io_detail

inline uint8_t BinaryReader::U8() { return *Take(1); }
inline int16_t BinaryReader::I16() { return binary_io_detail::Load<int16_t>(Take(2)); }
inline int32_t BinaryReader::I32() { return binary_io_detail::Load<int32_t>(Take(4)); }
inline uint32_t BinaryReader::U32() { return binary_io_detail::Load<uint32_t>(Take(4)); }
inline float BinaryReader::F32() { return binary_io_detail::Load<float>(Take(4)); }
inline double BinaryReader::F64() { return binary_io_detail::Load<double>(Take(8)); }

class BinaryWriter {
 public:
  void U8(uint8_t v);
  void I16(int16_t v);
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

// Reads a whole regular file; nothing when it is none (a pipe, a device, a folder), when it cannot
// be read, or when it is longer than maxBytes, which is checked before anything is allocated for it.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes);
// Reads a regular file's first bytes, at most maxBytes of them (all of a shorter file); nothing when
// it is no regular file or cannot be read.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes);
