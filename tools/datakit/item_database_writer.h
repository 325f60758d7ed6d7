// The item database (data\xdat\items.dat) from its readable source:
//   {"items": [{"name", "note", "class", "price", "width", "height", "view_sprite_x",
//               "view_sprite_y", "sheet", "sheet_x", "sheet_y", "params": [up to ten numbers]}],
//    "stored_name": "items.dat", "header": the item header}   (the last two for damaged fixtures)
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

std::vector<uint8_t> BuildItemDatabase(const nlohmann::json& source);

}  // namespace datakit
