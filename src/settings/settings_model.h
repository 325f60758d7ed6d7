// The settings program's controls and globals without any toolkit: while the program runs, these
// controls are the only copy of the settings. The window mirrors them and reports the user's
// changes through the setters, which run the controls' change handlers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/help_ticker.h"

struct CheckBox {
  bool Checked = true;
  bool Enabled = true;
};

// A horizontal scroll bar; it takes only values within its range.
struct ScrollBar {
  int16_t Min = 0;
  int16_t Max = 100;
  int16_t Value = 100;
  bool Enabled = true;
};

// An editable text field with a drop-down list.
struct ComboBox {
  std::vector<std::string> List;
  std::string Text;
  bool Enabled = true;
};

// Option buttons of one page; Selected is the index of the chosen one.
struct OptionGroup {
  int16_t Count = 2;
  int16_t Selected = 0;
  bool Enabled = true;
};

// The System page (Form2). The initial values are also what the Default button restores.
struct SystemPage {
  CheckBox Check1;            // "Play sounds"
  CheckBox Check2;            // "Use hardware rendering"
  CheckBox Check3;            // "Use newer tick technology"
  CheckBox Check4;            // "Play music"
  OptionGroup Option1{2, 0};  // colour depth: 0 "32 b", 1 "16 b"
  ScrollBar HScroll1;         // effects volume
  ScrollBar HScroll2;         // music volume
  ScrollBar HSpeed{5, 30, 15};
  ComboBox Combo1;  // sound devices

  // The value labels: a disabled slider shows "--".
  std::string Label2() const;  // effects volume
  std::string Label4() const;  // tick
  std::string Label5() const;  // music volume
};

// The Game page (Form3).
struct GamePage {
  CheckBox Check1;            // "Fluent crossing"
  CheckBox Check2{false};     // "Enable F12 as fast Exit"
  CheckBox Check3;            // "Enable Logo at start"
  OptionGroup Option1{3, 2};  // crossing speed: 0 "Raw", 1 "Middle", 2 "Soft"
};

class SettingsModel {
 public:
  std::string AppPath;  // the program's folder
  int16_t SoundDevicePresent = 0;
  int16_t SettingsChanged = 0;  // a page control changed since the last load or save
  SystemPage Form2;
  GamePage Form3;
  int16_t VisiblePage = 0;  // 0 the System page, 1 the Game page
  HelpTicker Ticker;

  // Changes by the user or by the program. Each one that really changes a value runs the control's
  // handler, which marks the settings as changed: so do the program's own changes.
  void SetPlaySounds(bool checked);
  void SetHardwareRendering(bool checked);
  void SetNewerTick(bool checked);
  void SetPlayMusic(bool checked);
  void SelectColorDepth(int16_t index);
  void SetVolume(int16_t value);
  void SetMusicVolume(int16_t value);
  void SetTick(int16_t value);
  void SetDeviceText(const std::string& text);
  void SetFluentCrossing(bool checked);
  void SetQuickDeath(bool checked);
  void SetLogo(bool checked);
  void SelectCrossingSpeed(int16_t index);

  // The enabling rules, run by the check boxes' handlers and by loading and defaulting.
  void SoundSwitch();
  void MusicSwitch();
  void SpeedSwitch();

  // The page buttons.
  void SelectPage(int16_t index);
  // The mouse over a control that explains itself, or over a surface that explains nothing.
  void ShowHelp(HelpControl control, int32_t widthInPixels);
  void MouseOverSurface();

 private:
  void SetChecked(CheckBox& box, bool checked);
  void SetScroll(ScrollBar& bar, int16_t value);
  void SelectOption(OptionGroup& group, int16_t index);
  void Changed();
};

// The settings file, named anew for every read and write.
std::filesystem::path SettingsFile(const SettingsModel& model);
