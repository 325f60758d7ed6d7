// Fuzz target: the saved-game reader on any bytes. A damaged or foreign file may only be reported
// (another version included), never crash or read past its end. Embedded level states are read
// against the level of state_level.h.
#include "fuzz_input.h"
#include "saves/save_file.h"
#include "state_level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) {
    try {
      ReadSaveFile(in, 5'000'000, SaveTables{300, 10, [](const std::string&) { return StateLevel(); }});
    } catch (const SaveVersionError&) {
    }
  });
}
