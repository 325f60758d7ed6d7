// The size a PNG file declares in its header, read without a PNG library.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// {width, height}; {0, 0} when the bytes are not a PNG file.
inline std::pair<uint32_t, uint32_t> PngSize(const std::vector<uint8_t>& file) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 24 || !std::equal(kSignature, kSignature + 8, file.begin())) return {0, 0};
  auto be32 = [&](size_t at) {
    return uint32_t{file[at]} << 24 | uint32_t{file[at + 1]} << 16 | uint32_t{file[at + 2]} << 8 |
           file[at + 3];
  };
  return {be32(16), be32(20)};
}
