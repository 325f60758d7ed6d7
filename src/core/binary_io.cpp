// Bounds-checked little-endian reader and writer.
#include "core/binary_io.h"

#include <sys/stat.h>
#include <unistd.h>
#include <bit>
#include <cstring>

#include "core/files.h"

// Decodes and builds binary records in memory and loads files, whole or only their heads, into
// byte vectors. Each read of the reader goes through Take, which checks the length and moves the
// position, while the writer only appends. Both copy numbers byte for byte without swapping, so
// the 16-bit value 258 is 02 01 in the data, and the assertion stops a build for a machine that
// would reverse it.
static_assert(std::endian::native == std::endian::little, "the data files are little-endian");

// Take throws before the string is built, so a damaged length causes no large allocation and
// leaves the position where it was.
std::string BinaryReader::Text(size_t n) {
  const uint8_t* p = Take(n);
  return std::string(reinterpret_cast<const char*>(p), n);
}
std::vector<uint8_t> BinaryReader::Bytes(size_t n) {
  const uint8_t* p = Take(n);
  return std::vector<uint8_t>(p, p + n);
}
std::span<const uint8_t> BinaryReader::View(size_t n) { return {Take(n), n}; }
void BinaryReader::Skip(size_t n) { Take(n); }

// The type of v alone sets the width written: an int16_t adds 2 bytes, a double 8. Callers must
// therefore pass the exact type of the format.
template <class T>
static void Store(std::vector<uint8_t>& out, T v) {
  uint8_t b[sizeof v];
  std::memcpy(b, &v, sizeof v);
  out.insert(out.end(), b, b + sizeof v);
}

void BinaryWriter::U8(uint8_t v) { bytes_.push_back(v); }
void BinaryWriter::I16(int16_t v) { Store(bytes_, v); }
void BinaryWriter::I32(int32_t v) { Store(bytes_, v); }
void BinaryWriter::U32(uint32_t v) { Store(bytes_, v); }
void BinaryWriter::F32(float v) { Store(bytes_, v); }
void BinaryWriter::F64(double v) { Store(bytes_, v); }
// Neither a length nor an end mark is written; a format that needs one has to write it separately.
void BinaryWriter::Text(std::string_view b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
void BinaryWriter::Bytes(const std::vector<uint8_t>& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
  if (FileFault(FileOp::Read, path)) return std::nullopt;
  const int fd = OpenRegularFile(path);
  if (fd < 0) return std::nullopt;
  // One read of the whole size: a level file is read at every level change.
  struct stat file {};
  // The size is asked of the open descriptor, so it belongs to the very file that is read even if
  // the name has since passed to another.
  const bool fits = ::fstat(fd, &file) == 0 && static_cast<uintmax_t>(file.st_size) <= maxBytes;
  std::vector<uint8_t> bytes(fits ? static_cast<size_t>(file.st_size) : 0);
  // ReadFully cuts the vector to what it got, so a file that shrank after the size was taken fails
  // the comparison. An empty file passes and gives an empty vector, not nullopt.
  const bool whole = fits && ReadFully(fd, bytes) && bytes.size() == static_cast<size_t>(file.st_size);
  ::close(fd);
  if (!whole) return std::nullopt;
  return bytes;
}

// Plain system calls: the save list reads the heads of up to a thousand files each time it opens.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes) {
  if (FileFault(FileOp::Read, path)) return std::nullopt;
  const int fd = OpenRegularFile(path);
  if (fd < 0) return std::nullopt;
  // The full maxBytes is allocated first and then cut to the bytes read: with 100 asked for, a
  // file of 40 gives 40.
  std::vector<uint8_t> bytes(maxBytes);
  const bool read = ReadFully(fd, bytes);
  ::close(fd);
  if (!read) return std::nullopt;
  return bytes;
}
