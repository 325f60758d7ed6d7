// The string table's plain form, before packing into data\xdat\strings.jov:
//   {"texts": {"0": "text 0", "12": "text 12", ...}, "lines": ["raw line", ...]}
// Each text becomes the line "<number> <text>"; raw lines (comments, section marks, corner cases)
// follow as they stand. Lines end in carriage return and line feed.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

std::vector<uint8_t> BuildStringTablePlain(const nlohmann::json& source);

}  // namespace datakit
