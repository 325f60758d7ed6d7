// The wait for the X server's next event, apart from the window's unit: Xlib names a type `Window`
// as the game's window interface is named.
#pragma once

#include <cstdint>

struct SDL_Window;

// The X server's connection that the window's events come through; null under any other video
// driver.
void* XDisplayOf(SDL_Window* window);

// Returns as soon as the server has sent something or once the time has passed, whichever comes
// first: one poll of its socket. Events Xlib already holds end the wait at once, and so does a
// signal. False when the time passed and nothing came.
bool WaitOnXDisplay(void* display, int32_t microseconds);
