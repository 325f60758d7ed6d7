// Window read-back and input with FLTK, PNG writing with SDL_image.
#include "window_driver.h"

#include <FL/Fl.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <memory>

// Lets tests operate an FLTK window and look at the result. RunEvents drives the event loop, and
// CaptureWindow calls it first so that pending drawing is finished before the pixels are read. The
// screenshot can then be probed pixel by pixel or saved as a PNG.
std::vector<int> Screenshot::Pixel(int x, int y) const {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

void RunEvents(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) Fl::wait(0.01);
  Fl::flush();
}

Screenshot CaptureWindow(Fl_Window& window) {
  RunEvents(0.2);
  // fl_read_image reads from the current window, so this has to come first.
  window.make_current();
  Screenshot shot;
  shot.width = window.w();
  shot.height = window.h();
  std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 0, shot.width, shot.height));
  // If the read fails, rgb stays empty although width and height are set; check its size before
  // calling Pixel.
  if (pixels) shot.rgb.assign(pixels.get(), pixels.get() + static_cast<size_t>(shot.width * shot.height * 3));
  return shot;
}

bool SavePng(const Screenshot& shot, const std::filesystem::path& file) {
  // The surface uses this buffer without copying it, so the vector must outlive the surface.
  std::vector<uint8_t> pixels = shot.rgb;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), shot.width, shot.height, 24,
                                                            shot.width * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return false;
  std::filesystem::create_directories(file.parent_path());
  const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

std::vector<std::string> MenuLabels(Fl_Input_Choice& box) {
  std::vector<std::string> labels;
  // FLTK's menu size counts the terminating entry, hence the minus one.
  for (int i = 0; i < box.menubutton()->size() - 1; ++i) labels.push_back(box.menubutton()->text(i));
  return labels;
}

std::string FieldText(Fl_Input_Choice& box) { return box.value(); }

void TypeInto(Fl_Input_Choice& box, const std::string& text) {
  box.input()->value(text.c_str());
  // Setting a value from code runs no callback, so the change is marked and reported by hand.
  box.input()->set_changed();
  box.input()->do_callback();
}
