// Little-endian reading and writing, bounds checks and whole-file helpers.
#include "core/binary_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/whole_file_writer.h"

TEST(BinaryIo, RoundTripsEveryWidthLittleEndian) {
  BinaryWriter w;
  w.U8(0xAB);
  w.I16(-2);
  w.I32(0x01020304);
  w.F32(1.5f);
  w.F64(-0.25);
  w.Text("ok");
  // Each value sits low byte first: -2 is 0xFFFE, so FE FF; 1.5f is 0x3FC00000, so 00 00 C0 3F;
  // -0.25 is 0xBFD0000000000000, so six zeros, then D0 BF. The text goes in as its bare bytes,
  // with no length or terminator.
  const std::vector<uint8_t> expected = {0xAB, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F,
                                         0,    0,    0,    0,    0,    0,    0xD0, 0xBF, 'o',  'k'};
  ASSERT_EQ(w.Data(), expected);

  // Reads must follow the order and widths of the writes, since the bytes carry no type marks; the
  // text's length has to come from the caller.
  BinaryReader r(w.Data());
  EXPECT_EQ(r.U8(), 0xAB);
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.I32(), 0x01020304);
  EXPECT_EQ(r.F32(), 1.5f);
  EXPECT_EQ(r.F64(), -0.25);
  EXPECT_EQ(r.Text(2), "ok");
  EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryIo, ReadingPastTheEndIsAnErrorAndConsumesNothing) {
  BinaryReader r({1, 2, 3});
  // Four bytes are wanted and three are there. The position must stay at 0, or the I16 below would
  // not get 01 02, which is 0x0201.
  EXPECT_THROW(r.I32(), ReadError);
  EXPECT_EQ(r.Position(), 0u);
  EXPECT_EQ(r.I16(), 0x0201);
  EXPECT_THROW(r.Text(2), ReadError);
  // With the position at 2, adding this length would wrap round to 1 and look in range, so the
  // length has to be held against the bytes that remain.
  EXPECT_THROW(r.Skip(static_cast<size_t>(-1)), ReadError);  // a huge length read from a file
  EXPECT_EQ(r.U8(), 3);
  EXPECT_THROW(r.U8(), ReadError);
}

TEST(BinaryIo, CheckedRejectsOutOfRangeValues) {
  // Both bounds are inclusive: 39 passes as the upper one, 40 and -1 fall just outside.
  EXPECT_EQ(BinaryReader::Checked<int16_t>(39, 0, 39), 39);
  EXPECT_THROW(BinaryReader::Checked<int16_t>(40, 0, 39), ReadError);
  EXPECT_THROW(BinaryReader::Checked<int16_t>(-1, 0, 39), ReadError);
}

TEST(BinaryIo, WholeFilesAndInjectedFaults) {
  const auto dir = std::filesystem::temp_directory_path() / "velmorath-binary-io-test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "f.bin";
  ASSERT_TRUE(WriteWholeFile(file, {9, 8, 7}));
  EXPECT_EQ(ReadWholeFile(file, 3), (std::vector<uint8_t>{9, 8, 7}));
  EXPECT_FALSE(ReadWholeFile(dir / "missing.bin", 3).has_value());
  EXPECT_FALSE(ReadWholeFile(dir, 3).has_value()) << "a folder is not a file";
  ASSERT_TRUE(WriteWholeFile(dir / "empty.bin", {}));
  // An empty file gives a present but empty vector, unlike the missing file and the folder above,
  // which give no value.
  EXPECT_EQ(ReadWholeFile(dir / "empty.bin", 0), std::vector<uint8_t>{});

  // The hook makes an operation fail by returning true. This file was read with success above, so
  // only the hook can account for the failure; it stays set until replaced, hence the reset below.
  SetFileFaultHook([](FileOp op, const std::filesystem::path&) { return op == FileOp::Read; });
  EXPECT_FALSE(ReadWholeFile(file, 3).has_value());
  SetFileFaultHook({});
  std::filesystem::remove_all(dir);
}

// A file past its kind's cap is refused by its size alone: a 3 GiB file (sparse, so it costs no
// disk) must not be allocated, or a data file could end the program without a word.
TEST(BinaryIo, AFileLongerThanItsCapIsRefusedBeforeAnythingIsAllocated) {
  const auto dir = std::filesystem::temp_directory_path() / "velmorath-binary-io-cap-test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "huge.bin";
  { std::ofstream(file, std::ios::binary).put('\0'); }
  // The shift is done in uintmax_t because 3 << 30 does not fit a 32-bit int.
  std::filesystem::resize_file(file, uintmax_t{3} << 30);
  EXPECT_FALSE(ReadWholeFile(file, size_t{2} << 30).has_value());
  // This replaces the huge file at the same path, so the checks below meet a four-byte file
  // against caps of 3 and 4.
  ASSERT_TRUE(WriteWholeFile(file, {1, 2, 3, 4}));
  EXPECT_FALSE(ReadWholeFile(file, 3).has_value()) << "one byte past the cap";
  EXPECT_EQ(ReadWholeFile(file, 4), (std::vector<uint8_t>{1, 2, 3, 4})) << "exactly the cap";
  std::filesystem::remove_all(dir);
}
