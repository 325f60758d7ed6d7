// The settings program's start, the registration of the rendering library and the Exit button.
// Free of platform headers, so the window, which sees X11's names through FLTK, can include it.
#pragma once

#include <string>

#include "settings/settings_model.h"

// "J.O.V Velmorath Setup v" and the program's version.
std::string SetupCaption();

// Registration failures are told to the user; the program goes on either way.
void RegisterPlanekit();
void UnregisterPlanekit();

// The start-up steps behind the window: the program folder, the registration, the device list and
// the settings.
void StartSetup(SettingsModel& model, const std::string& appPath);

// The Exit button: the save question when something changed, then the unregistration. The caller
// closes the windows afterwards.
void ExitClick(SettingsModel& model);
