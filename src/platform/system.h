// The operating-system services the game uses: its window and input, time, random numbers,
// message boxes and the registration of the outside libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/byte_text.h"

// Receives the window's events while Window::PumpEvents runs. Key codes are Windows virtual-key
// codes; shift is the mask 1 Shift, 2 Ctrl, 4 Alt; mouse buttons are 1 left, 2 right, 4 middle and
// positions are pixels of the 800 by 600 frame.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void KeyDown(int16_t keyCode, int16_t shift) = 0;
  // A typed character (Windows-1250 code), Enter 13, Esc 27 and Backspace 8 included.
  virtual void KeyPress(int16_t keyAscii) = 0;
  // Every physical press arrives as one press, however quickly it follows the last.
  virtual void MouseDown(int16_t button, int16_t shift, float x, float y) = 0;
  virtual void MouseMove(int16_t button, int16_t shift, float x, float y) = 0;
  virtual void MouseUp(int16_t button, int16_t shift, float x, float y) = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  // Creates the borderless window (caption in Windows-1250), top-most, at (x, y) with the given
  // size, and shows it. The graphics device later gives it its 800 by 600 display.
  virtual bool Create(const std::string& caption, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual int32_t Handle() = 0;
  // Delivers the pending events to the handlers and returns.
  virtual void PumpEvents(WindowEvents& handlers) = 0;
  // Returns as soon as an event is pending or once the time has passed, whichever comes first;
  // delivers nothing. False when the time passed and nothing came, so no pump is needed for it.
  virtual bool WaitForEvent(int32_t microseconds) = 0;
  virtual void ShowCursor(bool show) = 0;
  // Moves the system pointer to a point of the frame.
  virtual void SetCursorPos(int32_t x, int32_t y) = 0;
  virtual void Destroy() = 0;
};

struct LocalDateTime {
  int16_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since start-up plus a base of 1,000,000,000: never 0, never negative in practice.
  virtual int32_t GetTickCount() = 0;
  // False when there is no high-resolution counter.
  virtual bool QueryPerformanceFrequency(int64_t& countsPerSecond) = 0;
  virtual bool QueryPerformanceCounter(int64_t& count) = 0;
  virtual void Sleep(int32_t milliseconds) = 0;
  // A rest shorter than a millisecond, for a wait that must end within one.
  virtual void SleepMicroseconds(int32_t microseconds) = 0;
  // Seconds since local midnight, with fraction.
  virtual float SecondsSinceMidnight() = 0;
  virtual LocalDateTime Now() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Seeds the generator from the clock.
  virtual void Randomize() = 0;
  // Uniform in [0, 1).
  virtual float Rnd() = 0;
};

enum class MessageButtons { Ok, YesNo };
// NotShown: the box could not be shown (no fonts on the display, say); the caller shows the text
// another way.
enum class MessageAnswer { Ok, Yes, No, NotShown };

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Texts in Windows-1250; waits until the box is closed.
  virtual MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons) = 0;

  // The longest line of a desktop box's text, in characters. A desktop box is as wide as its
  // longest line, and a message of a hundred characters and more on one line runs off the screen.
  static constexpr size_t kLineLength = 60;
  // Text as a desktop box shows it: wrapped at blanks to kLineLength and converted to UTF-8.
  static std::string BoxText(const std::string& text) {
    return Win1250ToUtf8(WrapAtBlanks(text, kLineLength));
  }
};

enum class OutsideLibrary { Planekit, Planestream };

// "Registering" an outside library initialises its backend; unregistering shuts it down.
// 0 is success, as with the registration exports it stands for.
class LibraryRegistry {
 public:
  virtual ~LibraryRegistry() = default;
  virtual int32_t RegisterServer(OutsideLibrary library) = 0;
  virtual int32_t UnregisterServer(OutsideLibrary library) = 0;
};
