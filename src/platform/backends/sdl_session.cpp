// Detection of a screenless SDL video driver.
#include "platform/backends/sdl_session.h"

#include <SDL.h>

#include <cstring>

bool SdlHeadless() {
  // Before video is initialised the driver SDL will pick is the one the environment names.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) driver = SDL_getenv("SDL_VIDEODRIVER");
  return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
