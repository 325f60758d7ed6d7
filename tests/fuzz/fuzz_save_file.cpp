// Fuzz target: the saved-game reader on any bytes. A damaged or foreign file may only be reported
// (another version included), never crash or read past its end.
#include "fuzz_input.h"
#include "saves/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) {
    try {
      ReadSaveFile(in, 5'000'000, SaveTables{200, 10});
    } catch (const SaveVersionError&) {
    }
  });
}
