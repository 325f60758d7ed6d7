// Driving and reading a shown FLTK window, kept apart from the tests because some FLTK headers
// bring in X11, whose names clash with the platform's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class Fl_Input_Choice;
class Fl_Window;

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, three bytes a pixel

  // {red, green, blue} of one pixel.
  std::vector<int> Pixel(int x, int y) const;
};

// Lets the window draw everything pending, then reads its client area back.
Screenshot CaptureWindow(Fl_Window& window);
// Runs the event loop for about this long, so timers fire and drawing happens.
void RunEvents(double seconds);
// False when the file could not be written.
bool SavePng(const Screenshot& shot, const std::filesystem::path& file);

// The drop-down list's labels as the menu holds them.
std::vector<std::string> MenuLabels(Fl_Input_Choice& box);
std::string FieldText(Fl_Input_Choice& box);
// Replaces the text field's text as typing would, change notification included.
void TypeInto(Fl_Input_Choice& box, const std::string& text);
