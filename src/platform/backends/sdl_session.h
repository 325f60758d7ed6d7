// What the SDL window, graphics device and message boxes share: the window, the quit request and
// the hook that lets the window close the display before it goes away.
#pragma once

#include <cstdint>
#include <functional>

struct SdlSession {
  // The game window's SDL id, 0 while there is none; message boxes are shown over it.
  uint32_t WindowId = 0;
  // Set by the window when the user or the system asks the program to close.
  bool QuitRequested = false;
  // Set once the connection to the X server has broken: nothing can be shown any more, so a message
  // goes to standard error.
  bool DisplayLost = false;
  // Installed by the graphics device while its display is open; the window runs it before it is
  // destroyed, so no renderer outlives its window.
  std::function<void()> CloseDisplay;
};

// True when SDL runs without a screen (the offscreen or dummy video driver): only the software
// renderer is dependable there, and no message box can be shown.
bool SdlHeadless();
