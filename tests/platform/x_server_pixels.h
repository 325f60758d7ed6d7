// What an X server holds of a window, read back through Xlib in a file of its own: Xlib's names
// (Window, KeyPress, ...) clash with the game's.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

// The bits a pixel of the window's visual holds; 0 when the window is not on X.
int XServerWindowDepth(SDL_Window* window);

// The window's pixels as its X server holds them, XRGB row by row whatever the order of the
// visual's channels (the read waits for every request sent before it); empty when the window is not
// on X or cannot be read. Exact only at a depth of 24 or 32, where each channel has 8 bits.
std::vector<uint32_t> XServerWindowPixels(SDL_Window* window, int width, int height);
