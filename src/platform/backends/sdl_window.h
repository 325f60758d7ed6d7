// The game's one window on SDL2: borderless, on top, and the source of its key and mouse events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backends/sdl_session.h"
#include "platform/backends/x11_connection.h"
#include "platform/system.h"

union SDL_Event;
struct SDL_Window;

class SdlWindow : public Window {
 public:
  explicit SdlWindow(SdlSession& session);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool Create(const std::string& caption, int32_t x, int32_t y, int32_t width, int32_t height) override;
  // The SDL window id, which the graphics device's OpenDisplay takes; 0 when there is no window.
  int32_t Handle() override;
  void PumpEvents(WindowEvents& handlers) override;
  bool WaitForEvent(int32_t microseconds) override;
  void ShowCursor(bool show) override;
  void SetCursorPos(int32_t x, int32_t y) override;
  void Destroy() override;

 private:
  void Deliver(const SDL_Event& event, WindowEvents& handlers);
  // Looked up by id each time, so a window that SDL has already torn down is never touched.
  SDL_Window* Find() const;

  SdlSession& session_;
  uint32_t id_ = 0;
  // The X server's connection, whose socket a wait watches; null under any other video driver.
  void* xDisplay_ = nullptr;
  bool videoHeld_ = false;
  // Under X, notes a broken connection in the session; ended after the video it watches.
  std::unique_ptr<X11Watch> x11Watch_;
};
