// The script archive: its entries become files of the script folder, names that would leave it
// are passed over, and its plain form does not outlive the unpacking.
#include "datafiles/script_archive.h"

#include "core/whole_file_writer.h"
#include "datafiles_fixture.h"
#include "datakit/script_archive_writer.h"

namespace {

// These tests hand UnpackScripts a plain archive through a fake decoder and then look at what is
// left in the script folder. DecodeTo sets the bytes the decoder will write and must come before
// UnpackScripts; with no bytes set, decoding fails. Most archives are built with the datakit
// writer, so the tests also hold the writer and the unpacker to one format.
class ScriptArchiveTest : public DataFilesTest {
 protected:
  ScriptArchiveTest() { app.MakeFolder("data/fablemill"); }
  void DecodeTo(const std::vector<uint8_t>& plain) {
    // The bytes are captured by copy because the decoder runs later, when a temporary passed to
    // DecodeTo no longer exists.
    fake.decoder.SetDecode([plain](const std::string&, const std::string& plainPath) {
      return WriteWholeFile(GamePath(plainPath), plain);
    });
  }
  std::vector<std::string> ScriptFolder() const { return ListNames(app.Native("data/fablemill")); }
};

TEST_F(ScriptArchiveTest, WritesEachEntryUnderItsNameAndDeletesThePlainForm) {
  // The old text is longer than the new one, so writing over it without cutting the file would
  // leave its tail behind.
  app.WriteText("data/fablemill/introdata.dlg", "an older, longer script that must be replaced");
  DecodeTo(datakit::BuildScriptArchivePlain(
      {{"files",
        {{{"name", "introdata.dlg"}, {"lines", {"[1]", "Welcome.", "[end]"}}},
         {{"name", "character1.chr"}, {"text", "name=Arden\r\nface=0\r\n"}},
         {{"name", "empty.dlg"}, {"text", ""}}}}}));
  UnpackScripts();
  EXPECT_EQ(
      fake.decoder.Lines(),
      (std::vector<std::string>{"DecodeFile(\"" + app.Path() + "\\data\\fablemill\\fablemill.jov\", \"" +
                                app.Path() + "\\data\\fablemill\\fablemill.dat\")"}));
  // The decoder wrote fablemill.dat into this folder, so its absence from the list shows that it
  // was deleted.
  EXPECT_EQ(ScriptFolder(), (std::vector<std::string>{"character1.chr", "empty.dlg", "introdata.dlg"}));
  // Entries given as lines get a line end after each line, the last one included, while entries
  // given as text are stored unchanged.
  EXPECT_EQ(app.ReadText("data/fablemill/introdata.dlg"), "[1]\r\nWelcome.\r\n[end]\r\n");
  EXPECT_EQ(app.ReadText("data/fablemill/character1.chr"), "name=Arden\r\nface=0\r\n");
  EXPECT_EQ(app.Read("data/fablemill/empty.dlg").size(), 0u);
}

// The stored count is one higher than the number of entries, so 1 means none, and 0 must not be
// taken for a negative number of entries.
TEST_F(ScriptArchiveTest, ACountOfZeroOrOneHoldsNoEntries) {
  for (const uint8_t count : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(count));
    DecodeTo({count, 0xAA, 0xBB});  // anything after the entries is ignored
    UnpackScripts();
    EXPECT_TRUE(ScriptFolder().empty());
  }
}

TEST_F(ScriptArchiveTest, NamesThatWouldLeaveTheScriptFolderArePassedOver) {
  DecodeTo(datakit::BuildScriptArchivePlain({{"files",
                                              {{{"name", "..\\..\\escaped.dlg"}, {"text", "x"}},
                                               {{"name", "../escaped.dlg"}, {"text", "x"}},
                                               {{"name", "sub/inner.dlg"}, {"text", "x"}},
                                               {{"name", "C:boot.dlg"}, {"text", "x"}},
                                               {{"name", ".."}, {"text", "x"}},
                                               {{"name", ""}, {"text", "x"}},
                                               {{"name", "kept.dlg"}, {"text", "y"}}}}}));
  UnpackScripts();
  // The good entry is the last one, so finding it shows that a refused name is skipped and does
  // not stop the unpacking.
  EXPECT_EQ(ScriptFolder(), std::vector<std::string>{"kept.dlg"});
  // Two steps up from the script folder is the program folder and one step up is data, so these
  // two lists would show either escape.
  EXPECT_EQ(TopLevelNames(), std::vector<std::string>{"data"});
  EXPECT_EQ(ListNames(app.Native("data")), std::vector<std::string>{"fablemill"});
}

TEST_F(ScriptArchiveTest, AnEntryNeverReplacesTheArchiveOrAFileItDidNotWrite) {
  app.WriteText("data/fablemill/fablemill.jov", "the packed archive");
  app.WriteText("data/fablemill/extra.JOV", "another packed file");
  app.WriteText("data/fablemill/intro.dlg", "left by a run that was killed");
  DecodeTo(datakit::BuildScriptArchivePlain({{"files",
                                              {{{"name", "fablemill.jov"}, {"text", "x"}},
                                               {{"name", "FableMill.JOV"}, {"text", "x"}},
                                               {{"name", "extra.jov"}, {"text", "x"}},
                                               {{"name", "intro.dlg"}, {"text", "first"}},
                                               {{"name", "INTRO.DLG"}, {"text", "second"}}}}}));
  UnpackScripts();
  // Names are matched without regard to case. INTRO.DLG therefore lands in intro.dlg, and
  // extra.jov does not get past the existing extra.JOV.
  EXPECT_EQ(ScriptFolder(), (std::vector<std::string>{"extra.JOV", "fablemill.jov", "intro.dlg"}));
  EXPECT_EQ(app.ReadText("data/fablemill/fablemill.jov"), "the packed archive");
  EXPECT_EQ(app.ReadText("data/fablemill/extra.JOV"), "another packed file");
  EXPECT_EQ(app.ReadText("data/fablemill/intro.dlg"), "second") << "this start's own file is replaced";
}

TEST_F(ScriptArchiveTest, AShortArchiveOrANegativeSizeIsDamaged) {
  const std::vector<uint8_t> whole = datakit::BuildScriptArchivePlain(
      {{"files", {{{"name", "a.dlg"}, {"text", "abc"}}, {{"name", "b.dlg"}, {"text", "de"}}}}});
  // The archive is cut at every length from 0 to one byte short, so the end falls inside each part
  // of the format once.
  for (size_t n = 0; n < whole.size(); ++n) {
    SCOPED_TRACE(n);
    DecodeTo(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n)));
    ExpectDamaged([] { UnpackScripts(); });
    // The plain form has to go on the failing path as well.
    EXPECT_FALSE(app.Exists("data/fablemill/fablemill.dat"));
  }
  std::vector<uint8_t> negative = {2, 1, 0, 0, 'a', 0};
  // Four FF bytes are -1 as a signed 32-bit size.
  negative.insert(negative.end(), {0xFF, 0xFF, 0xFF, 0xFF});
  DecodeTo(negative);
  ExpectDamaged([] { UnpackScripts(); });
}

TEST_F(ScriptArchiveTest, AFailingDecoderIsADamagedFile) {
  // No decode was set, so the decoder itself fails here.
  ExpectDamaged([] { UnpackScripts(); });
}

}  // namespace
