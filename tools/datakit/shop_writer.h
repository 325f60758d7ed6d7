// Shop files (data\xdat\<name>.shp) and shop state files (data\temp\<name>.tmp) from their
// readable source:
//   {"name", "picture" (shop file only), "markup", "alertness", "stock": [[item, count], ...],
//    "stored_name", "header"}   (the last two for damaged fixtures)
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

std::vector<uint8_t> BuildShopFile(const nlohmann::json& source);
std::vector<uint8_t> BuildShopStateFile(const nlohmann::json& source);

}  // namespace datakit
