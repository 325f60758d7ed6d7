// Planekit stands for SDL (window, input, drawing, pictures); planestream for the music decoder.
#include "platform/backends/library_registry.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sndfile.h>

namespace {
constexpr Uint32 kPlanekitSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}  // namespace

int32_t RealLibraryRegistry::RegisterServer(OutsideLibrary library) {
  switch (library) {
    case OutsideLibrary::Planekit:
      if (SDL_InitSubSystem(kPlanekitSystems) != 0) return 1;
      if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        SDL_QuitSubSystem(kPlanekitSystems);
        return 1;
      }
      return 0;
    case OutsideLibrary::Planestream:
      // The music backend needs nothing started; it only has to be present.
      return sf_version_string() != nullptr ? 0 : 1;
  }
  return 1;
}

int32_t RealLibraryRegistry::UnregisterServer(OutsideLibrary library) {
  switch (library) {
    case OutsideLibrary::Planekit:
      if (SDL_WasInit(kPlanekitSystems) == 0) return 1;
      IMG_Quit();
      SDL_QuitSubSystem(kPlanekitSystems);
      return 0;
    case OutsideLibrary::Planestream:
      return 0;
  }
  return 1;
}
