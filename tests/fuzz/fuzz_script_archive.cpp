// Fuzz target: the script archive reader on any bytes.
#include "datafiles/script_archive.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) { ReadScriptArchive(in); });
}
