// The .jov packer on zlib.
#include "datakit/jov_writer.h"
#include "core/whole_file_writer.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

#include "core/binary_io.h"

namespace datakit {

// Compresses the bytes in memory and puts the tag and the plain size in front. WriteJov packs
// before it writes, so a zlib failure throws before the file is touched.
std::vector<uint8_t> PackJov(const std::vector<uint8_t>& plain) {
  if (plain.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("too large to pack");
  std::vector<uint8_t> stream(compressBound(static_cast<uLong>(plain.size())));
  // Goes in as the buffer's capacity and comes back from compress2 as the bytes really used; the
  // resize below then cuts the unused tail.
  uLongf streamSize = static_cast<uLongf>(stream.size());
  if (compress2(stream.data(), &streamSize, plain.data(), static_cast<uLong>(plain.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib could not pack the data");
  }
  stream.resize(streamSize);
  BinaryWriter out;
  out.Text("JOV1");
  out.U32(static_cast<uint32_t>(plain.size()));
  out.Bytes(stream);
  return out.Data();
}

void WriteJov(const std::filesystem::path& file, const std::vector<uint8_t>& plain) {
  if (!WriteWholeFile(file, PackJov(plain))) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace datakit
