// The string table: the corner cases of its plain form, and its life as a temporary file.
#include "datafiles/string_table.h"

#include <cerrno>

#include "core/files.h"
#include "core/whole_file_writer.h"
#include "datafiles/script_archive.h"

#include "datafiles_fixture.h"
#include "datakit/string_table_writer.h"

namespace {

using Table = std::vector<std::string>;

std::string Plain(const json& source) {
  const std::vector<uint8_t> bytes = datakit::BuildStringTablePlain(source);
  return std::string(bytes.begin(), bytes.end());
}

TEST(StringTableLines, CommentsAndTheBlankBeforeThemGoButInnerBlanksStay) {
  const Table table = ParseStringTable("12 two  words ; a comment\r\n");
  ASSERT_EQ(table.size(), 13u);
  EXPECT_EQ(table[12], "two  words");
}

TEST(StringTableLines, SectionMarksEmptyLinesAndCommentLinesStoreNothing) {
  EXPECT_EQ(ParseStringTable("[Texts]\r\n\r\n; only a comment\r\n   \r\n"), Table{""});
}

TEST(StringTableLines, AnEntryAloneGivesEmptyEntriesBeforeIt) {
  EXPECT_EQ(ParseStringTable("5 five\r\n"), (Table{"", "", "", "", "", "five"}));
}

TEST(StringTableLines, AWordWithoutALeadingNumberCountsAsZero) {
  EXPECT_EQ(ParseStringTable("abc replaces entry zero\r\n"), Table{"replaces entry zero"});
}

TEST(StringTableLines, ANumberWithNothingAfterItLosesItsBlankAndIsSkipped) {
  EXPECT_EQ(ParseStringTable("3 \r\n"), Table{""});
}

TEST(StringTableLines, LeadingTabsGoAfterTheBlanksButBlanksAfterATabStay) {
  EXPECT_EQ(ParseStringTable("  \t\t2 tabbed\r\n"), (Table{"", "", "tabbed"}));
  EXPECT_EQ(ParseStringTable("\t 1 kept\r\n"), Table{"1 kept"})
      << "the blank after the tab stays, so the number before it is empty and counts as 0";
}

TEST(StringTableLines, NumbersAreRoundedHalvesToEvenAndNegativeOnesSkipped) {
  EXPECT_EQ(ParseStringTable("2.5 two\r\n1.5 also two\r\n-1 gone\r\n"), (Table{"", "", "also two"}));
}

// Unlike the settings file's numbers, a text number ends before an exponent.
TEST(StringTableLines, AnExponentIsNotPartOfTheNumber) {
  EXPECT_EQ(ParseStringTable("1e2 one\r\n2E-1 two\r\n"), (Table{"", "one", "two"}));
}

TEST(StringTableLines, ALaterLineReplacesAnEarlierOneOfTheSameNumber) {
  EXPECT_EQ(ParseStringTable("1 first\r\n1 second\r\n"), (Table{"", "second"}));
}

TEST(StringTableLines, NumbersBeyondTheSixteenBitTextNumbersAreSkipped) {
  // Such a line would only grow the table without bound.
  EXPECT_EQ(ParseStringTable("99999999999 huge\r\n32768 just past\r\n1 one\r\n"), (Table{"", "one"}));
}

TEST(StringTableLines, LinesEndInCarriageReturnLineFeedOrEitherAlone) {
  EXPECT_EQ(ParseStringTable("1 a\r2 b\n3 c"), (Table{"", "a", "b", "c"}));
}

class StringTableTest : public DataFilesTest {
 protected:
  // The decoder writes the plain form the test gives.
  void DecodeTo(const std::string& plain) {
    fake.decoder.SetDecode([plain](const std::string&, const std::string& plainPath) {
      return WriteWholeFile(GamePath(plainPath), std::vector<uint8_t>(plain.begin(), plain.end()));
    });
  }
};

TEST_F(StringTableTest, LoadsThroughTheDecoderAndDeletesThePlainFile) {
  app.MakeFolder("data/xdat");
  DecodeTo(Plain({{"texts", {{"0", "Damaged!"}, {"62", "You cannot go there."}}}, {"lines", {"[end]"}}}));
  LoadStringTable();
  EXPECT_EQ(fake.decoder.Lines(),
            (std::vector<std::string>{"DecodeFile(\"" + app.Path() + "\\data\\xdat\\strings.jov\", \"" +
                                      app.Path() + "\\data\\xdat\\_str.dat\")"}));
  ASSERT_EQ(g.data.StringTable.size(), 63u);
  EXPECT_EQ(g.data.StringTable[0], "Damaged!");
  EXPECT_EQ(GameText(62), "You cannot go there.");
  EXPECT_EQ(GameText(63), "");
  EXPECT_EQ(GameText(-1), "");
  EXPECT_FALSE(app.Exists("data/xdat/_str.dat"));
}

// There is no text 0 yet, so the message has words of its own; standard error names the packed
// file, as it does for every other damaged file.
TEST_F(StringTableTest, ATableThatCannotBeDecodedEndsStartUpNamingTheFile) {
  const struct {
    const char* name;
    std::function<bool(const std::string&, const std::string&)> decode;
  } cases[] = {
      {"the decoder fails", [](const std::string&, const std::string&) { return false; }},
      {"the decoder writes no plain form", [](const std::string&, const std::string&) { return true; }},
  };
  app.MakeFolder("data/xdat");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.messages.Clear();
    fake.decoder.SetDecode(c.decode);
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(LoadStringTable(), ProgramEnd);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "J.O.V Velmorath: data/xdat/strings.jov: the string table cannot be decoded\n");
    ASSERT_EQ(fake.messages.Shown().size(), 1u);
    EXPECT_NE(fake.messages.Shown()[0].text, kDamagedText);
    EXPECT_FALSE(fake.messages.Shown()[0].text.empty());
  }
}

// A read-only data folder or a full disk is not damaged data: the message names the file that
// could not be written, and the status tells a fault. The script archive's unpacking says the same.
TEST_F(StringTableTest, APlainFormThatCannotBeWrittenIsToldAsSuch) {
  fake.decoder.SetDecode([](const std::string&, const std::string& plainPath) -> bool {
    throw WriteError(GamePath(plainPath), ENOSPC);
  });
  for (const auto& load : {LoadStringTable, UnpackScripts}) {
    const size_t shown = fake.messages.Shown().size();
    try {
      load();
      ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnd& end) {
      EXPECT_NE(end.exitCode, 0);
    }
    ASSERT_EQ(fake.messages.Shown().size(), shown + 1);
    const std::string& text = fake.messages.Shown().back().text;
    EXPECT_NE(text.find("cannot be written: No space left on device."), std::string::npos) << text;
    EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
  }
}

}  // namespace
