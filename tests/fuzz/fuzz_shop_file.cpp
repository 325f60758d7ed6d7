// Fuzz target: the shop file reader on any bytes.
#include "datafiles/shops.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) { ReadShopFile(in, "pedlar", 300); });
}
