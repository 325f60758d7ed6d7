// Fuzz target: the shop state file reader on any bytes.
#include "datafiles/shops.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) { ReadShopStateFile(in, "pedlar", 300); });
}
