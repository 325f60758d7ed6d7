// Level files (data\maps\<name>.qxe) from their readable source. Top-level keys:
//   "name"; "title"; "music" (a track name, or "0" for none); "ambient_sounds" [{"name", "mode"}];
//   "backdrop"; "colour" [r, g, b]; "wake_all"; "special"; "monster_limit"; "monster_interval";
//   "overlays" [{"picture", "x", "y"}] (at most two);
//   "wall_picture": the picture of the walls the layout raises;
//   "layout": up to 40 rows of up to 40 characters, "." a cell of the level, anything else none;
//     every side of a layout cell that faces no layout cell (or the edge) gets a wall;
//   "cells": [{"at": [column, row] or "cell": index, "exists", "kind", "label", "marker" [r, g, b],
//     "sound" {"name", "mode"}, "scenery" {...}, "floor_items" [[item, spot], ...],
//     "sides" {"north"|"south"|"east"|"west": {"wall", "kind", "picture", "objects" [...],
//     "alcove_items" [...]}}}] laid over the layout (a cell listed here exists even outside it);
//   "monsters": [{"type", "facing", "at"/"cell", "ranged_shots", "items" [...]}]; each cell's
//     monster number follows from this list.
// Scenery keys: "x", "y", "frame_count", "width", "height", "frame", "near_offset_y", "animated",
// "opaque", "visible", "mirrors", "picture". Wall object keys: "front_x", "front_y",
// "front_width", "front_height", "side_x", "side_y", "side_width", "side_height", "kind",
// "frame_count" (default: the number of frame texts, at least 1), "frame", "mirrored",
// "animated", "visible", "has_side_picture", "same_side_picture", "picture", "frame_texts".
// For damaged fixtures: "stored_name", "header", "check_value" and a cell's "monster_number".
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

std::vector<uint8_t> BuildLevelFile(const nlohmann::json& source);

// The cell index of {"at": [column, row]} or {"cell": index}; throws when neither is valid.
int CellOf(const nlohmann::json& object);

}  // namespace datakit
