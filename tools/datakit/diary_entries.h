// The diary entries that scenes of the dialogue scripts add, read from the script archive's plain
// form (script_archive_writer.h), so that a saved game's diary is the one a game played that far
// would hold.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace datakit {

// The entries that each scene adds, scene after scene, each scene's in the order of its lines. A
// scene is [script file name, section number]. An entry is the text after "dadddiary" and two
// blanks: the game appends one where it reads a dialogue text and one where the command adds the
// entry. Throws when a scene is missing or adds no entry, and on a text that the game would not
// take as it stands (leader alternatives "<...>", or a number that stands for a string-table text).
std::vector<std::string> DiaryEntriesOf(const nlohmann::json& archive, const nlohmann::json& scenes);

}  // namespace datakit
