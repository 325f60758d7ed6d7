// Reading and writing profile (ini) files.
#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/file_size_caps.h"
#include "support/write_faults.h"
#include "support/writer_process.h"

namespace fs = std::filesystem;

class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmorath-profile-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    file_ = dir_ / "velmorath.ini";
    fs::remove(file_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Put(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string Contents() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Get(const std::string& section, const std::string& key) {
    return GetPrivateProfileString(section, key, "<default>", file_);
  }
  fs::path dir_, file_;
};

TEST_F(ProfileFileTest, ReadsValuesByTheFormatsRules) {
  Put("[system]\r\n"
      "SOUND = True \r\n"
      "Device=\"2\"\r\n"
      "Name='quoted'\r\n"
      "Half=\"open\r\n"
      "Eq=a=b\r\n"
      "Empty=\r\n"
      "[General]\n"
      "Tick=20\n"
      "  [ Other ]\n"
      "Sound=False\n");
  struct Case {
    const char *section, *key, *value;
  } cases[] = {
      {"System", "Sound", "True"},      // section and key without regard to case, blanks trimmed
      {"System", "device", "2"},        // one pair of double quotes removed
      {"System", "Name", "quoted"},     // single quotes too
      {"System", "Half", "\"open"},     // an unmatched quote stays
      {"System", "Eq", "a=b"},          // the value is after the first "="
      {"System", "Empty", ""},          // present but empty is not the default
      {"System", "Tick", "<default>"},  // keys belong to their own section
      {"General", "Tick", "20"},        // LF line ends read too
      {"Other", "Sound", "False"},      // a section line with blanks
      {"Missing", "Sound", "<default>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Get(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST_F(ProfileFileTest, ValuesAreCutAt254Characters) {
  Put("[S]\nK=" + std::string(300, 'x') + "\n");
  EXPECT_EQ(Get("S", "K"), std::string(254, 'x'));
}

TEST_F(ProfileFileTest, MissingFileReadsAsDefaultAndIsCreatedOnWrite) {
  EXPECT_EQ(Get("General", "Tick"), "<default>");
  ASSERT_TRUE(WritePrivateProfileString("General", "UseOldTick", "False", file_));
  ASSERT_TRUE(WritePrivateProfileString("General", "Tick", "15", file_));
  ASSERT_TRUE(WritePrivateProfileString("System", "MusVolume", "100", file_));
  EXPECT_EQ(Contents(), "[General]\r\nUseOldTick=False\r\nTick=15\r\n[System]\r\nMusVolume=100\r\n");
}

TEST_F(ProfileFileTest, WritesReplaceInPlaceOrAppendToTheSection) {
  Put("; settings\r\n[System]\r\nvolume = 40\r\nSound=True\r\n\r\n[General]\r\nLogo=False\r\n");
  ASSERT_TRUE(WritePrivateProfileString("SYSTEM", "Volume", "37", file_));
  ASSERT_TRUE(WritePrivateProfileString("System", "Music", "True", file_));
  ASSERT_TRUE(WritePrivateProfileString("General", "Intro", "False", file_));
  EXPECT_EQ(
      Contents(),
      "; settings\r\n[System]\r\nVolume=37\r\nSound=True\r\nMusic=True\r\n\r\n[General]\r\nLogo=False\r\n"
      "Intro=False\r\n");
  EXPECT_EQ(Get("System", "volume"), "37");
}

TEST_F(ProfileFileTest, SeveralKeysInOneRewriteGiveWhatOneByOneWouldGive) {
  const std::string start = "; settings\r\n[System]\r\nvolume = 40\r\n\r\n[General]\r\nLogo=False\r\n";
  const std::vector<ProfileKey> keys = {{"General", "Tick", "15"}, {"SYSTEM", "Volume", "37"},
                                        {"Extra", "A", "1"},       {"System", "Music", "True"},
                                        {"Extra", "A", "2"},       {"General", "Logo", "True"}};
  Put(start);
  for (const ProfileKey& k : keys) ASSERT_TRUE(WritePrivateProfileString(k.Section, k.Key, k.Value, file_));
  const std::string oneByOne = Contents();
  Put(start);
  ASSERT_TRUE(WritePrivateProfileStrings(keys, file_));
  EXPECT_EQ(Contents(), oneByOne);
}

TEST_F(ProfileFileTest, AFailedRewriteLeavesTheFileAsItWas) {
  Put("[General]\r\nTick=20\r\nIntro=False\r\n");
  FailEachWriteStepInTurn(
      [&] {
        WritePrivateProfileStrings({{"General", "Tick", "5"}, {"System", "Sound", "True"}}, file_);
      },
      [&](const std::string& step) {
        EXPECT_EQ(Contents(), "[General]\r\nTick=20\r\nIntro=False\r\n") << step;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << step;
      });
  EXPECT_EQ(Contents(), "[General]\r\nTick=5\r\nIntro=False\r\n[System]\r\nSound=True\r\n");
}

// A file that is there but cannot be read (no permission, a folder, past the settings file's
// cap) is never rewritten from nothing: that would keep the one key written and lose the rest.
TEST_F(ProfileFileTest, AFileThatCannotBeReadIsNotRewritten) {
  const std::string kept = "[General]\r\nTick=20\r\nIntro=False\r\n";
  Put(kept);
  SetFileFaultHook([](FileOp op, const fs::path&) { return op == FileOp::Read; });
  EXPECT_FALSE(WritePrivateProfileString("General", "Logo", "True", file_));
  SetFileFaultHook({});
  EXPECT_EQ(Contents(), kept);

  fs::resize_file(file_, kSettingsFileCap + 1);
  EXPECT_FALSE(WritePrivateProfileString("General", "Logo", "True", file_));
  EXPECT_EQ(fs::file_size(file_), kSettingsFileCap + 1);
  EXPECT_EQ(Contents().substr(0, kept.size()), kept);

  fs::remove(file_);
  fs::create_directory(file_);
  EXPECT_FALSE(WritePrivateProfileString("General", "Logo", "True", file_));
  EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(ProfileFileTest, WriteIntoAMissingFolderFails) {
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", dir_ / "nowhere" / "x.ini"));
}

// A file made to carry the rewrite's lock goes again when the rewrite fails.
TEST_F(ProfileFileTest, AFailedFirstWriteLeavesNoFile) {
  FailEachWriteStepInTurn([&] { WritePrivateProfileString("General", "Logo", "True", file_); },
                          [&](const std::string& step) { EXPECT_TRUE(fs::is_empty(dir_)) << step; });
  EXPECT_EQ(Contents(), "[General]\r\nLogo=True\r\n");
}

using State = WriterProcess::State;

// The game's end writes its volumes while the settings program saves: whichever is held inside its
// replace, the other waits for it and then changes the file the first one left.
TEST_F(ProfileFileTest, AWriterWaitsForTheOtherInsideItsReplace) {
  const std::vector<ProfileKey> game = {{"System", "Volume", "80"}, {"System", "MusVolume", "60"}};
  const std::vector<ProfileKey> setup = {
      {"System", "Volume", "30"}, {"General", "QuickDeath", "True"}, {"System", "Device", "1"}};
  for (bool gameHeld : {true, false}) {
    SCOPED_TRACE(gameHeld ? "the game held" : "the settings program held");
    Put("[System]\r\nVolume=100\r\nMusVolume=100\r\nDevice=0\r\n[General]\r\nQuickDeath=False\r\nLogo="
        "False\r\n");
    WriterProcess first(file_, gameHeld ? game : setup, true);
    ASSERT_EQ(first.Stop(), State::InsideItsRename);
    WriterProcess second(file_, gameHeld ? setup : game, false);
    EXPECT_EQ(second.Stop(), State::WaitingForTheLock);
    first.LetGo();
    EXPECT_TRUE(first.Finish());
    EXPECT_TRUE(second.Finish());
    // The later write of Volume wins; every other key holds its last writer's value.
    EXPECT_EQ(Get("System", "Volume"), gameHeld ? "30" : "80");
    EXPECT_EQ(Get("System", "MusVolume"), "60");
    EXPECT_EQ(Get("General", "QuickDeath"), "True");
    EXPECT_EQ(Get("System", "Device"), "1");
    EXPECT_EQ(Get("General", "Logo"), "False");
  }
}

// A writer that waited on the file that the first one then replaced holds the new file, not the
// old one: a third writer, which finds the new file under the name, waits for it too.
TEST_F(ProfileFileTest, AWriterThatWaitedHoldsTheFileRenamedInMeanwhile) {
  Put("[General]\r\nLogo=False\r\n");
  WriterProcess first(file_, {{"General", "Tick", "5"}}, true);
  ASSERT_EQ(first.Stop(), State::InsideItsRename);
  WriterProcess second(file_, {{"General", "QuickDeath", "True"}}, true);
  EXPECT_EQ(second.Stop(), State::WaitingForTheLock);
  first.LetGo();
  EXPECT_TRUE(first.Finish());
  ASSERT_EQ(second.Stop(), State::InsideItsRename);
  WriterProcess third(file_, {{"System", "Device", "2"}}, false);
  EXPECT_EQ(third.Stop(), State::WaitingForTheLock);
  second.LetGo();
  EXPECT_TRUE(second.Finish());
  EXPECT_TRUE(third.Finish());
  EXPECT_EQ(Contents(), "[General]\r\nLogo=False\r\nTick=5\r\nQuickDeath=True\r\n[System]\r\nDevice=2\r\n");
}
