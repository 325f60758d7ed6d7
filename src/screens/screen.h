// One screen as the table of screen modes collects it: its frame, its keys, its pointer handling
// and its buttons' commands. Each screen's unit under screens/ exports its record; a unit that
// draws several modes exports one record for each. A record names only what differs from the
// defaults: no keys, no buttons, no pointer handling of its own, and the party panel left alone.
#pragma once

#include <cstdint>

#include "screens/screen_buttons.h"
#include "world/hotspot_rects.h"

// How a button command finishes: most clear the notice line and every button state; saving and
// loading leave their notice and their transition alone; the steal button never clears the notice
// line, so a theft's result stays readable.
enum class CommandEnding { Common, KeepNotice, None };

struct Screen {
  // Draws the screen (the frame loop adds what every screen shares); may change the mode.
  void (*frame)();
  // A key that passed the gates every key passes and that no button of the table below stands for.
  void (*key)(int16_t KeyCode, int16_t Shift) = nullptr;
  // The screen's buttons in the order of their ids, which follow one another: the screen performs
  // their commands.
  ButtonTable buttons{};
  // The pointer lights the screen's buttons (the dialogue's answers light wherever its box shows).
  bool pointerLightsButtons = true;
  // A left press marks every button under it, of whatever screen.
  bool pressMarksButtons = true;
  // The party panel on the right takes presses and hovers first.
  bool partyPanel = false;
  void (*leftPress)(FramePoint p) = nullptr;
  void (*rightPress)(FramePoint p) = nullptr;
  // A pointer move after the buttons' hover flags are set; true when it hovers something.
  bool (*move)(FramePoint p) = nullptr;
  void (*release)() = nullptr;
  // Performs the command of one of the screen's buttons once its press animation has finished.
  CommandEnding (*command)(int16_t Command) = nullptr;
};
