// Start-up, registration and the Exit button.
#include "settings/main_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/folder_lock.h"
#include "settings/settings_file.h"
#include "settings_fixture.h"

namespace {

using MainSetupTest = SettingsTest;

TEST_F(MainSetupTest, TheCaptionCarriesTheVersion) {
  EXPECT_EQ(SetupCaption(), "J.O.V Velmorath Setup v1.1.22");
}

TEST_F(MainSetupTest, AFailedRegistrationIsToldAndStartUpGoesOn) {
  // Any result but 0 counts as a failure; here it must not stop the settings from being read,
  // which the tick of 20 shows.
  fakes.libraries.SetRegisterResult(OutsideLibrary::Planekit, 1);
  WriteSettings("[General]\nTick=20\n");
  Start();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"DLL register error!"});
  EXPECT_EQ(fakes.messages.Shown()[0].caption, "Setup");
  EXPECT_EQ(model.Form2.HSpeed.Value, 20);
  EXPECT_EQ(model.Form2.Combo1.Text, "1 - Speakers");
}

TEST_F(MainSetupTest, ExitRightAfterStartAsksNothingWritesNothingAndUnregisters) {
  Start();
  ExitClick(model);
  EXPECT_TRUE(fakes.messages.Shown().empty());
  // Leaving without a change must not even create a settings file with the defaults.
  EXPECT_FALSE(SettingsExist());
  EXPECT_EQ(fakes.libraries.Calls(),
            (std::vector<std::string>{"RegisterServer(Planekit)", "UnregisterServer(Planekit)"}));
}

TEST_F(MainSetupTest, ExitAfterAChangeAnsweredNoWritesNothing) {
  Start();
  model.SetTick(22);
  // The answer is queued before the click, because the question is asked and answered inside
  // ExitClick.
  fakes.messages.Answer(MessageAnswer::No);
  ExitClick(model);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"changes have been made. Do you want to save them?"});
  EXPECT_FALSE(SettingsExist());
  // Declining to save does not skip the clean-up: the library is unregistered all the same.
  EXPECT_EQ(fakes.libraries.Calls().back(), "UnregisterServer(Planekit)");
}

// Holds what the settings file held when the library was unregistered.
class FileWatchingRegistry : public LibraryRegistry {
 public:
  explicit FileWatchingRegistry(const TempAppPath& app) : app_(app) {}
  int32_t RegisterServer(OutsideLibrary) override { return 0; }
  int32_t UnregisterServer(OutsideLibrary) override {
    // The file is read at the moment of the call, since looking at it after Exit could not tell
    // which came first. A file not yet written reads as empty.
    atUnregister = app_.Exists("data\\velmorath.ini") ? app_.ReadText("data\\velmorath.ini") : "";
    return 0;
  }
  // This text stays if the library is never unregistered, which the searches for the keys would
  // then reveal.
  std::string atUnregister = "<not unregistered>";

 private:
  const TempAppPath& app_;
};

TEST_F(MainSetupTest, ExitAfterAChangeAnsweredYesSavesBeforeUnregistering) {
  FileWatchingRegistry registry(app);
  Platform devices = platform();
  // Only the library device is replaced, the others stay the fixture's. It has to be installed
  // before Start, which already registers the library.
  devices.Libraries = &registry;
  InstallPlatform(devices);
  Start();
  model.SetTick(22);
  fakes.messages.Answer(MessageAnswer::Yes);
  ExitClick(model);
  EXPECT_NE(registry.atUnregister.find("Tick=22"), std::string::npos);
  EXPECT_NE(registry.atUnregister.find("Logo=True"), std::string::npos) << "the thirteenth key";
}

TEST_F(MainSetupTest, ExitAfterSaveWithNoLaterChangeAsksNothing) {
  Start();
  model.SetTick(22);
  // Saving also clears the mark of unsaved changes that SetTick left, so Exit has no question to
  // ask.
  SaveClick(model);
  ExitClick(model);
  EXPECT_TRUE(fakes.messages.Shown().empty());
}

TEST_F(MainSetupTest, ExitAfterDefaultAsksOnlyWhenDefaultChangedAControl) {
  // In the first file the tick of 22 is not the default, so Default alters a control; in the
  // second nothing differs from the defaults.
  const struct {
    const char* ini;
    bool asks;
  } cases[] = {
      {"[General]\nTick=22\n[System]\nSound=True\nMusic=True\nHardwareGraphic=True\n", true},
      {"[System]\nSound=True\nMusic=True\nHardwareGraphic=True\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    SettingsModel fresh;
    // Each case gets a new model and its own message recorder, so neither changes nor counts carry
    // over.
    model = fresh;
    MessageBoxRecorder messages;
    Platform devices = platform();
    devices.Messages = &messages;
    InstallPlatform(devices);
    WriteSettings(c.ini);
    Start();
    // Yes is for the question Default itself asks, No for the one about saving on Exit. Where
    // nothing changed, the second answer stays unused and one message is counted.
    messages.Answer(MessageAnswer::Yes);
    messages.Answer(MessageAnswer::No);
    DefaultClick(model);
    ExitClick(model);
    EXPECT_EQ(messages.Shown().size(), c.asks ? 2u : 1u);
  }
}

// The program folder is taken as the system names it: a backslash in its name is a character of it,
// and the settings are read and written in that folder's data folder.
TEST_F(MainSetupTest, AProgramFolderWhoseNameHoldsABackslashKeepsItsOwnSettings) {
  const std::filesystem::path folder = std::filesystem::path(app.Path()) / "set\\up";
  std::filesystem::create_directories(folder / "data");
  std::ofstream(folder / "data" / "velmorath.ini") << "[General]\nTick=20\n";
  fakes.audio.SetDevices({"Speakers"});
  // The folder is handed to StartSetup directly so that its odd name reaches the program
  // unaltered.
  StartSetup(model, folder.string());
  EXPECT_EQ(model.Form2.HSpeed.Value, 20);
  model.SetTick(23);
  SaveClick(model);
  // Read from the file itself, to prove that saving went to this folder and not to one called up
  // inside set.
  EXPECT_EQ(GetPrivateProfileString("General", "Tick", "<missing>", folder / "data" / "velmorath.ini"), "23");
}

// The settings are the player's to edit while the game runs (the game holds its data folder):
// the settings program takes no hold of its own.
TEST_F(MainSetupTest, ARunningGameDoesNotHoldTheSettingsProgramBack) {
  // Held until the test ends, so both the reading at start and the saving happen while the folder
  // is locked.
  const FolderLock game(app.Native("data"));
  WriteSettings("[General]\nTick=20\n");
  Start();
  model.SetTick(23);
  SaveClick(model);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Key("General", "Tick"), "23");
}

TEST_F(MainSetupTest, AFailedUnregistrationIsTold) {
  // A failure on the way out gets its own message, different from the one for registration.
  fakes.libraries.SetUnregisterResult(OutsideLibrary::Planekit, 5);
  Start();
  ExitClick(model);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"DLL unregister error!"});
}

}  // namespace
