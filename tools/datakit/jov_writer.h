// Packed .jov files: "JOV1", the plain size as a little-endian uint32, then a zlib stream of the
// plain bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace datakit {

std::vector<uint8_t> PackJov(const std::vector<uint8_t>& plain);
// Throws when the file cannot be written.
void WriteJov(const std::filesystem::path& file, const std::vector<uint8_t>& plain);

}  // namespace datakit
