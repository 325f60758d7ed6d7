// Fuzz target: the level file reader on any bytes.
#include "datafiles/level_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) { ParseLevelFile(in, "mapa1", {300, 6}); });
}
