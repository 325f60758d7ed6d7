// Under X: a frame's small changes handed to the window through shared memory of the device's own,
// without waiting for the server. Kept apart from the graphics device, as Xlib's names (Window,
// Display, ...) clash with the game's.
#pragma once

#include <memory>
#include <span>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

// SDL hands a window surface's rectangles to the X server through shared memory too, and then
// waits every frame for the server to answer a round trip: the process sleeps and wakes once more a
// frame than it needs. Sending the pixels in the requests instead spares the wait but costs more
// than it, as the kernel then carries every pixel through the socket. These puts wait for nothing.
class X11FramePut {
 public:
  // Puts nothing unless the window is on a local X server that shares memory, its visual takes
  // 32-bit XRGB pixels as they are, and the libX11 and libXext that SDL loaded have the calls.
  X11FramePut(SDL_Window* window, int width, int height);
  ~X11FramePut();
  X11FramePut(const X11FramePut&) = delete;
  X11FramePut& operator=(const X11FramePut&) = delete;

  // Hands these rectangles of the surface (the window's size, XRGB) to the window. False, with
  // nothing sent, when they are not this one's to put (no shared memory, or a change so large that
  // copying it twice costs more than the round trip): SDL hands them over then.
  bool Put(const SDL_Surface& surface, std::span<const SDL_Rect> rects);

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};
