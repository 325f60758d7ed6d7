// Fuzz target: the level state reader on any bytes, over the level of state_level.h.
#include "datafiles/level_state_file.h"
#include "fuzz_input.h"
#include "state_level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) {
    ParseLevelStateFile(in, "mapa1", StateLevel(), {300, 6});
  });
}
