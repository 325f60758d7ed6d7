/*
 * Reads a window's depth and pixels straight from the X server: both public functions first get
 * the Xlib display and window handles from SDL through one shared check, and return an empty
 * result if it fails.
 */
#include "x_server_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace {

bool OnX(SDL_Window* window, SDL_SysWMinfo& system) {
  // SDL reads this version before filling the rest, so it must be set first.
  SDL_VERSION(&system.version);
  return SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11;
}

// The 8 bits of the channel under mask, moved to where XRGB keeps that channel.
uint32_t Channel(unsigned long pixel, unsigned long mask, int to) {
  // With a red mask of 0xFF, pixel 0x123456 gives 0x56, which a shift of 16 turns into 0x560000.
  return static_cast<uint32_t>((pixel & mask) >> std::countr_zero(mask) & 0xFF) << to;
}

}  // namespace

int XServerWindowDepth(SDL_Window* window) {
  SDL_SysWMinfo system;
  XWindowAttributes attributes;
  // The x11 handles are valid only once OnX has succeeded, so it must stay first.
  if (!OnX(window, system) ||
      XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) == 0)
    return 0;
  return attributes.depth;
}

std::vector<uint32_t> XServerWindowPixels(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo system;
  std::vector<uint32_t> pixels;
  if (!OnX(window, system)) return pixels;
  XImage* image = XGetImage(system.info.x11.display, system.info.x11.window, 0, 0,
                            static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      pixels.push_back(Channel(pixel, image->red_mask, 16) | Channel(pixel, image->green_mask, 8) |
                       Channel(pixel, image->blue_mask, 0));
    }
  }
  // The caller owns the image XGetImage returns.
  XDestroyImage(image);
  return pixels;
}
