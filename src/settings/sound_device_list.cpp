// Filling the sound device box from the sound interface.
#include "settings/sound_device_list.h"

#include <string>
#include <vector>

#include "platform/platform.h"
#include "settings/settings_file.h"
#include "settings/setup_message.h"

namespace {

// An interface that is missing or reports devices without names counts as no device.
bool ListDevices(std::vector<std::string>& names) {
  AudioDevice* sound = platform().Audio;
  return sound != nullptr && sound->ListAudioDevices(names) != 0 && !names.empty();
}

void EnableSoundControls(SystemPage& page, bool enabled) {
  page.HScroll1.Enabled = enabled;
  page.Combo1.Enabled = enabled;
  page.Check1.Enabled = enabled;
  page.Check4.Enabled = enabled;
}

void ShowDevices(SettingsModel& model, const std::vector<std::string>& names) {
  SystemPage& page = model.Form2;
  for (size_t i = 0; i < names.size(); ++i) {
    page.Combo1.List.push_back(std::to_string(i + 1) + " - " + names[i]);
    if (i == 0) model.SetDeviceText(page.Combo1.List.front());
  }
  EnableSoundControls(page, true);
  model.SoundDevicePresent = -1;
}

// The controls still hold their initial state here, so this writes Sound=True and Device=-1.
void WriteNoDeviceKeys(SettingsModel& model) {
  const bool written =
      WriteSettingsKeys(model, {{"System", "Sound", BooleanText(model.Form2.Check1.Checked)},
                                {"System", "Device", std::to_string(DeviceEntryIndex(model.Form2.Combo1))}});
  if (!written) ReportWriteFailure();
}

}  // namespace

void FillSoundDeviceList(SettingsModel& model) {
  model.Form2.Combo1.List.clear();
  model.SetDeviceText("");
  EnableSoundControls(model.Form2, false);
  std::vector<std::string> names;
  if (ListDevices(names)) {
    ShowDevices(model, names);
  } else {
    SetupMessage(
        "No sound device was found on your computer. You won't be able to enable sound and music in the "
        "game.",
        MessageButtons::Ok);
    WriteNoDeviceKeys(model);
  }
  model.SettingsChanged = 0;
}
