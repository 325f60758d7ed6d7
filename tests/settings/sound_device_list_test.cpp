// The sound device box and the no-device case.
#include "settings/sound_device_list.h"

#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "settings_fixture.h"

namespace {

using SoundDeviceListTest = SettingsTest;

TEST_F(SoundDeviceListTest, OneDeviceIsListedChosenAndEnablesTheSoundControls) {
  fakes.audio.SetDevices({"Built-in Audio"});
  // Called directly and not through Start, so no file is read and sound is still on as in a new
  // model. That is why the label shows "100%"; loading without a file would turn sound off and
  // show dashes.
  FillSoundDeviceList(model);
  const SystemPage& s = model.Form2;
  EXPECT_EQ(s.Combo1.List, std::vector<std::string>{"1 - Built-in Audio"});
  EXPECT_EQ(s.Combo1.Text, "1 - Built-in Audio");
  EXPECT_EQ(s.Label2(), "100%");
  EXPECT_TRUE(s.Check1.Enabled && s.Check4.Enabled && s.HScroll1.Enabled && s.Combo1.Enabled);
  EXPECT_EQ(model.SoundDevicePresent, -1);
  EXPECT_EQ(model.SettingsChanged, 0) << "filling the box is no change of the user's";
  EXPECT_TRUE(fakes.messages.Shown().empty());
}

TEST_F(SoundDeviceListTest, TwelveDevicesAreNumberedFromOneAndTheTenthIsSavedAsNine) {
  std::vector<std::string> names;
  // Runs from 'A' to 'L', so index 9 is J. Its label starts with 10, and saving has to read both
  // digits to arrive at 9.
  for (char c = 'A'; c < 'A' + 12; ++c) names.push_back(std::string("Out ") + c);
  Start(names);
  // An assertion that ends the test, because the lines below index into the list.
  ASSERT_EQ(model.Form2.Combo1.List.size(), 12u);
  EXPECT_EQ(model.Form2.Combo1.List[9], "10 - Out J");
  EXPECT_EQ(model.Form2.Combo1.List[11], "12 - Out L");
  model.SetDeviceText(model.Form2.Combo1.List[9]);
  SaveSettings(model);
  EXPECT_EQ(Key("System", "Device"), "9");
}

TEST_F(SoundDeviceListTest, WithoutADeviceTheUserIsToldAndSoundAndDeviceAreWrittenAtOnce) {
  WriteSettings("[System]\nMusic=True\n");
  Start({});
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"No sound device was found on your computer. You won't be "
                                     "able to enable sound and music in the game."});
  EXPECT_EQ(Key("System", "Sound"), "True");
  // Start-up itself writes -1 for a missing device. The later SaveSettings replaces it with 0,
  // because the empty box holds no entry number.
  EXPECT_EQ(Key("System", "Device"), "-1");
  const SystemPage& s = model.Form2;
  // Joined with "or", so a single control left enabled fails the check.
  EXPECT_FALSE(s.Check1.Enabled || s.Check4.Enabled || s.HScroll1.Enabled || s.Combo1.Enabled);
  EXPECT_EQ(s.Label2(), "--");
  EXPECT_TRUE(s.Combo1.List.empty());
  EXPECT_EQ(model.SoundDevicePresent, 0);
  EXPECT_EQ(model.SettingsChanged, 0);
  SaveSettings(model);
  EXPECT_EQ(Key("System", "Sound"), "True");
  EXPECT_EQ(Key("System", "Device"), "0");
  EXPECT_EQ(Key("System", "Volume"), "100");
}

TEST_F(SoundDeviceListTest, AMissingSoundInterfaceCountsAsNoDevice) {
  // A copy of the installed platform, so only the sound interface is taken away and the recorded
  // message boxes still work.
  Platform withoutSound = platform();
  withoutSound.Audio = nullptr;
  InstallPlatform(withoutSound);
  StartSetup(model, app.Path());
  EXPECT_EQ(model.SoundDevicePresent, 0);
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(Key("System", "Device"), "-1");
}

TEST_F(SoundDeviceListTest, AFailedWriteWithoutADeviceIsTold) {
  // Set before Start, since the write that has to fail happens during start-up. Two boxes follow:
  // the missing device first, then the failed write.
  SetFileFaultHook([](FileOp op, const std::filesystem::path&) { return op == FileOp::Write; });
  Start({});
  EXPECT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(MessageTexts().back(), "The settings could not be written to data\\velmorath.ini.");
}

}  // namespace
