// Builds a data folder from readable sources: the font, an empty settings file when there is none,
// and whatever the source folder's manifests list.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "datakit/picture.h"

namespace datakit {

// Manifests read from the source folder, each a JSON array of entries; a missing one is skipped:
//   pictures.json, level_pictures.json (the pictures the levels name)
//                  {path, width, height, colour "#RRGGBB", pattern "solid"|"checker"|"stripes",
//                   second, cell, key, border, holes [[x, y, w, h], ...], label}
//   sounds.json    {path, frequency, milliseconds}
//   music.json     {path, seconds, notes [Hz, ...], note_milliseconds}
//   item_databases.json, monster_databases.json, spell_databases.json, levels.json,
//   level_states.json, shops.json, shop_states.json, string_tables.json, script_archives.json,
//   saves.json
//                  {path, ...the keys of that format's writer}; a path ending in ".jov" is packed
// Any entry may name a JSON file of the source folder ("source") that holds the rest of its keys.
// A saved game (saves.json) is written only where its file does not exist yet: the save folder is the
// player's. In place of its "diary" it may name the scenes played, "diary_scenes" [[script,
// section], ...]: its diary is then what those scenes add in the scripts of script_archives.json. Paths are
// relative to the output folder. Throws on the first error, naming the manifest.
void BuildDemo(const std::filesystem::path& source, const std::filesystem::path& output);

// The picture that an entry of a picture manifest describes, as the demo data holds it; its
// stamps copy from the other entries of the manifest's list.
Picture DrawPictureEntry(const nlohmann::json& entry, const nlohmann::json& list);

}  // namespace datakit
