// Reading, defaulting and writing the thirteen keys of the game's settings file that the settings
// program edits. Intro, ShowFPS and Axis belong to the game alone and are never touched here.
#pragma once

#include <string>
#include <vector>

#include "platform/profile_file.h"

#include "settings/settings_model.h"

// Fills the controls from the file; missing keys and values a control cannot take leave the control
// as it was. Nothing loaded counts as a change.
void LoadSettings(SettingsModel& model);

// Writes the thirteen keys in their fixed order, whatever the controls' enabled state. False, after
// telling the user, when any write failed.
bool SaveSettings(SettingsModel& model);

// The Default button: after the user agrees, the controls take their initial values (the sound
// controls only with a sound device). Nothing is written.
void DefaultClick(SettingsModel& model);

// The Save button: the settings count as unchanged only once they are all in the file.
void SaveClick(SettingsModel& model);

// The device box's text as a list index: the number in its first two characters, minus 1.
int16_t DeviceEntryIndex(const ComboBox& box);

std::string BooleanText(bool value);
// The keys written in one rewrite of the file; false, with the file as it was, when it could not be
// written.
bool WriteSettingsKeys(const SettingsModel& model, const std::vector<ProfileKey>& keys);
void ReportWriteFailure();
