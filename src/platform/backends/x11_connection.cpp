#include "platform/backends/x11_connection.h"

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_syswm.h>

namespace {

// Xlib's handler for a broken connection ends the process unless it returns; then the display's
// exit handler runs (libX11 1.7 on), and when that returns too the connection stays marked broken.
// The library is the one SDL loads when it chooses X; the game links none of it.
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using SetIOErrorExitHandler = void (*)(Display*, XIOErrorExitHandler, void*);

// For every connection; only the watched one has an exit handler that returns, so another (a
// message box's own) still ends its process as before.
int GoOn(Display*) { return 0; }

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
  setExitHandler(static_cast<Display*>(display), NoteDisplayLost, &session);
  replaced_ = reinterpret_cast<int (*)(void*)>(setHandler(GoOn));
}

X11Watch::~X11Watch() {
  if (library_ == nullptr) return;
  const auto setHandler =
      reinterpret_cast<SetIOErrorHandler>(SDL_LoadFunction(library_, "XSetIOErrorHandler"));
  setHandler(reinterpret_cast<XIOErrorHandler>(replaced_));
  SDL_UnloadObject(library_);
}
