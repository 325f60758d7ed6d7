// The settings program's reading, defaulting and writing of the settings file.
#include "settings/settings_file.h"

#include <optional>

#include "core/numeric.h"
#include "platform/profile_file.h"
#include "settings/setup_message.h"

namespace {

// Carries the settings between the model's controls and the settings file. Loading reads each key
// as text with its own fallback, converts it and passes it to the model's setters; the device list
// must be filled beforehand, because a saved device number is checked against it. Saving gathers
// the controls into one list of keys and writes them together. Restoring defaults changes only the
// controls, so the file keeps its old values until a save. SettingsChanged is cleared after a load
// and after a successful Save click.
std::string ReadKey(const SettingsModel& model, const std::string& section, const std::string& key,
                    const std::string& fallback) {
  return GetPrivateProfileString(section, key, fallback, SettingsFile(model));
}

// A malformed Boolean reads neither true nor false, so the control keeps its initial state.
bool ReadsFalse(const std::string& text) { return ProfileBoolean(text) == false; }
// The choice of test decides what a malformed value gives: !ReadsFalse turns Sound on, while
// ReadsTrue leaves QuickDeath off.
bool ReadsTrue(const std::string& text) { return ProfileBoolean(text) == true; }

// Only 5 to 30 is taken, judged before rounding; anything else leaves the slider as it is.
void LoadTick(SettingsModel& model) {
  const double tick = LeadingNumber(ReadKey(model, "General", "Tick", "15"));
  // Because the range is judged first, 30.4 is refused although it would round to 30, and 4.6 is
  // refused although it would round to 5.
  if (tick >= 5 && tick <= 30) model.SetTick(RoundHalfEven<int16_t>(tick));
}

// Runs only when a sound device is present; otherwise these controls keep what they had.
void LoadSoundKeys(SettingsModel& model) {
  model.SetPlaySounds(!ReadsFalse(ReadKey(model, "System", "Sound", "False")));
  model.SoundSwitch();
  const std::optional<int16_t> device = ProfileInteger(ReadKey(model, "System", "Device", "0"));
  const std::vector<std::string>& list = model.Form2.Combo1.List;
  // The file holds a zero-based index. A number saved when more devices were listed may now lie
  // past the end, and then the box keeps its text.
  if (device && *device >= 0 && static_cast<size_t>(*device) < list.size()) {
    model.SetDeviceText(list[static_cast<size_t>(*device)]);
  }
  if (auto volume = ProfileInteger(ReadKey(model, "System", "Volume", "100"))) model.SetVolume(*volume);
}

// Gives the index to store, with 0 in place of one outside the list. With three entries, a text
// starting "3 " gives 2 and is kept, while one starting "7 " gives 6 and becomes 0. An empty list
// always gives 0.
int16_t SavedDeviceNumber(const ComboBox& box) {
  const int16_t index = DeviceEntryIndex(box);
  return index < 0 || static_cast<size_t>(index) >= box.List.size() ? int16_t{0} : index;
}

void RestoreDefaults(SettingsModel& model) {
  // Freshly built pages supply the defaults, so these come from the initial values of the page
  // types and not from the fallbacks in LoadSettings. Changing one set does not change the other.
  const SystemPage system;
  const GamePage game;
  if (model.SoundDevicePresent != 0) {
    model.SetPlaySounds(system.Check1.Checked);
    model.SetPlayMusic(system.Check4.Checked);
    model.SoundSwitch();
    model.MusicSwitch();
    model.SetVolume(system.HScroll1.Value);
    model.SetMusicVolume(system.HScroll2.Value);
    // front() needs at least one entry, so a present sound device must mean a filled list.
    model.SetDeviceText(model.Form2.Combo1.List.front());
  }
  model.SetHardwareRendering(system.Check2.Checked);
  model.SetNewerTick(system.Check3.Checked);
  model.SetTick(system.HSpeed.Value);
  model.SelectColorDepth(system.Option1.Selected);
  model.SetFluentCrossing(game.Check1.Checked);
  model.SpeedSwitch();
  model.SelectCrossingSpeed(game.Option1.Selected);
  model.SetQuickDeath(game.Check2.Checked);
  model.SetLogo(game.Check3.Checked);
}

}  // namespace

std::string BooleanText(bool value) { return value ? "True" : "False"; }

// Two characters hold at most a two-digit number, so the result always fits.
int16_t DeviceEntryIndex(const ComboBox& box) {
  // The text carries a one-based number: "12" at its start gives 11. A text shorter than two
  // characters is fine, since substr takes what there is.
  return RoundHalfEven<int16_t>(LeadingNumber(box.Text.substr(0, 2)) - 1);
}

bool WriteSettingsKeys(const SettingsModel& model, const std::vector<ProfileKey>& keys) {
  return WritePrivateProfileStrings(keys, SettingsFile(model));
}

void ReportWriteFailure() {
  SetupMessage("The settings could not be written to data\\velmorath.ini.", MessageButtons::Ok);
}

void LoadSettings(SettingsModel& model) {
  model.SetHardwareRendering(!ReadsFalse(ReadKey(model, "System", "HardwareGraphic", "False")));
  // Only 16 selects the second option; any other value, even an unreadable one, selects the first,
  // which SaveSettings writes as 32.
  model.SelectColorDepth(LeadingNumber(ReadKey(model, "System", "ColorDepth", "32")) == 16 ? 1 : 0);
  LoadTick(model);
  // The key has the opposite sense of the check box: UseOldTick=True unchecks it, and SaveSettings
  // inverts it again.
  model.SetNewerTick(!ReadsTrue(ReadKey(model, "General", "UseOldTick", "False")));
  if (model.SoundDevicePresent != 0) LoadSoundKeys(model);
  // The music slider follows its key even without a sound device, while its check box stays disabled.
  model.SetPlayMusic(!ReadsFalse(ReadKey(model, "System", "Music", "False")));
  model.MusicSwitch();
  if (auto volume = ProfileInteger(ReadKey(model, "System", "MusVolume", "100")))
    model.SetMusicVolume(*volume);
  model.SetLogo(!ReadsFalse(ReadKey(model, "General", "Logo", "True")));
  model.SetFluentCrossing(!ReadsFalse(ReadKey(model, "General", "FluentCrossing", "True")));
  model.SpeedSwitch();
  if (auto speed = ProfileInteger(ReadKey(model, "General", "CrossingSpeed", "2"))) {
    model.SelectCrossingSpeed(*speed);
  }
  model.SetQuickDeath(ReadsTrue(ReadKey(model, "General", "QuickDeath", "False")));
  // Must stay last, so that any change noted while the controls were being filled is dropped and
  // the Exit button asks only about later ones.
  model.SettingsChanged = 0;
}

// Leaves SettingsChanged alone; a caller that goes on running has to clear it on success, as
// SaveClick does.
bool SaveSettings(SettingsModel& model) {
  const SystemPage& system = model.Form2;
  const GamePage& game = model.Form3;
  const std::vector<ProfileKey> keys = {
      {"System", "Sound", BooleanText(system.Check1.Checked)},
      {"System", "Device", std::to_string(SavedDeviceNumber(system.Combo1))},
      {"System", "Volume", std::to_string(system.HScroll1.Value)},
      {"System", "Music", BooleanText(system.Check4.Checked)},
      {"System", "MusVolume", std::to_string(system.HScroll2.Value)},
      {"General", "Tick", std::to_string(system.HSpeed.Value)},
      {"General", "UseOldTick", BooleanText(!system.Check3.Checked)},
      {"System", "HardwareGraphic", BooleanText(system.Check2.Checked)},
      {"System", "ColorDepth", system.Option1.Selected == 0 ? "32" : "16"},
      {"General", "FluentCrossing", BooleanText(game.Check1.Checked)},
      {"General", "CrossingSpeed", std::to_string(game.Option1.Selected)},
      {"General", "QuickDeath", BooleanText(game.Check2.Checked)},
      {"General", "Logo", BooleanText(game.Check3.Checked)},
  };
  // One rewrite for all thirteen: a kill or a failure leaves the file as the last save left it.
  const bool written = WriteSettingsKeys(model, keys);
  if (!written) ReportWriteFailure();
  return written;
}

void DefaultClick(SettingsModel& model) {
  if (SetupMessage("Do you want to restore default settings?", MessageButtons::YesNo) != MessageAnswer::Yes) {
    return;
  }
  RestoreDefaults(model);
}

void SaveClick(SettingsModel& model) {
  // After a failed write the flag stays set, so the Exit button still offers to save.
  if (SaveSettings(model)) model.SettingsChanged = 0;
}
