/*
 * Takes a window's X connection from SDL and sleeps on its socket, leaving what arrives unread.
 */
#include "platform/backends/x11_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <ctime>

void* XDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo system;
  // SDL fails the query without this version.
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return nullptr;
  return system.info.x11.display;
}

bool WaitOnXDisplay(void* xDisplay, int32_t microseconds) {
  auto* display = static_cast<Display*>(xDisplay);
  // Events already in Xlib's queue no longer make the socket readable.
  if (QLength(display) > 0) return true;
  pollfd server{ConnectionNumber(display), POLLIN, 0};
  // 1,500,000 microseconds become 1 s and 500,000,000 ns.
  const timespec span{microseconds / 1'000'000, static_cast<long>(microseconds % 1'000'000) * 1000};
  return ppoll(&server, 1, &span, nullptr) != 0;
}
