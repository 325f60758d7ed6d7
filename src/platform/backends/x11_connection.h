// Under X: a broken connection to the X server noted in the session instead of ending the process.
// Kept apart from the window, as Xlib's names (Window, Display, ...) clash with the game's.
#pragma once

#include "platform/backends/sdl_session.h"

// Xlib meets a broken connection (the server ended, or a logout ended it before its clients) by
// ending the process from inside whatever call noticed it: no emergency save, and the working
// folders left behind. While a watch is held on a window's X connection (XDisplayOf), its loss is
// noted in the session instead (DisplayLost and QuitRequested), and every later call
// on the broken connection fails at once.
class X11Watch {
 public:
  // Nothing is watched without a connection (the window is not on X) or when its libX11 cannot take
  // the handlers.
  X11Watch(void* display, SdlSession& session);
  // To end once the window's video has closed: Xlib's handlers come back.
  ~X11Watch();

  // One round trip to the server, so that a break nothing has met yet (the server ended while a
  // message box, in a process of its own, was up) is noted before anything waits on the server.
  void Probe();
  X11Watch(const X11Watch&) = delete;
  X11Watch& operator=(const X11Watch&) = delete;

 private:
  void* display_ = nullptr;
  void* library_ = nullptr;
  int (*replaced_)(void*) = nullptr;
};
