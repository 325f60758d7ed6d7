// Registration of the outside libraries as the start-up of their real backends.
#pragma once

#include <cstdint>

#include "platform/system.h"

class RealLibraryRegistry : public LibraryRegistry {
 public:
  int32_t RegisterServer(OutsideLibrary library) override;
  int32_t UnregisterServer(OutsideLibrary library) override;
};
