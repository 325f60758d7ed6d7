// The settings program's controls, their change handlers and enabling rules.
#include "settings/settings_model.h"

#include "core/files.h"

namespace {

// Changes to the settings controls pass through a few small helpers that ignore a value already
// held, or one out of range, and otherwise store it and raise SettingsChanged. The setters for
// sound, music and fluent crossing compare first as well, so their enabling rule runs after a real
// flip, with the new state stored, and a repeated value leaves the Enabled flags alone. Help and
// page changes go to Ticker and never mark the settings as changed.
std::string PercentLabel(const ScrollBar& bar) {
  return bar.Enabled ? std::to_string(bar.Value) + "%" : "--";
}

}  // namespace

std::string SystemPage::Label2() const { return PercentLabel(HScroll1); }
std::string SystemPage::Label4() const { return std::to_string(HSpeed.Value); }
std::string SystemPage::Label5() const { return PercentLabel(HScroll2); }

// The flag is -1 when raised and 0 when clear; code that fills controls by itself has to clear it
// afterwards, as FillSoundDeviceList does.
void SettingsModel::Changed() { SettingsChanged = -1; }

void SettingsModel::SetChecked(CheckBox& box, bool checked) {
  if (box.Checked == checked) return;
  box.Checked = checked;
  Changed();
}

void SettingsModel::SetScroll(ScrollBar& bar, int16_t value) {
  // Out-of-range values are dropped, not clamped: with HSpeed at 5 to 30, a value of 31 leaves the
  // old tick in place.
  if (value < bar.Min || value > bar.Max || value == bar.Value) return;
  bar.Value = value;
  Changed();
}

void SettingsModel::SelectOption(OptionGroup& group, int16_t index) {
  if (index < 0 || index >= group.Count || index == group.Selected) return;
  group.Selected = index;
  Changed();
}

void SettingsModel::SetPlaySounds(bool checked) {
  if (Form2.Check1.Checked == checked) return;
  SetChecked(Form2.Check1, checked);
  SoundSwitch();
}

void SettingsModel::SetHardwareRendering(bool checked) { SetChecked(Form2.Check2, checked); }
void SettingsModel::SetNewerTick(bool checked) { SetChecked(Form2.Check3, checked); }

void SettingsModel::SetPlayMusic(bool checked) {
  if (Form2.Check4.Checked == checked) return;
  SetChecked(Form2.Check4, checked);
  MusicSwitch();
}

void SettingsModel::SelectColorDepth(int16_t index) { SelectOption(Form2.Option1, index); }
void SettingsModel::SetVolume(int16_t value) { SetScroll(Form2.HScroll1, value); }
void SettingsModel::SetMusicVolume(int16_t value) { SetScroll(Form2.HScroll2, value); }
void SettingsModel::SetTick(int16_t value) { SetScroll(Form2.HSpeed, value); }

void SettingsModel::SetDeviceText(const std::string& text) {
  // The text need not match an entry of List, since the field can be typed into.
  if (Form2.Combo1.Text == text) return;
  Form2.Combo1.Text = text;
  Changed();
}

void SettingsModel::SetFluentCrossing(bool checked) {
  if (Form3.Check1.Checked == checked) return;
  SetChecked(Form3.Check1, checked);
  SpeedSwitch();
}

void SettingsModel::SetQuickDeath(bool checked) { SetChecked(Form3.Check2, checked); }
void SettingsModel::SetLogo(bool checked) { SetChecked(Form3.Check3, checked); }
void SettingsModel::SelectCrossingSpeed(int16_t index) { SelectOption(Form3.Option1, index); }

void SettingsModel::SoundSwitch() {
  // Only Enabled changes here; the volume keeps its value and reappears in Label2 when sound is
  // switched on again.
  Form2.HScroll1.Enabled = Form2.Check1.Checked;
  Form2.Combo1.Enabled = Form2.Check1.Checked;
}

void SettingsModel::MusicSwitch() { Form2.HScroll2.Enabled = Form2.Check4.Checked; }

// The chosen speed stays chosen while the options are disabled, so a save still writes it.
void SettingsModel::SpeedSwitch() { Form3.Option1.Enabled = Form3.Check1.Checked; }

void SettingsModel::SelectPage(int16_t index) {
  // Every index other than 0 selects the Game page, so VisiblePage stays 0 or 1.
  VisiblePage = index == 0 ? 0 : 1;
  Ticker.Reset();
}

void SettingsModel::ShowHelp(HelpControl control, int32_t widthInPixels) {
  Ticker.SetText(HelpTextOf(control), widthInPixels);
}

void SettingsModel::MouseOverSurface() { Ticker.Reset(); }

std::filesystem::path SettingsFile(const SettingsModel& model) {
  return GamePath(model.AppPath + "\\data\\velmorath.ini");
}
