// Packed-file decoding with zlib, written under a temporary name and renamed when complete.
#include "platform/backends/zlib_decoder.h"
#include "core/file_size_caps.h"
#include "core/whole_file_writer.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "core/binary_io.h"
#include "core/files.h"

namespace {

constexpr size_t kHeaderSize = 8;

uint32_t LittleEndian32(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// Inflates in steps and gives up as soon as the output passes the stated size, so a damaged size
// or stream never makes it allocate more than the file claims.
std::optional<std::vector<uint8_t>> Inflate(const uint8_t* stream, size_t length, uint32_t plainSize) {
  if (length > std::numeric_limits<uInt>::max()) return std::nullopt;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = stream;
  z.avail_in = static_cast<uInt>(length);
  std::vector<uint8_t> plain;
  std::array<uint8_t, 65536> chunk;
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&z, Z_NO_FLUSH);
    const size_t produced = chunk.size() - z.avail_out;
    if (plain.size() + produced > plainSize) rc = Z_DATA_ERROR;
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    plain.insert(plain.end(), chunk.data(), chunk.data() + produced);
  }
  const bool whole = rc == Z_STREAM_END && z.avail_in == 0 && plain.size() == plainSize;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return plain;
}

// A stated size past the cap is refused before inflating: a damaged size field must not make the
// decoder produce, and hold, up to 4 GiB.
std::optional<std::vector<uint8_t>> Unpack(const std::vector<uint8_t>& packed) {
  if (packed.size() < kHeaderSize || std::memcmp(packed.data(), "JOV1", 4) != 0) return std::nullopt;
  const uint32_t plainSize = LittleEndian32(packed.data() + 4);
  if (plainSize > kPackedFileCap) return std::nullopt;
  return Inflate(packed.data() + kHeaderSize, packed.size() - kHeaderSize, plainSize);
}

std::optional<std::vector<uint8_t>> Decode(const std::filesystem::path& source) {
  const std::optional<std::vector<uint8_t>> packed = ReadWholeFile(source, kPackedFileCap);
  if (!packed) return std::nullopt;
  return Unpack(*packed);
}

}  // namespace

bool ZlibFileDecoder::OpenDecoder(uint8_t /*mode*/) {
  open_ = true;
  return true;
}

bool ZlibFileDecoder::CloseDecoder() {
  open_ = false;
  return true;
}

// The plain file never exists half written: the whole-file writer renames it into place.
bool ZlibFileDecoder::DecodeFile(const std::string& packedPath, const std::string& plainPath) {
  const std::filesystem::path destination = GamePath(plainPath);
  const std::optional<std::vector<uint8_t>> plain = open_ ? Decode(GamePath(packedPath)) : std::nullopt;
  // The plain form is read once and deleted, so it is not flushed to the disk.
  if (plain && WriteWholeFile(destination, *plain, Durability::Working)) return true;
  const int cause = errno;
  // A plain file left by an earlier run must not pass for this one's.
  DeleteFile(destination);
  if (plain) throw WriteError(destination, cause);
  return false;
}
