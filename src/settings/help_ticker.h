// The help ticker: a one-line explanation of the control under the mouse, scrolled right to left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The controls that explain themselves in the ticker.
enum class HelpControl {
  ExitButton,
  DefaultButton,
  SaveButton,
  CopyrightLabel,
  PlaySounds,
  HardwareRendering,
  NewerTick,
  PlayMusic,
  ColorDepthLabel,
  VolumeValue,
  DeviceListLabel,
  TickValue,
  MusicVolumeValue,
  FluentCrossing,
  CrossingSpeedLabel,
  QuickDeath,
  LogoAtStart,
};

// The control's help text (Windows-1250).
const std::string& HelpTextOf(HelpControl control);

class HelpTicker {
 public:
  // The strip's last column: where a text enters.
  static constexpr int16_t kRightEdge = 248;

  std::string HelpText;
  int16_t TickerX = 0;
  int32_t HelpTextWidth = 0;

  void Reset();
  // A new text goes on from the position the old one reached.
  void SetText(const std::string& text, int32_t widthInPixels);
  // One step; the x at which both strips draw HelpText now, none while the ticker is empty.
  std::optional<int16_t> Step();
};
