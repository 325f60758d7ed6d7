// Fuzz target: every keyed text form on any bytes, the form taken from the first byte.
#include "datafiles/keyed_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto form = static_cast<KeyedForm>(data[0] % 7);
  return ParseOrReport(data + 1, size - 1, [form](BinaryReader& in) { ReadKeyedText(in, form); });
}
