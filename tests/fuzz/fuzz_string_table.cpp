// Fuzz target: the string table's plain form on any bytes.
#include <string_view>

#include "datafiles/string_table.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ParseStringTable(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
