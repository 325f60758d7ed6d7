// Reading and completing the settings file.
#include "datafiles/settings_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "core/byte_text.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/numeric.h"
#include "datafiles/damaged_file.h"
#include "datafiles/script_line.h"
#include "platform/platform.h"
#include "platform/profile_file.h"
#include "world/game_modes.h"
#include "world/world.h"

namespace {

constexpr char kSettingsGamePath[] = "\\data\\velmorath.ini";

std::vector<std::string> FileLines(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t b : bytes) {
    if (b == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (b != '\r') {
      line.push_back(static_cast<char>(b));
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::optional<int16_t> ParseBoolean(const std::string& text) {
  const std::optional<bool> value = ProfileBoolean(text);
  if (!value) return std::nullopt;
  return static_cast<int16_t>(*value ? -1 : 0);
}

// A percent becomes 0 to 1; the division is in double precision and the result kept as a float.
std::optional<float> ParseVolume(const std::string& text) {
  return static_cast<float>(LeadingNumber(text) / 100);
}

// The key's value, or the default text's when the key is missing or its value malformed.
template <class T>
T ReadSetting(const std::string& section, const std::string& key, const std::string& defaultText,
              const std::function<std::optional<T>(const std::string&)>& parse) {
  if (auto value = parse(GetPrivateProfileString(section, key, defaultText, SettingsFilePath())))
    return *value;
  return *parse(defaultText);
}

int16_t ReadBoolean(const std::string& section, const std::string& key, const std::string& defaultText) {
  return ReadSetting<int16_t>(section, key, defaultText, ParseBoolean);
}

int16_t ReadInteger(const std::string& section, const std::string& key, const std::string& defaultText) {
  return ReadSetting<int16_t>(section, key, defaultText, ProfileInteger);
}

float ReadVolume(const std::string& key) { return ReadSetting<float>("System", key, "100", ParseVolume); }

// A file past its cap reads as no file at all, so the game starts as at a first start: the player is
// told why.
void TellWhenTooLarge() {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(SettingsFilePath(), ec);
  if (ec || size <= kSettingsFileCap) return;
  TellDamagedFile(kSettingsGamePath, "the settings file is too large to read (its limit is " +
                                         std::to_string(kSettingsFileCap) +
                                         " bytes): the default settings are used");
}

}  // namespace

std::filesystem::path SettingsFilePath() { return GamePath(g.shell.AppPath + kSettingsGamePath); }

void EnsureSettingsKeys() {
  // The keys are chosen from the file as it is once held: a key the settings program saved meanwhile
  // counts as there.
  RewritePrivateProfile(SettingsFilePath(), [](const std::vector<uint8_t>& bytes) {
    bool useOldTick = false, tick = false, musVolume = false, music = false;
    // Sections are not looked at, and any line that merely begins with a key's letters counts.
    for (std::string line : FileLines(bytes)) {
      const std::string cleaned = AsciiLower(StripScriptLine(line));
      useOldTick = useOldTick || cleaned.starts_with("useoldtick");
      tick = tick || cleaned.starts_with("tick");
      musVolume = musVolume || cleaned.starts_with("musvolume");
      music = music || cleaned.starts_with("music");
    }
    std::vector<ProfileKey> missing;
    if (!useOldTick) missing.push_back({"General", "UseOldTick", "False"});
    if (!tick) missing.push_back({"General", "Tick", "15"});
    if (!musVolume) missing.push_back({"System", "MusVolume", "100"});
    if (!music) missing.push_back({"System", "Music", "True"});
    return missing;
  });
}

void ReadSettings() {
  TellWhenTooLarge();
  ShellState& s = g.shell;
  s.HardwareGraphic = ReadBoolean("System", "HardwareGraphic", "False");
  s.ColorDepth = ReadInteger("System", "ColorDepth", "32");

  std::vector<std::string> devices;
  const bool anyDevice = platform().Audio->ListAudioDevices(devices) != 0;
  s.SoundOn = anyDevice ? ReadBoolean("System", "Sound", "False") : int16_t{0};
  s.MusicOn = ReadBoolean("System", "Music", "False");
  s.SoundDevice = ReadInteger("System", "Device", "0");
  if (!anyDevice || s.SoundDevice < 0 || s.SoundDevice >= static_cast<int>(devices.size())) s.SoundDevice = 0;

  s.Volume = ReadVolume("Volume");
  s.MusVolume = ReadVolume("MusVolume");

  if (ReadBoolean("General", "Logo", "True") != 0) s.GameMode = kModeLogo;
  if (ReadBoolean("General", "Intro", "True") != 0 && s.GameMode != kModeLogo) s.GameMode = kModeIntroStart;

  s.ShowFPS = ReadBoolean("General", "ShowFPS", "False");
  s.Tick = ReadInteger("General", "Tick", "10");
  s.UseOldTick = ReadBoolean("General", "UseOldTick", "False");
  s.Axis = ReadBoolean("General", "Axis", "False");
  s.FluentCrossing = ReadBoolean("General", "FluentCrossing", "True");
  s.CrossingSpeed = ReadInteger("General", "CrossingSpeed", "2");
  s.QuickDeath = ReadBoolean("General", "QuickDeath", "False");
}

void WriteBackVolume(const std::string& key, float volume) {
  int64_t percent = 0;
  // A volume too large for any whole number (the file sets no bound) leaves the line as it was.
  if (!TryRoundHalfEven<int64_t>(static_cast<double>(volume) * 100, percent)) return;
  WritePrivateProfileString("System", key, std::to_string(percent), SettingsFilePath());
}
