// The table of screen modes: for each value of GameMode, what its frame draws and how its keys and
// mouse are read. A screen is one row here plus its own unit under screens/.
#pragma once

#include <cstdint>

#include "world/hotspot_rects.h"

struct ScreenMode {
  int16_t mode;
  // Draws the screen (the frame loop adds what every screen shares); may change the mode.
  void (*frame)();
  // A key that passed the gates every key passes.
  void (*key)(int16_t KeyCode, int16_t Shift);
  // The buttons of the screen that the pointer lights, -1 for none.
  int16_t firstButton;
  int16_t lastButton;
  // A left press marks every button under it, of whatever screen.
  bool pressMarksButtons;
  // The party panel on the right takes presses and hovers first.
  bool partyPanel;
  void (*leftPress)(FramePoint p);
  void (*rightPress)(FramePoint p);
  // A pointer move after the buttons' hover flags are set; true when it hovers something.
  bool (*move)(FramePoint p);
  void (*release)();
};

// The row of a mode; nullptr for a value no screen has.
const ScreenMode* ScreenModeOf(int16_t mode);
