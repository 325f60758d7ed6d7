// settings_writer: saves the settings the way the settings program's Save button does, over and
// over with changing values, so that the kill loop can kill it in the middle of a save.
//   settings_writer PROGRAM_FOLDER [SAVES]   (0 or none: until killed)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "settings/window_message_box.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: settings_writer PROGRAM_FOLDER [SAVES]\n");
    return 2;
  }
  FltkMessageBox messages;
  Platform devices;
  devices.Messages = &messages;
  InstallPlatform(devices);

  SettingsModel model;
  model.AppPath = argv[1];
  LoadSettings(model);
  const long saves = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  for (long n = 0; saves == 0 || n < saves; ++n) {
    model.SetTick(static_cast<int16_t>(5 + n % 26));
    model.SetLogo(n % 2 == 0);
    if (!SaveSettings(model)) return 1;
  }
  return 0;
}
