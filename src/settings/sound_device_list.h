// The sound device box, filled once at start from the sound interface's device list.
#pragma once

#include "settings/settings_model.h"

// Entries "<n> - <name>" numbered from 1 in the device order the game opens by. Without a device the
// user is told once, the sound controls stay disabled and the file gets Sound and Device at once.
void FillSoundDeviceList(SettingsModel& model);
