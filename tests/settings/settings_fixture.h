// A settings program on doubles: recorded message boxes and registry, a sound interface with the
// test's devices, and a program folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "platform/platform.h"
#include "platform/profile_file.h"
#include "settings/main_setup.h"
#include "settings/settings_model.h"
#include "support/fake_platform.h"

// Gives each test its own doubles, program folder and model, with helpers around one settings
// file. A test writes that file first and then calls Start, which sets the device list and runs
// the start-up on the model. The destructor clears the fault hook and the program folder, which
// are set through free functions and not held by the fixture.
class SettingsTest : public ::testing::Test {
 protected:
  ~SettingsTest() override {
    SetFileFaultHook(nullptr);
    SetProgramFolder({});
  }

  void WriteSettings(std::string_view text) const { app.WriteText("data\\velmorath.ini", text); }
  std::string Settings() const { return app.ReadText("data\\velmorath.ini"); }
  bool SettingsExist() const { return app.Exists("data\\velmorath.ini"); }
  std::string Key(const std::string& section, const std::string& key) const {
    return GetPrivateProfileString(section, key, "<missing>", app.Native("data\\velmorath.ini"));
  }
  // Start({}) means no device at all, while Start() means one device named Speakers.
  void Start(std::vector<std::string> devices = {"Speakers"}) {
    fakes.audio.SetDevices(std::move(devices));
    StartSetup(model, app.Path());
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const ShownMessage& m : fakes.messages.Shown()) texts.push_back(m.text);
    return texts;
  }

  FakePlatform fakes;
  TempAppPath app;
  SettingsModel model;
};
