// The packed-file decoder: round trips and refusals, with .jov files packed here independently.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/whole_file_writer.h"
#include "platform/audio_fixtures.h"
#include "platform/backends/zlib_decoder.h"

namespace {

std::string Deflate(const std::string& plain) {
  // compress2 reads this as the room in the buffer and writes back the number of bytes it used, so
  // it starts at zlib's worst case for the input.
  uLongf length = compressBound(plain.size());
  std::string packed(length, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                      reinterpret_cast<const Bytef*>(plain.data()), plain.size(), 9),
            Z_OK);
  // Without this cut the unused zero bytes would follow the stream, which the decoder refuses.
  packed.resize(length);
  return packed;
}

// Writes four magic bytes, then the size with its lowest byte first: 65536 becomes 00 00 01 00.
// The magic must have at least four characters.
std::string Header(const char* magic, uint32_t size) {
  std::string header(magic, 4);
  for (int shift = 0; shift < 32; shift += 8) header.push_back(static_cast<char>(size >> shift));
  return header;
}

std::string Packed(const std::string& plain) {
  return Header("JOV1", static_cast<uint32_t>(plain.size())) + Deflate(plain);
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes that do not compress, so the stream is longer than zlib's buffers.
std::string Noise(size_t size) {
  std::string bytes;
  uint32_t state = 12345;
  for (size_t i = 0; i < size; ++i) {
    // The arithmetic wraps at 32 bits, and the fixed seed gives the same bytes on each run. The
    // top byte is taken because the low bits of such a generator repeat soon.
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>(state >> 24));
  }
  return bytes;
}

class DecoderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(decoder.OpenDecoder(9)); }
  // Clears the hook even when a failed assertion left the test early, so that no later test
  // inherits it.
  void TearDown() override { SetFileFaultHook(nullptr); }

  std::string Path(const std::string& name) const { return (folder / name).string(); }

  ScratchFolder folder;
  ZlibFileDecoder decoder;
};

TEST_F(DecoderTest, WritesThePlainFormOfAPackedFile) {
  // An empty file, a short one, a long run that inflates to far more than its packed bytes, and
  // noise that hardly shrinks.
  const std::string plain[] = {"", "1 Hello\r\n2 World\r\n", std::string(300000, 'a'), Noise(200000)};
  for (const std::string& content : plain) {
    SCOPED_TRACE(content.size());
    ASSERT_TRUE(WriteBytes(folder / "strings.jov", Packed(content)));
    ASSERT_TRUE(decoder.DecodeFile(Path("strings.jov"), Path("_str.dat")));
    EXPECT_EQ(ReadAll(folder / "_str.dat"), content);
    // The names are compared as a whole list, so a leftover temporary file would fail here too.
    // From the second round on, the plain file of the round before is being replaced.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"_str.dat", "strings.jov"}));
  }
}

TEST_F(DecoderTest, TakesGamePathsAndReplacesAnOlderPlainFile) {
  ASSERT_TRUE(WriteBytes(folder / "Fablemill.jov", Packed("new")));
  ASSERT_TRUE(WriteBytes(folder / "fablemill.dat", "older and longer"));
  // Joining an empty name leaves a trailing slash, so the paths below hold a slash followed by a
  // backslash, and their case differs from the packed file's on disk.
  const std::string gameFolder = (folder / "").string();
  ASSERT_TRUE(decoder.DecodeFile(gameFolder + "\\FABLEMILL.JOV", gameFolder + "\\fablemill.dat"));
  // The new content is shorter than the old, so a file overwritten without being cut would show
  // the old tail.
  EXPECT_EQ(ReadAll(folder / "fablemill.dat"), "new");
}

TEST_F(DecoderTest, RefusesDamagedFilesAndLeavesNoPlainFile) {
  const std::string plain = "1 Hello\r\n" + Noise(100000);
  const std::string stream = Deflate(plain);
  const auto size = static_cast<uint32_t>(plain.size());
  std::string flipped = Packed(plain);
  // The header is 8 bytes long and the noise keeps the stream near 100000, so the middle byte lies
  // well inside the stream.
  flipped[flipped.size() / 2] ^= 0x20;
  // The plain form is 100009 bytes long, so each size stated here for its stream is wrong unless
  // it is the variable itself. Cutting 4 bytes off the stream takes just zlib's closing checksum:
  // the data is whole but cannot be confirmed.
  const std::pair<const char*, std::string> damaged[] = {
      {"wrong magic", Header("JOV2", size) + stream},
      {"size one short", Header("JOV1", size - 1) + stream},
      {"size one over", Header("JOV1", size + 1) + stream},
      {"size zero", Header("JOV1", 0) + stream},
      {"size of exactly the first 64 KiB", Header("JOV1", 65536) + stream},
      {"size huge", Header("JOV1", 0xFFFFFFFFu) + stream},
      {"stream cut short", Header("JOV1", size) + stream.substr(0, stream.size() - 4)},
      {"stream cut in half", Header("JOV1", size) + stream.substr(0, stream.size() / 2)},
      {"bytes after the stream", Header("JOV1", size) + stream + "x"},
      {"flipped bit", flipped},
      {"header only", Header("JOV1", size)},
      {"short header", std::string("JOV1\x01", 5)},
      {"empty file", ""},
      {"not a stream", Header("JOV1", 4) + "abcd"},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(WriteBytes(folder / "strings.jov", bytes));
    // A refusal must also remove the plain file of an earlier run, or that old text could pass for
    // the decoded one.
    ASSERT_TRUE(WriteBytes(folder / "_str.dat", "left from an earlier run"));
    EXPECT_FALSE(decoder.DecodeFile(Path("strings.jov"), Path("_str.dat")));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"strings.jov"});
  }
  EXPECT_FALSE(decoder.DecodeFile(Path("missing.jov"), Path("_str.dat")));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"strings.jov"});
}

// A whole, sound stream that inflates to more than any packed file may hold is refused all the
// same: its stated size alone decides, so a packed file cannot make the game hold gigabytes.
TEST_F(DecoderTest, AStatedSizePastTheCapIsRefused) {
  // A run of one letter packs very small, so the file on disk stays little while its header states
  // one byte more than the cap.
  const std::string plain(kPackedFileCap + 1, 'a');
  ASSERT_TRUE(WriteBytes(folder / "strings.jov", Packed(plain)));
  EXPECT_FALSE(decoder.DecodeFile(Path("strings.jov"), Path("_str.dat")));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"strings.jov"});
}

// A sound packed file whose plain form cannot be written (a full disk, a read-only or missing
// folder) is told apart from a damaged one: the failure names the file that could not be written and
// the cause the system gave. The plain form is read once and deleted, so it is never flushed.
TEST_F(DecoderTest, AFailedWriteLeavesNoFileBehindAndIsToldAsOne) {
  ASSERT_TRUE(WriteBytes(folder / "strings.jov", Packed("1 Hello\r\n")));
  for (FileOp failing : {FileOp::Write, FileOp::Rename}) {
    ASSERT_TRUE(WriteBytes(folder / "_str.dat", "left from an earlier run"));
    // A hook that returns true makes that file operation fail, so each round breaks one step: the
    // write, then the rename.
    SetFileFaultHook([failing](FileOp op, const std::filesystem::path&) { return op == failing; });
    EXPECT_THROW(decoder.DecodeFile(Path("strings.jov"), Path("_str.dat")), WriteError);
    SetFileFaultHook(nullptr);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"strings.jov"});
  }
  bool flushed = false;
  // This hook just watches: it returns false throughout, so the decoding goes through.
  SetFileFaultHook([&](FileOp op, const std::filesystem::path&) {
    flushed = flushed || op == FileOp::Flush;
    return false;
  });
  EXPECT_TRUE(decoder.DecodeFile(Path("strings.jov"), Path("_str.dat")));
  SetFileFaultHook(nullptr);
  EXPECT_FALSE(flushed);
  // Clears the good result away, so that the last check of the folder sees just what the failing
  // call leaves.
  std::filesystem::remove(folder / "_str.dat");
  try {
    // The target is relative to the working directory, not to the scratch folder. Its folder does
    // not exist, so the system's own error is tested here and not one from the hook.
    decoder.DecodeFile(Path("strings.jov"), Path("no_such_folder/_str.dat"));
    ADD_FAILURE() << "no folder to write into";
  } catch (const WriteError& e) {
    EXPECT_EQ(e.File.filename(), "_str.dat");
    EXPECT_EQ(e.Cause, ENOENT);
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"strings.jov"});
}

TEST_F(DecoderTest, DecodesOnlyWhileOpen) {
  ASSERT_TRUE(WriteBytes(folder / "strings.jov", Packed("1 Hello\r\n")));
  ASSERT_TRUE(decoder.CloseDecoder());
  EXPECT_FALSE(decoder.DecodeFile(Path("strings.jov"), Path("_str.dat")));
  // A decoder that was not opened at all must refuse just as a closed one does. The reopening
  // below shows that closing is not final.
  ZlibFileDecoder unopened;
  EXPECT_FALSE(unopened.DecodeFile(Path("strings.jov"), Path("_str.dat")));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"strings.jov"});
  ASSERT_TRUE(decoder.OpenDecoder(9));
  EXPECT_TRUE(decoder.DecodeFile(Path("strings.jov"), Path("_str.dat")));
}

}  // namespace
