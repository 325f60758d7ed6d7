// What every reader's fuzz target shares: the input as the reader would get it from a file, and
// the rule that a damaged file may only ever be reported, never crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/binary_io.h"
#include "core/numeric.h"

template <class Parse>
int ParseOrReport(const uint8_t* data, size_t size, Parse parse) {
  BinaryReader in(std::vector<uint8_t>(data, data + size));
  try {
    parse(in);
  } catch (const ReadError&) {
  } catch (const OverflowError&) {
  }
  return 0;
}
