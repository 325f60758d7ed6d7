// Loading, saving and defaulting the settings file.
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "settings_fixture.h"
#include "support/write_faults.h"

namespace {

using LoadSettingsTest = SettingsTest;

// An absent key takes the reader's own default, which can differ from the state a new
// SettingsModel is built with. Sound, music and hardware rendering read as off here, while a new
// model has all three on. Default restores the second set, so the two must not be merged.
TEST_F(LoadSettingsTest, WithoutAFileTheControlsShowTheReadersDefaults) {
  Start({"A", "B"});
  const SystemPage& s = model.Form2;
  const GamePage& g = model.Form3;
  EXPECT_FALSE(s.Check2.Checked);
  EXPECT_EQ(s.Option1.Selected, 0);
  EXPECT_EQ(s.HSpeed.Value, 15);
  EXPECT_TRUE(s.Check3.Checked);
  EXPECT_FALSE(s.Check1.Checked);
  EXPECT_FALSE(s.Combo1.Enabled);
  EXPECT_FALSE(s.HScroll1.Enabled);
  // With sound off the label shows dashes although the slider still holds 100: the label depends
  // on whether the slider is enabled, and the value is kept apart from it.
  EXPECT_EQ(s.Label2(), "--");
  EXPECT_EQ(s.Combo1.Text, "1 - A");
  EXPECT_EQ(s.HScroll1.Value, 100);
  EXPECT_FALSE(s.Check4.Checked);
  EXPECT_FALSE(s.HScroll2.Enabled);
  EXPECT_EQ(s.Label5(), "--");
  EXPECT_EQ(s.HScroll2.Value, 100);
  EXPECT_TRUE(g.Check3.Checked);
  EXPECT_TRUE(g.Check1.Checked);
  EXPECT_EQ(g.Option1.Selected, 2);
  EXPECT_FALSE(g.Check2.Checked);
  EXPECT_EQ(model.SettingsChanged, 0);
  EXPECT_FALSE(SettingsExist()) << "loading writes nothing when a device exists";
}

TEST_F(LoadSettingsTest, EachKeyReachesItsControlWithinTheControlsRange) {
  // Each row is a settings text and the check made after loading it. Slider and list numbers come
  // from the leading part of the value (" 20ms" gives 20), are tested against the range and only
  // then rounded, halves to the even neighbour: 4.9 gives the default 15 and not 5, 12.5 gives 12,
  // 13.5 gives 14, and Device=1.5 picks index 2, the third entry. A number out of range gives the
  // default, not the nearest limit: Tick=31 gives 15, not 30.
  const struct {
    const char* ini;
    std::function<void(const SettingsModel&)> check;
  } cases[] = {
      {"[General]\nTick=4\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.HSpeed.Value, 15); }},
      {"[General]\nTick=31\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.HSpeed.Value, 15); }},
      {"[General]\nTick=4.9\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.HSpeed.Value, 15); }},
      {"[General]\nTick=30\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.HSpeed.Value, 30); }},
      {"[General]\nTick=12.5\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.HSpeed.Value, 12); }},
      {"[General]\nTick=13.5\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.HSpeed.Value, 14); }},
      {"[General]\nTick=abc\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.HSpeed.Value, 15); }},
      {"[General]\nTick= 20ms\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.Label4(), "20"); }},
      {"[System]\nColorDepth=24\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.Option1.Selected, 0); }},
      {"[System]\nColorDepth=16\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.Option1.Selected, 1); }},
      {"[System]\nHardwareGraphic=TRUE\n",
       [](const SettingsModel& m) { EXPECT_TRUE(m.Form2.Check2.Checked); }},
      {"[System]\nHardwareGraphic=0\n", [](const SettingsModel& m) { EXPECT_FALSE(m.Form2.Check2.Checked); }},
      // malformed Booleans leave the control as it was created
      {"[System]\nHardwareGraphic=yes\n",
       [](const SettingsModel& m) { EXPECT_TRUE(m.Form2.Check2.Checked); }},
      {"[System]\nHardwareGraphic=\n", [](const SettingsModel& m) { EXPECT_TRUE(m.Form2.Check2.Checked); }},
      {"[General]\nQuickDeath=5abc\n", [](const SettingsModel& m) { EXPECT_FALSE(m.Form3.Check2.Checked); }},
      {"[General]\nQuickDeath=-1\n", [](const SettingsModel& m) { EXPECT_TRUE(m.Form3.Check2.Checked); }},
      {"[General]\nUseOldTick=True\n", [](const SettingsModel& m) { EXPECT_FALSE(m.Form2.Check3.Checked); }},
      {"[General]\nLogo=False\n", [](const SettingsModel& m) { EXPECT_FALSE(m.Form3.Check3.Checked); }},
      {"[System]\nSound=False\nVolume=80\n",
       [](const SettingsModel& m) {
         // The stored volume is loaded even with sound off, so turning sound on later brings back
         // 80 and not 100.
         EXPECT_EQ(m.Form2.HScroll1.Value, 80);
         EXPECT_FALSE(m.Form2.HScroll1.Enabled);
         EXPECT_EQ(m.Form2.Label2(), "--");
       }},
      {"[System]\nSound=True\nVolume=37.5\n",
       [](const SettingsModel& m) { EXPECT_EQ(m.Form2.Label2(), "38%"); }},
      {"[System]\nVolume=150\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.HScroll1.Value, 100); }},
      {"[System]\nDevice=2\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.Combo1.Text, "3 - C"); }},
      {"[System]\nDevice=1.5\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.Combo1.Text, "3 - C"); }},
      {"[System]\nDevice=3\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.Combo1.Text, "1 - A"); }},
      {"[System]\nDevice=-1\n", [](const SettingsModel& m) { EXPECT_EQ(m.Form2.Combo1.Text, "1 - A"); }},
      {"[System]\nMusic=True\nMusVolume=60\n",
       [](const SettingsModel& m) {
         // Music has its own switch: this row has no Sound key, so sound reads as off, and the
         // music slider is enabled all the same.
         EXPECT_TRUE(m.Form2.HScroll2.Enabled);
         EXPECT_EQ(m.Form2.Label5(), "60%");
       }},
      {"[General]\nFluentCrossing=False\nCrossingSpeed=0\n",
       [](const SettingsModel& m) {
         // The speed is loaded although its options are disabled. 0 differs from the default 2, so
         // the check cannot pass by falling back.
         EXPECT_FALSE(m.Form3.Option1.Enabled);
         EXPECT_EQ(m.Form3.Option1.Selected, 0);
       }},
      {"[General]\nCrossingSpeed=7\n",
       [](const SettingsModel& m) { EXPECT_EQ(m.Form3.Option1.Selected, 2); }},
      {"[General]\nCrossingSpeed=99999\n",
       [](const SettingsModel& m) { EXPECT_EQ(m.Form3.Option1.Selected, 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    SettingsModel fresh;
    // Malformed Booleans leave a control as it stands, so a model kept from the row before would
    // spoil the result: HardwareGraphic=0 unchecks Check2, and the next row, "yes", expects it
    // checked as in a new model.
    model = fresh;
    WriteSettings(c.ini);
    Start({"A", "B", "C"});
    c.check(model);
    // Even a replaced value counts as unchanged: Tick=4 is shown as 15 with the flag at 0, so file
    // and controls can differ until the next save.
    EXPECT_EQ(model.SettingsChanged, 0);
  }
}

TEST_F(LoadSettingsTest, WithoutADeviceTheSoundKeysAreNotReadButTheMusicSliderStillFollowsItsKey) {
  WriteSettings("[System]\nSound=False\nVolume=40\nMusic=True\nMusVolume=70\n");
  Start({});
  EXPECT_TRUE(model.Form2.Check1.Checked);
  // The file says 40 and the slider stays at 100, which shows that the Volume key was passed over.
  EXPECT_EQ(model.Form2.HScroll1.Value, 100);
  EXPECT_FALSE(model.Form2.Check4.Enabled);
  // The music check box is disabled, yet its slider is not: Music and MusVolume are read with or
  // without a device.
  EXPECT_TRUE(model.Form2.HScroll2.Enabled);
  EXPECT_EQ(model.Form2.Label5(), "70%");
}

using SaveSettingsTest = SettingsTest;

// There is no file at first, so the expected text combines the edits below with the reader's
// defaults, such as Music=False. Comparing the whole text fixes the order of sections and keys and
// the CRLF line ends as well as the values.
TEST_F(SaveSettingsTest, SaveWritesTheThirteenKeysInTheirForms) {
  Start({"A", "B", "C"});
  model.SetPlaySounds(true);
  // List[1] reads "2 - B", and the file stores the entry number minus one, hence Device=1.
  model.SetDeviceText(model.Form2.Combo1.List[1]);
  model.SetVolume(75);
  model.SetTick(20);
  // Control and key have opposite senses: newer tick off is stored as UseOldTick=True.
  model.SetNewerTick(false);
  // The file holds the depth and not the option's index: option 0 is stored as 32, option 1 as 16.
  model.SelectColorDepth(1);
  model.SelectCrossingSpeed(1);
  model.SetQuickDeath(true);
  SaveClick(model);
  EXPECT_EQ(Settings(),
            "[System]\r\nSound=True\r\nDevice=1\r\nVolume=75\r\nMusic=False\r\nMusVolume=100\r\n"
            "HardwareGraphic=False\r\nColorDepth=16\r\n"
            "[General]\r\nTick=20\r\nUseOldTick=True\r\nFluentCrossing=True\r\nCrossingSpeed=1\r\n"
            "QuickDeath=True\r\nLogo=True\r\n");
  EXPECT_EQ(model.SettingsChanged, 0);
}

TEST_F(SaveSettingsTest, TheThirteenKeysAreWrittenInOneRewriteInTheirFixedOrder) {
  Start();
  int rewrites = 0;
  // A hook that returns false lets the operation go ahead, so this one only counts. Each Rename is
  // taken as one rewrite of the file; keys written one by one would raise the count.
  SetFileFaultHook([&](FileOp op, const std::filesystem::path&) {
    rewrites += op == FileOp::Rename;
    return false;
  });
  SaveSettings(model);
  // The hook refers to the local counter, so it has to be gone before this body returns; the
  // fixture's destructor would clear it too late.
  SetFileFaultHook(nullptr);
  EXPECT_EQ(rewrites, 1);
  // Each key missing from the file is added at its section's end, so the lines show the order.
  EXPECT_EQ(Settings(),
            "[System]\r\nSound=False\r\nDevice=0\r\nVolume=100\r\nMusic=False\r\nMusVolume=100\r\n"
            "HardwareGraphic=False\r\nColorDepth=32\r\n"
            "[General]\r\nTick=15\r\nUseOldTick=False\r\nFluentCrossing=True\r\nCrossingSpeed=2\r\n"
            "QuickDeath=False\r\nLogo=True\r\n");
}

TEST_F(SaveSettingsTest, AFailureAtAnyStepOfTheRewriteLeavesTheLastSavedFileAndIsTold) {
  // Intro is not among the thirteen keys and Tick differs from the new value, so a half-written or
  // newly generated file would not match the saved text.
  WriteSettings("[General]\r\nIntro=False\r\nTick=25\r\n");
  Start();
  const std::string saved = Settings();
  model.SetTick(5);
  // The save is run again and again with another step failing, and the second callback checks the
  // state after each failure. One edit is enough for all the runs, because a failed save keeps
  // both the control at 5 and the flag at -1.
  FailEachWriteStepInTurn([&] { SaveClick(model); },
                          [&](const std::string& step) {
                            SCOPED_TRACE(step);
                            EXPECT_EQ(Settings(), saved);
                            EXPECT_EQ(model.SettingsChanged, -1);
                            // The recorder still holds the boxes of earlier rounds, so only the
                            // last one belongs to this step.
                            EXPECT_EQ(MessageTexts().back(),
                                      "The settings could not be written to data\\velmorath.ini.");
                          });
  // Nothing is saved between the helper and this check, so the 0 and the new Tick come from a run
  // inside the helper in which no step failed.
  EXPECT_EQ(model.SettingsChanged, 0);
  EXPECT_EQ(Key("General", "Tick"), "5");
}

TEST_F(SaveSettingsTest, TheDeviceIsTheEntryNumberInTheBoxsFirstTwoCharactersMinusOne) {
  // The box takes free text, so the number is read from the first two characters and then checked
  // against the list. "10 - J" saves 9, "123" is cut to 12 and saves 11, and "2 - typed" saves 1
  // whatever follows the number. Empty text, "-5", "x1" and numbers beyond the list, such as 4 of
  // 3, save 0, the first entry.
  const struct {
    int devices;
    const char* typed;
    const char* saved;
  } cases[] = {
      {3, "3", "2"},         {3, "4", "0"},       {3, "7", "0"},        {3, "", "0"},      {3, "-5", "0"},
      {3, "2 - typed", "1"}, {12, "10 - J", "9"}, {12, "12 - L", "11"}, {12, "123", "11"}, {3, "x1", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " of " + std::to_string(c.devices));
    SettingsModel fresh;
    model = fresh;
    // The devices share one name, so only the number can tell the entries apart.
    Start(std::vector<std::string>(static_cast<size_t>(c.devices), "Out"));
    model.SetDeviceText(c.typed);
    SaveSettings(model);
    EXPECT_EQ(Key("System", "Device"), c.saved);
  }
}

// Saving edits the existing file and does not build a new one from the model: keys without a
// control here must survive while Tick goes from 25 to 5.
TEST_F(SaveSettingsTest, GameOnlyKeysKeepTheirValues) {
  WriteSettings("[General]\nIntro=False\nShowFPS=True\nAxis=1\nTick=25\n");
  Start();
  model.SetTick(5);
  SaveClick(model);
  EXPECT_EQ(Key("General", "Intro"), "False");
  EXPECT_EQ(Key("General", "ShowFPS"), "True");
  EXPECT_EQ(Key("General", "Axis"), "1");
  EXPECT_EQ(Key("General", "Tick"), "5");
}

TEST_F(SaveSettingsTest, AColourDepthOf24IsSavedAs32) {
  WriteSettings("[System]\nColorDepth=24\n");
  Start();
  // No control was touched and the flag is 0, yet SaveClick writes all the same. The 24 was loaded
  // as option 0, which is stored as 32.
  SaveClick(model);
  EXPECT_EQ(Key("System", "ColorDepth"), "32");
}

// The game takes any 16-bit frame period, but the slider holds only 5 to 30: a value set by hand
// outside it is shown as the slider's default and saved as what the slider shows.
TEST_F(SaveSettingsTest, AFramePeriodSetByHandOutsideTheSliderIsReplacedBySaving) {
  // The limits 5 and 30 are themselves kept; 4 becomes 15 and not 5, since nothing is moved to the
  // nearest limit.
  const struct {
    const char* handSet;
    const char* saved;
  } cases[] = {{"50", "15"}, {"-5", "15"}, {"4", "15"}, {"30", "30"}, {"5", "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handSet);
    SettingsModel fresh;
    model = fresh;
    WriteSettings(std::string("[General]\nTick=") + c.handSet + "\n");
    Start();
    SaveClick(model);
    EXPECT_EQ(Key("General", "Tick"), c.saved);
  }
}

TEST_F(SaveSettingsTest, AFailedWriteIsToldAndTheSettingsStayChanged) {
  Start();
  model.SetLogo(false);
  // Returning true makes the operation fail. The hook captures nothing, so it can stay in place
  // until the fixture's destructor removes it.
  SetFileFaultHook([](FileOp op, const std::filesystem::path&) { return op == FileOp::Write; });
  SaveClick(model);
  EXPECT_EQ(model.SettingsChanged, -1);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The settings could not be written to data\\velmorath.ini."});
}

TEST_F(SaveSettingsTest, AMissingDataFolderIsAFailedWrite) {
  Start();
  // The folder goes only after loading. Saving does not create it again but reports the failure as
  // it does any other.
  std::filesystem::remove_all(app.Native("data"));
  model.SetLogo(false);
  SaveClick(model);
  EXPECT_EQ(model.SettingsChanged, -1);
  EXPECT_EQ(MessageTexts().size(), 1u);
}

using DefaultButtonTest = SettingsTest;

// Each of the thirteen values differs from the one Default sets, so a control that Default missed
// would show in the saved text. The plain line feeds also tell this text from one the program has
// written with CRLF.
constexpr const char* kChangedSettings =
    "[System]\nSound=False\nDevice=1\nVolume=30\nMusic=False\nMusVolume=20\nHardwareGraphic=False\n"
    "ColorDepth=16\n[General]\nTick=25\nUseOldTick=True\nFluentCrossing=False\nCrossingSpeed=0\n"
    "QuickDeath=True\nLogo=False\n";

TEST_F(DefaultButtonTest, YesRestoresTheInitialControlsAndSaveThenWritesThem) {
  WriteSettings(kChangedSettings);
  Start({"A", "B"});
  // The answer has to be ready beforehand, because DefaultClick asks and acts on the reply in a
  // single call.
  fakes.messages.Answer(MessageAnswer::Yes);
  DefaultClick(model);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Do you want to restore default settings?"});
  EXPECT_EQ(fakes.messages.Shown()[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(model.SettingsChanged, -1);
  EXPECT_EQ(model.Form2.Label2(), "100%");
  EXPECT_EQ(model.Form2.Label5(), "100%");
  EXPECT_TRUE(model.Form2.Combo1.Enabled);
  EXPECT_TRUE(model.Form3.Option1.Enabled);
  EXPECT_EQ(Settings(), kChangedSettings) << "Default writes nothing";
  SaveClick(model);
  EXPECT_EQ(Settings(),
            "[System]\r\nSound=True\r\nDevice=0\r\nVolume=100\r\nMusic=True\r\nMusVolume=100\r\n"
            "HardwareGraphic=True\r\nColorDepth=32\r\n[General]\r\nTick=15\r\nUseOldTick=False\r\n"
            "FluentCrossing=True\r\nCrossingSpeed=2\r\nQuickDeath=False\r\nLogo=True\r\n");
}

TEST_F(DefaultButtonTest, NoLeavesEverythingAsItWas) {
  WriteSettings(kChangedSettings);
  Start({"A", "B"});
  // An unsaved edit comes first, so No has to keep both the 6 and the flag at -1; reloading the
  // file would bring back 25.
  model.SetTick(6);
  const SettingsModel before = model;
  fakes.messages.Answer(MessageAnswer::No);
  DefaultClick(model);
  EXPECT_EQ(model.Form2.HSpeed.Value, 6);
  EXPECT_EQ(model.Form2.Combo1.Text, before.Form2.Combo1.Text);
  EXPECT_FALSE(model.Form3.Check3.Checked);
  EXPECT_EQ(model.SettingsChanged, -1);
}

TEST_F(DefaultButtonTest, DefaultsThatChangeNothingDoNotMarkAChange) {
  // These three keys read as off when absent, whereas Default turns them on. Set to True, they
  // make the loaded state equal to the defaults, so no control really changes and the flag stays
  // 0.
  WriteSettings("[System]\nSound=True\nMusic=True\nHardwareGraphic=True\n");
  Start();
  fakes.messages.Answer(MessageAnswer::Yes);
  DefaultClick(model);
  EXPECT_EQ(model.SettingsChanged, 0);
}

TEST_F(DefaultButtonTest, WithoutADeviceTheSoundControlsAreLeftAlone) {
  // Both values differ from what Default sets with a device, so a control it touched would show up
  // as checked or as 100.
  WriteSettings("[System]\nMusic=False\nMusVolume=20\n");
  Start({});
  fakes.messages.Answer(MessageAnswer::Yes);
  DefaultClick(model);
  EXPECT_FALSE(model.Form2.Check4.Checked);
  EXPECT_FALSE(model.Form2.HScroll2.Enabled);
  EXPECT_EQ(model.Form2.HScroll2.Value, 20);
  EXPECT_FALSE(model.Form2.Check1.Enabled);
  EXPECT_TRUE(model.Form2.Combo1.Text.empty());
}

}  // namespace
