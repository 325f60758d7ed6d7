// The settings file: completing it, reading every key with its default, and the volume write-back.
#include <string>
#include <vector>

#include "core/file_size_caps.h"
#include "datafiles/settings_file.h"
#include "platform/profile_file.h"
#include "support/world_fixture.h"
#include "support/write_faults.h"
#include "support/writer_process.h"
#include "world/game_modes.h"
#include "world/requests.h"

namespace {

// These tests write a settings file, run the start-up steps and check the fields of g.shell and
// the file itself. Start first lets EnsureSettingsKeys add the four keys it requires and then lets
// ReadSettings fill the shell state, so a value can come from the file, from an added line or from
// the reader's own default. Those defaults differ for some keys, and several tests rely on this to
// tell which step supplied a value. Switches are stored as 0 for off and -1 for on.
class SettingsTest : public WorldTest {
 protected:
  void WriteSettings(const std::string& text) { app.WriteText("data\\velmorath.ini", text); }
  std::string Settings() { return app.ReadText("data\\velmorath.ini"); }
  // The marker text tells a key that is absent from one that is present but empty.
  std::string Value(const std::string& section, const std::string& key) {
    return GetPrivateProfileString(section, key, "<missing>", SettingsFilePath());
  }
  // The order matters: with an empty file Tick is completed to 15 and read as 15, while reading
  // alone would give the reader's default of 10.
  void Start() {
    EnsureSettingsKeys();
    ReadSettings();
  }
};

TEST_F(SettingsTest, EmptyFileIsCompletedAndTheDefaultsApply) {
  WriteSettings("");
  Start();
  EXPECT_EQ(Settings(),
            "[General]\r\nUseOldTick=False\r\nTick=15\r\n[System]\r\nMusVolume=100\r\nMusic=True\r\n");
  const ShellState& s = g.shell;
  EXPECT_EQ(s.Tick, 15);
  // Music is on because its line was just added as True. Sound is not among the added keys, so the
  // reader's default leaves it off.
  EXPECT_EQ(s.MusicOn, -1);
  EXPECT_EQ(s.SoundOn, 0);
  EXPECT_EQ(s.UseOldTick, 0);
  EXPECT_FLOAT_EQ(s.MusVolume, 1.0f);
  EXPECT_FLOAT_EQ(s.Volume, 1.0f);
  EXPECT_EQ(s.GameMode, kModeLogo);  // the logo
  EXPECT_EQ(s.ColorDepth, 32);
  EXPECT_EQ(s.HardwareGraphic, 0);
  EXPECT_EQ(s.FluentCrossing, -1);
  EXPECT_EQ(s.CrossingSpeed, 2);
  EXPECT_EQ(s.QuickDeath, 0);
  EXPECT_EQ(s.ShowFPS, 0);
  EXPECT_EQ(s.Axis, 0);
  EXPECT_EQ(s.SoundDevice, 0);
}

TEST_F(SettingsTest, MissingFileIsCreatedWithTheFourKeys) {
  Start();
  EXPECT_EQ(Value("General", "UseOldTick"), "False");
  EXPECT_EQ(Value("General", "Tick"), "15");
  EXPECT_EQ(Value("System", "MusVolume"), "100");
  EXPECT_EQ(Value("System", "Music"), "True");
}

// The keys are chosen from the file once the game holds it: a Tick that the settings program saves
// while the game starts is not taken for missing and written over with the default.
TEST_F(SettingsTest, AKeySavedWhileTheGameStartsCountsAsThere) {
  // Tick is the only one of the four keys left out, so the game would have a reason to write it.
  WriteSettings("[General]\r\nUseOldTick=False\r\n[System]\r\nMusVolume=40\r\nMusic=False\r\n");
  WriterProcess setup(SettingsFilePath(), {{"General", "Tick", "23"}}, true);
  // The first process is held in the middle of replacing the file, so its Tick is not yet visible
  // under the file's name when the game starts.
  ASSERT_EQ(setup.Stop(), WriterProcess::State::InsideItsRename);
  WriterProcess game(
      [] {
        EnsureSettingsKeys();
        return true;
      },
      false);
  // The game must wait before it looks for missing keys. Had it scanned the old file first, it
  // would later write 15 over the saved 23.
  EXPECT_EQ(game.Stop(), WriterProcess::State::WaitingForTheLock);
  setup.LetGo();
  EXPECT_TRUE(setup.Finish());
  EXPECT_TRUE(game.Finish());
  EXPECT_EQ(Value("General", "Tick"), "23");
  EXPECT_EQ(Value("System", "MusVolume"), "40");
}

TEST_F(SettingsTest, PresentKeysAreLeftAsTheyAre) {
  const std::string text =
      "[System]\r\nMusic=False\r\nMusVolume=40\r\n[General]\r\nTick=20\r\nUseOldTick=True\r\nLogo=False\r\n";
  WriteSettings(text);
  Start();
  // With all four keys present nothing is written, so even the unusual order of sections and keys
  // is kept.
  EXPECT_EQ(Settings(), text);
  EXPECT_EQ(g.shell.MusicOn, 0);
  EXPECT_FLOAT_EQ(g.shell.MusVolume, 0.4f);
  EXPECT_EQ(g.shell.Tick, 20);
  EXPECT_EQ(g.shell.UseOldTick, -1);
}

TEST_F(SettingsTest, KeyScanLooksAtLineStartsOnly) {
  // A Tick line in the wrong section still counts as present, so the reader's default 10 applies.
  WriteSettings("[System]\r\nTick=20\r\n");
  Start();
  EXPECT_EQ(Value("General", "Tick"), "<missing>");
  EXPECT_EQ(g.shell.Tick, 10);
}

// The line cleaner cuts everything from the semicolon on, which leaves an empty line and no key.
TEST_F(SettingsTest, CommentedKeyCountsAsMissing) {
  WriteSettings("[System]\r\n;Music=False\r\n");
  Start();
  EXPECT_EQ(Value("System", "Music"), "True");
  EXPECT_EQ(g.shell.MusicOn, -1);
}

TEST_F(SettingsTest, TabsBeforeAKeyAreCleanedButBlanksAfterATabStay) {
  WriteSettings("[System]\r\n\t\tMusic=False ; off\r\n\t MusVolume=50\r\n");
  Start();
  EXPECT_EQ(Settings().find("Music=True"), std::string::npos);
  // Once the tab is gone the line begins with a blank, so the scan does not recognise MusVolume
  // and writes the default, which is then the value found.
  EXPECT_EQ(Value("System", "MusVolume"), "100");
}

TEST_F(SettingsTest, AnyLineBeginningWithTheLettersCounts) {
  // "musical" begins with "music", so Music is not added.
  WriteSettings("[General]\r\nmusical=yes\r\n");
  Start();
  EXPECT_EQ(Value("System", "Music"), "<missing>");
  // The reader looks for the exact key, finds none and uses its own default of off, not the True
  // that completing would have written.
  EXPECT_EQ(g.shell.MusicOn, 0);
}

struct ValueCase {
  const char* section;
  const char* key;
  const char* value;
  // A pointer to member lets one test body check any 16-bit field of the shell state.
  int16_t ShellState::*field;
  int16_t expected;
};

class SettingsValueTest : public SettingsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValueTest, ReadsAsExpected) {
  const ValueCase& c = GetParam();
  // The key is written before Start, so completing finds it and leaves the value under test alone.
  WritePrivateProfileString(c.section, c.key, c.value, SettingsFilePath());
  Start();
  EXPECT_EQ(g.shell.*c.field, c.expected) << c.key << "=" << c.value;
}

// Halves go to the even number: 12.5 gives 12 and 13.5 gives 14. The range is checked after
// rounding, so 32767.5 becomes 32768 and falls back to 10, while -32768.5 becomes -32768 and is
// kept. Numbers may have trailing text, as in 25ms, but a switch may not: 1abc gives the default.
// An unknown word also gives the default, which is off for Sound and on for FluentCrossing.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsValueTest,
    ::testing::Values(ValueCase{"General", "Tick", "abc", &ShellState::Tick, 0},
                      ValueCase{"General", "Tick", "12.5", &ShellState::Tick, 12},
                      ValueCase{"General", "Tick", "13.5", &ShellState::Tick, 14},
                      // Any 16-bit number is taken as it stands; only one past 16 bits is
                      // malformed and gives the reader's default.
                      ValueCase{"General", "Tick", "99999", &ShellState::Tick, 10},
                      ValueCase{"General", "Tick", "32767", &ShellState::Tick, 32767},
                      ValueCase{"General", "Tick", "32767.5", &ShellState::Tick, 10},
                      ValueCase{"General", "Tick", "-32768", &ShellState::Tick, -32768},
                      ValueCase{"General", "Tick", "-32768.5", &ShellState::Tick, -32768},
                      ValueCase{"General", "Tick", "-32769", &ShellState::Tick, 10},
                      ValueCase{"General", "Tick", "-5", &ShellState::Tick, -5},
                      ValueCase{"General", "Tick", "-0.4", &ShellState::Tick, 0},
                      ValueCase{"General", "Tick", "100.6", &ShellState::Tick, 101},
                      ValueCase{"General", "Tick", "250", &ShellState::Tick, 250},
                      ValueCase{"General", "Tick", " 25ms", &ShellState::Tick, 25},
                      ValueCase{"System", "Sound", "", &ShellState::SoundOn, 0},
                      ValueCase{"System", "Sound", "yes", &ShellState::SoundOn, 0},
                      ValueCase{"System", "Sound", "tRUE", &ShellState::SoundOn, -1},
                      ValueCase{"System", "Sound", "1", &ShellState::SoundOn, -1},
                      ValueCase{"System", "Sound", "-1", &ShellState::SoundOn, -1},
                      ValueCase{"System", "Sound", "0", &ShellState::SoundOn, 0},
                      ValueCase{"System", "Sound", "1abc", &ShellState::SoundOn, 0},
                      ValueCase{"General", "FluentCrossing", "maybe", &ShellState::FluentCrossing, -1},
                      ValueCase{"General", "FluentCrossing", "FALSE", &ShellState::FluentCrossing, 0},
                      ValueCase{"General", "QuickDeath", "2.5", &ShellState::QuickDeath, -1},
                      ValueCase{"General", "ShowFPS", "'True'", &ShellState::ShowFPS, -1},
                      ValueCase{"General", "Axis", "True", &ShellState::Axis, -1},
                      ValueCase{"General", "CrossingSpeed", "0", &ShellState::CrossingSpeed, 0},
                      ValueCase{"System", "HardwareGraphic", "True", &ShellState::HardwareGraphic, -1},
                      ValueCase{"System", "ColorDepth", "16", &ShellState::ColorDepth, 16},
                      ValueCase{"System", "ColorDepth", "70000", &ShellState::ColorDepth, 32}));

struct ScreenCase {
  const char* logo;
  const char* intro;
  int16_t mode;
};

class FirstScreenTest : public SettingsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FirstScreenTest, LogoThenIntroThenMainMenu) {
  const ScreenCase& c = GetParam();
  // An empty string in a case means that the key is left out of the file, not that it is written
  // empty.
  if (*c.logo) WritePrivateProfileString("General", "Logo", c.logo, SettingsFilePath());
  if (*c.intro) WritePrivateProfileString("General", "Intro", c.intro, SettingsFilePath());
  Start();
  EXPECT_EQ(g.shell.GameMode, c.mode) << "Logo=" << c.logo << " Intro=" << c.intro;
}

// Both screens are on by default, so only a clear False skips one. The word no is not understood
// and still shows the logo.
INSTANTIATE_TEST_SUITE_P(
    Screens, FirstScreenTest,
    ::testing::Values(ScreenCase{"", "", kModeLogo}, ScreenCase{"True", "True", kModeLogo},
                      ScreenCase{"True", "False", kModeLogo}, ScreenCase{"False", "True", kModeIntroStart},
                      ScreenCase{"False", "", kModeIntroStart}, ScreenCase{"False", "False", kModeMainMenu},
                      ScreenCase{"no", "False", kModeLogo}));

// With two devices the valid numbers are 0 and 1. The value 2 is the first one past the end, and
// any number outside the list falls back to device 0.
TEST_F(SettingsTest, SoundDeviceMustBeInTheList) {
  fake.audio.SetDevices({"first", "second"});
  for (auto [value, expected] :
       std::vector<std::pair<const char*, int16_t>>{{"1", 1}, {"5", 0}, {"2", 0}, {"-1", 0}}) {
    WritePrivateProfileString("System", "Device", value, SettingsFilePath());
    Start();
    EXPECT_EQ(g.shell.SoundDevice, expected) << "Device=" << value;
  }
}

TEST_F(SettingsTest, NoSoundDeviceTurnsSoundOffWithoutTouchingTheFile) {
  fake.audio.SetDevices({});
  WriteSettings("[System]\r\nSound=True\r\nDevice=0\r\n");
  Start();
  // Sound is switched off for this run only. The file keeps True, so sound can return once a
  // device is present.
  EXPECT_EQ(g.shell.SoundOn, 0);
  EXPECT_EQ(g.shell.SoundDevice, 0);
  EXPECT_EQ(Value("System", "Sound"), "True");
  // One start asks for the device list once, even when it comes back empty.
  EXPECT_EQ(fake.audio.Lines("ListAudioDevices").size(), 1u);
}

TEST_F(SettingsTest, VolumesArePercentsWithoutClamp) {
  WriteSettings("[System]\r\nVolume=37\r\nMusVolume=250\r\n");
  Start();
  EXPECT_FLOAT_EQ(g.shell.Volume, 0.37f);
  // 250 percent stays 2.5, so code that uses these volumes must expect values above 1.
  EXPECT_FLOAT_EQ(g.shell.MusVolume, 2.5f);
}

// A volume of 37 is held as 0.37 and comes back as 37, so a read followed by a write does not
// shift the setting.
TEST_F(SettingsTest, VolumeWrittenBackAsReadAndRounded) {
  WriteSettings("[System]\r\nVolume=37\r\n");
  Start();
  WriteBackVolume("Volume", g.shell.Volume);
  EXPECT_EQ(Value("System", "Volume"), "37");
  WriteBackVolume("Volume", 0.125f);  // 12.5 goes to the even 12
  EXPECT_EQ(Value("System", "Volume"), "12");
  WriteBackVolume("MusVolume", 0.99f);
  EXPECT_EQ(Value("System", "MusVolume"), "99");
}

TEST_F(SettingsTest, AFailedWriteLeavesTheSettingsFileAsItWas) {
  const std::string before = "[System]\r\nVolume=37\r\nSound=True\r\n";
  // An empty file lacks all four keys, which forces Start to write and gives each write step a
  // chance to fail.
  WriteSettings("");
  FailEachWriteStepInTurn(
      [&] { Start(); },
      [&](const std::string& step) { EXPECT_EQ(app.ReadText("data\\velmorath.ini"), "") << step; });
  WriteSettings(before);
  FailEachWriteStepInTurn(
      [&] { WriteBackVolume("Volume", 0.5f); },
      [&](const std::string& step) { EXPECT_EQ(app.ReadText("data\\velmorath.ini"), before) << step; });
  // The value is 50 although every failed attempt left the old text, so the last attempt, with no
  // fault, went through.
  EXPECT_EQ(Value("System", "Volume"), "50");
}

// A file past its cap reads as none, as at a first start; standard error says why, naming the file
// and the cap. A file the game reads has no such line.
TEST_F(SettingsTest, ATooLargeFileIsToldOfAndTheDefaultsApply) {
  // With both screens off the main menu comes first, while the defaults give the logo. The first
  // screen thus shows whether the file was read.
  WriteSettings("[General]\r\nLogo=False\r\nIntro=False\r\n");
  ::testing::internal::CaptureStderr();
  Start();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g.shell.GameMode, kModeMainMenu);

  // One byte past the cap is enough to have the file refused.
  std::filesystem::resize_file(SettingsFilePath(), kSettingsFileCap + 1);
  ::testing::internal::CaptureStderr();
  Start();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            std::string(kProgramTitle) +
                ": data/velmorath.ini: the settings file is too large to read (its limit is 1048576 "
                "bytes): the default settings are used\n");
  EXPECT_EQ(g.shell.GameMode, kModeLogo);
  // The size is unchanged, so completing the keys did not write to the refused file or replace it
  // with a short one.
  EXPECT_EQ(std::filesystem::file_size(SettingsFilePath()), kSettingsFileCap + 1);
}

TEST_F(SettingsTest, WriteFailureIsIgnoredAndDefaultsApply) {
  SetFileFaultHook([](FileOp op, const std::filesystem::path&) { return op == FileOp::Write; });
  Start();
  // The added lines never reached the disk, so the reader's own defaults apply: Tick is 10 and not
  // 15, and Music is off and not on.
  EXPECT_EQ(g.shell.Tick, 10);
  EXPECT_EQ(g.shell.MusicOn, 0);
  EXPECT_FALSE(app.Exists("data\\velmorath.ini"));
}

}  // namespace
