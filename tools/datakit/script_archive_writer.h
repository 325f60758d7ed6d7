// The script archive's plain form, before packing into data\fablemill\fablemill.jov:
//   {"files": [{"name": "introdata.dlg", "lines": ["[1]", ...]} or {"name", "text": "..."}],
//    "count_byte": override of the first byte (corner cases)}
// Scripts are stored with carriage return and line feed after every line.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

std::vector<uint8_t> BuildScriptArchivePlain(const nlohmann::json& source);

}  // namespace datakit
