// What an X server holds of a window, read back through Xlib in a file of its own: Xlib's names
// (Window, KeyPress, ...) clash with the game's.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

// The window's pixels as its X server holds them, XRGB row by row (the read waits for every request
// sent before it); empty when the window is not on X or cannot be read.
std::vector<uint32_t> XServerWindowPixels(SDL_Window* window, int width, int height);
