#include "platform/backends/x11_connection.h"

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_syswm.h>
#include <unistd.h>

namespace {

// Xlib's handler for a broken connection ends the process unless it returns; then the display's
// exit handler runs (libX11 1.7 on), and when that returns too the connection stays marked broken.
// The library is the one SDL loads when it chooses X; the game links none of it.
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using SetIOErrorExitHandler = void (*)(Display*, XIOErrorExitHandler, void*);
using Sync = int (*)(Display*, int);

// The connection whose break is noted in the session.
Display* watched = nullptr;

// For every connection. The watched one goes on to its exit handler, which returns. Any other is a
// message box's own, in the process SDL copies from the game to show the box: that process ends at
// once, as it ends when its box is answered, without the exit-time clean-ups of the game it was
// copied from (OpenAL's would report the game's sound device, which is the game's to close, as left
// open).
int GoOn(Display* display) {
  if (display != watched) ::_exit(1);
  return 0;
}

// May run again for a later call on the broken connection.
void NoteDisplayLost(Display*, void* session) {
  auto& s = *static_cast<SdlSession*>(session);
  s.DisplayLost = true;
  s.QuitRequested = true;
}

}  // namespace

X11Watch::X11Watch(void* display, SdlSession& session) {
  if (display == nullptr) return;
  void* library = SDL_LoadObject("libX11.so.6");
  if (library == nullptr) return;
  const auto setHandler =
      reinterpret_cast<SetIOErrorHandler>(SDL_LoadFunction(library, "XSetIOErrorHandler"));
  const auto setExitHandler =
      reinterpret_cast<SetIOErrorExitHandler>(SDL_LoadFunction(library, "XSetIOErrorExitHandler"));
  if (setHandler == nullptr || setExitHandler == nullptr) {
    SDL_UnloadObject(library);
    return;
  }
  library_ = library;
  display_ = display;
  watched = static_cast<Display*>(display);
  setExitHandler(watched, NoteDisplayLost, &session);
  replaced_ = reinterpret_cast<int (*)(void*)>(setHandler(GoOn));
}

X11Watch::~X11Watch() {
  if (library_ == nullptr) return;
  const auto setHandler =
      reinterpret_cast<SetIOErrorHandler>(SDL_LoadFunction(library_, "XSetIOErrorHandler"));
  setHandler(reinterpret_cast<XIOErrorHandler>(replaced_));
  watched = nullptr;
  SDL_UnloadObject(library_);
}

void X11Watch::Probe() {
  if (library_ == nullptr) return;
  if (const auto sync = reinterpret_cast<Sync>(SDL_LoadFunction(library_, "XSync")); sync != nullptr) {
    sync(static_cast<Display*>(display_), 0);
  }
}
