// The seven keyed text forms: hand-written bytes of each form, the writers' keys at the ends of
// their ranges, and agreement with the datakit's own writer.
#include "datafiles/keyed_text.h"

#include <gtest/gtest.h>

#include "core/numeric.h"
#include "datakit/keyed_writer.h"
#include "support/fake_platform.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The end check makes a form that consumes too few bytes fail even when the text itself comes out
// right.
std::string Read(const Bytes& bytes, KeyedForm form) {
  BinaryReader in(bytes);
  std::string text = ReadKeyedText(in, form);
  EXPECT_TRUE(in.AtEnd());
  return text;
}

// One row pairs a form's stored bytes with the text they decode to, and serves both the whole read
// and the truncated reads. Byte, LongByte and Word store code plus key, so key 5 with 77 gives 72.
// NegByte, Wide and Sum store code minus key, so key 7 with 65 gives 72 as well.
struct HandWritten {
  KeyedForm form;
  Bytes bytes;
  std::string text;
};

// "Hi" is 72, 105; every entry undoes its own key.
const HandWritten kForms[] = {
    {KeyedForm::Byte, {2, 5, 77, 0, 0, 105, 0}, "Hi"},
    {KeyedForm::LongByte, {2, 0, 100, 172, 0, 1, 106, 0}, "Hi"},
    {KeyedForm::Word, {2, 0, 3, 0, 75, 0, 0xE8, 0x03, 0x51, 0x04}, "Hi"},
    {KeyedForm::NegByte, {2, 7, 65, 0, 99, 6, 0}, "Hi"},
    {KeyedForm::Wide, {2, 0, 0x18, 0xFC, 0x30, 0x04, 0xE7, 0x03, 0x82, 0xFC}, "Hi"},
    {KeyedForm::Sum, {2, 10, 0, 62, 0, 0xF6, 0xFF, 115, 0}, "Hi"},
    {KeyedForm::PlainCode, {2, 72, 0, 105, 0}, "Hi"},
    {KeyedForm::Byte, {0}, ""},
    {KeyedForm::Byte, {1, 20, 0x13, 0x01}, "\xFF"},
};

TEST(KeyedText, HandWrittenBytesOfEveryFormReadBack) {
  for (const HandWritten& c : kForms) {
    SCOPED_TRACE(static_cast<int>(c.form));
    EXPECT_EQ(Read(c.bytes, c.form), c.text);
  }
}

TEST(KeyedText, ShortTextsAndCodesOutsideAByteAreDamaged) {
  for (const HandWritten& c : kForms) {
    // Stopping one short of the full size keeps each prefix incomplete. For the row {0} the only
    // prefix is empty input, where even the length is missing.
    for (size_t n = 0; n < c.bytes.size(); ++n) {
      BinaryReader in(Bytes(c.bytes.begin(), c.bytes.begin() + static_cast<long>(n)));
      EXPECT_THROW(ReadKeyedText(in, c.form), ReadError) << static_cast<int>(c.form) << " cut at " << n;
    }
  }
  // The decoded values 256 and -1 are the nearest ones outside a byte, so these two inputs pin
  // both edges of the range check.
  BinaryReader above(Bytes{1, 0, 0x00, 0x01});  // 256 - 0
  EXPECT_THROW(ReadKeyedText(above, KeyedForm::Byte), ReadError);
  BinaryReader below(Bytes{1, 1, 0x00, 0x00});  // 0 - 1
  EXPECT_THROW(ReadKeyedText(below, KeyedForm::Byte), ReadError);
  // As a signed 16-bit length 0xFFFF is -1. No entries follow it, and the reader must throw rather
  // than return an empty text.
  BinaryReader negativeLength(Bytes{0xFF, 0xFF});
  EXPECT_THROW(ReadKeyedText(negativeLength, KeyedForm::Word), ReadError);
}

// Values pushed to fake.random become the writer's key draws, so a test pushes them before calling
// Write and can then predict the stored bytes.
class KeyedWriterTest : public ::testing::Test {
 protected:
  Bytes Write(KeyedForm form, const std::string& text, KeyRule rule) {
    BinaryWriter out;
    WriteKeyedText(out, form, text, rule);
    return out.Data();
  }
  FakePlatform fake;
};

TEST_F(KeyedWriterTest, RoundedKeysReachOneHundredAndReadBack) {
  // 0.995 * 100 = 99.5 rounds to the even 100; 0.005 * 100 = 0.5 rounds to 0.
  fake.random.Push({0.995f, 0.005f});
  const Bytes bytes = Write(KeyedForm::Byte, "Hi", KeyRule::Rounded100);
  // The sum 72 + 100 = 172 still fits the low byte of the two-byte stored value, hence the 0 after
  // it.
  EXPECT_EQ(bytes, (Bytes{2, 100, 172, 0, 0, 105, 0}));
  EXPECT_EQ(Read(bytes, KeyedForm::Byte), "Hi");
}

TEST_F(KeyedWriterTest, WholeKeysStopAtNinetyNine) {
  fake.random.Push({0.999f, 0.5f});
  // The draw 0.999 * 100 = 99.9 is cut to 99 instead of rounding up to 100. Then 72 - 99 = -27 is
  // stored as 0xFFE5, low byte first, and key 50 leaves 105 - 50 = 55.
  EXPECT_EQ(Write(KeyedForm::NegByte, "Hi", KeyRule::Whole100), (Bytes{2, 99, 0xE5, 0xFF, 50, 55, 0}));
}

TEST_F(KeyedWriterTest, WideKeysAtBothEndsOfTheirRange) {
  // The lowest key stores the code plus 1000, the highest the code minus 999.
  fake.random.Push({0.0f, 0.9999f});
  // The draw 0.9999 * 2000 = 1999.8 loses its fraction and, less 1000, gives 999; the draw 0.0
  // gives -1000.
  const Bytes bytes = Write(KeyedForm::Wide, "Hi", KeyRule::Wide2000);
  BinaryReader in(bytes);
  EXPECT_EQ(in.I16(), 2);
  EXPECT_EQ(in.I16(), -1000);
  EXPECT_EQ(in.I16(), 72 + 1000);
  EXPECT_EQ(in.I16(), 999);
  EXPECT_EQ(in.I16(), 105 - 999);
  EXPECT_EQ(Read(bytes, KeyedForm::Wide), "Hi");
}

TEST_F(KeyedWriterTest, PlainCodesTakeNoKeys) {
  EXPECT_EQ(Write(KeyedForm::PlainCode, "Hi", KeyRule::None), (Bytes{2, 72, 0, 105, 0}));
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

TEST_F(KeyedWriterTest, TheLevelHeaderTakes245BytesAndFreshKeysEachTime) {
  const std::string header =
      "HeadData for Tessellum Velmorath -- Second Generation v2 -- J.O.V Stuff -- ENJOY!";
  ASSERT_EQ(header.size(), 81u);
  for (int i = 0; i < 81; ++i) fake.random.Push(0.1f);
  const Bytes first = Write(KeyedForm::LongByte, header, KeyRule::Rounded100);
  // Draws of 0.1 make keys of 10 and draws of 0.7 keys of 70, so the same header must give
  // different bytes.
  for (int i = 0; i < 81; ++i) fake.random.Push(0.7f);
  const Bytes second = Write(KeyedForm::LongByte, header, KeyRule::Rounded100);
  // The size is 2 length bytes plus 81 characters of 3 bytes each, one for the key and two for the
  // code: 2 + 243 = 245.
  EXPECT_EQ(first.size(), 245u);
  EXPECT_NE(first, second);
  EXPECT_EQ(Read(first, KeyedForm::LongByte), header);
  EXPECT_EQ(Read(second, KeyedForm::LongByte), header);
}

TEST_F(KeyedWriterTest, TextsTooLongForTheirLengthFieldAreRefused) {
  // PlainCode has a one-byte length that ends at 255, so 256 characters is the first size that
  // cannot be stored.
  EXPECT_THROW(Write(KeyedForm::PlainCode, std::string(256, 'a'), KeyRule::None), OverflowError);
}

TEST(KeyedText, TheDatakitWriterAndTheGameReaderAgreeOnEveryForm) {
  const std::pair<datakit::TextForm, KeyedForm> forms[] = {
      {datakit::TextForm::Byte, KeyedForm::Byte},       {datakit::TextForm::LongByte, KeyedForm::LongByte},
      {datakit::TextForm::Word, KeyedForm::Word},       {datakit::TextForm::NegByte, KeyedForm::NegByte},
      {datakit::TextForm::Wide, KeyedForm::Wide},       {datakit::TextForm::Sum, KeyedForm::Sum},
      {datakit::TextForm::Plain, KeyedForm::PlainCode},
  };
  std::string all;
  // Codes 1 to 255 make 255 characters, exactly the most a one-byte length can hold.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  datakit::KeySource keys;
  for (const auto& [kitForm, gameForm] : forms) {
    // The three forms with a two-byte length get 510 characters, so their high length byte is not
    // zero. The others must stay at 255.
    const std::string text =
        gameForm == KeyedForm::LongByte || gameForm == KeyedForm::Word || gameForm == KeyedForm::Wide
            ? all + all
            : all;
    BinaryWriter out;
    datakit::PutKeyedText(out, kitForm, text, keys);
    // The test does not choose the keys here, so it compares the decoded text and not the bytes.
    EXPECT_EQ(Read(out.Data(), gameForm), text) << static_cast<int>(gameForm);
  }
}

}  // namespace
