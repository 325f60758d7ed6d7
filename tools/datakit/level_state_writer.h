// Level state files (data\temp\_<name>.qxm) from their readable source:
//   {"name",
//    "cells": [{"at"/"cell", "present" (default -1), "explored", "kind", "scenery_visible",
//               "scenery_frame", "monster_number", "floor_items" [[item, spot, x, y], ...],
//               "sides" [{"wall", "kind", "objects" [[visible, frame, kind], ...],
//                         "alcove_items" [[item, x, y], ...]} x 4]}],
//    "animations": [[cell, side, object, last step tick, mode, kind, tag], ...],
//    "pending_door_closes": [[doorway, door cell, side, object, twin cell, twin side, twin object]],
//    "marker_cells": [cells..., spare]   (its last index is stored as the marker bound),
//    "monsters": [{"picture", "type", "facing", "at"/"cell", "ammo", "has_stolen", "regen_tick",
//                  "since_last_action", "health", "max_health", "mirrored", "active",
//                  "spellbound", "loot" [...]}],
//    "stored_name", "header"}
// A cell that is not listed is written as not present. The objects of a side must be as many as
// the level file gives that side: the file does not store their number.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

std::vector<uint8_t> BuildLevelStateFile(const nlohmann::json& source);

}  // namespace datakit
