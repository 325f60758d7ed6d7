// The settings program's start, registration and exit.
#include "settings/main_setup.h"

#include "core/files.h"
#include "core/whole_file_writer.h"
#include "platform/platform.h"
#include "settings/settings_file.h"
#include "settings/setup_message.h"
#include "settings/sound_device_list.h"

namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 1;
constexpr int kVersionRevision = 22;

}  // namespace

std::string SetupCaption() {
  return "J.O.V Velmorath Setup v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision);
}

void RegisterPlanekit() {
  LibraryRegistry* libraries = platform().Libraries;
  if (libraries == nullptr || libraries->RegisterServer(OutsideLibrary::Planekit) != 0) {
    SetupMessage("DLL register error!", MessageButtons::Ok);
  }
}

// Without a registry there is nothing to undo, and so nothing to report.
void UnregisterPlanekit() {
  LibraryRegistry* libraries = platform().Libraries;
  if (libraries != nullptr && libraries->UnregisterServer(OutsideLibrary::Planekit) != 0) {
    SetupMessage("DLL unregister error!", MessageButtons::Ok);
  }
}

void StartSetup(SettingsModel& model, const std::string& appPath) {
  model.AppPath = appPath;
  SetProgramFolder(appPath);
  // What a killed save of the settings left beside the file; the writes themselves never look.
  RemoveLeftoverWrites(SettingsFile(model).parent_path());
  RegisterPlanekit();
  FillSoundDeviceList(model);
  LoadSettings(model);
}

void ExitClick(SettingsModel& model) {
  if (model.SettingsChanged != 0 && SetupMessage("changes have been made. Do you want to save them?",
                                                 MessageButtons::YesNo) == MessageAnswer::Yes) {
    SaveSettings(model);
  }
  UnregisterPlanekit();
}
