// Fuzz target: the monster database reader on any bytes.
#include "datafiles/databases.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) { ReadMonsterDatabase(in, 300); });
}
