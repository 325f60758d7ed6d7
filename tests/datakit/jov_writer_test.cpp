// Packed files: the header the decoder checks, then a zlib stream that gives back the plain bytes.
#include "datakit/jov_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/binary_io.h"

using datakit::PackJov;

// Round trip of PackJov for an empty, a three-byte and a 70000-byte input. The test reads the
// magic and the size through BinaryReader, then hands that size to Unpack, which skips the same
// eight bytes and inflates the rest.
static std::vector<uint8_t> Unpack(const std::vector<uint8_t>& packed, uint32_t plainSize) {
  // One byte more than declared keeps the buffer real for an empty input and lets a stream one
  // byte too long show up as a mismatch.
  std::vector<uint8_t> plain(plainSize + 1);
  uLongf size = static_cast<uLongf>(plain.size());
  EXPECT_EQ(uncompress(plain.data(), &size, packed.data() + 8, static_cast<uLong>(packed.size() - 8)), Z_OK);
  plain.resize(size);
  return plain;
}

TEST(JovWriter, WritesTheMagicThePlainSizeAndAStreamOfThePlainBytes) {
  std::vector<uint8_t> large(70000);
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 7 % 251);
  for (const std::vector<uint8_t>& plain :
       {std::vector<uint8_t>{}, std::vector<uint8_t>{0, 'x', 0xFF}, large}) {
    SCOPED_TRACE(plain.size());
    const std::vector<uint8_t> packed = PackJov(plain);
    BinaryReader in(packed);
    EXPECT_EQ(in.Text(4), "JOV1");
    const uint32_t size = in.U32();
    EXPECT_EQ(size, plain.size());
    EXPECT_EQ(Unpack(packed, size), plain);
  }
}
