// The spell database (data\xdat\spells.dat) from its readable source:
//   {"spells": [{"mana_cost", "difficulty", "targets_front"}, ... exactly 24], "stored_name", "header"}
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

std::vector<uint8_t> BuildSpellDatabase(const nlohmann::json& source);

}  // namespace datakit
