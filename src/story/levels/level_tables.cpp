// The register of the levels' story tables, looked up by level name.
#include "story/levels/level_tables.h"

#include "core/byte_text.h"
#include "world/world.h"

namespace {

// Builds the tables once, on the first lookup. The list is constant and lives until the program
// ends, so the pointers handed out below stay valid.
const std::vector<LevelTables>& AllLevels() {
  static const std::vector<LevelTables> levels = {
      Mapa1Tables(),  Mapa2Tables(),  Mapa3Tables(),  Mapa4Tables(),  Mapa5Tables(),  Mapa6Tables(),
      Mapa7Tables(),  Mapa8Tables(),  Mapa9Tables(),  Mapa10Tables(), Mapa11Tables(), Mapa12Tables(),
      Mapa13Tables(), Mapa14Tables(), Mapa15Tables(), Mapa16Tables(), Mapa17Tables(), Mapa18Tables(),
      Mapa19Tables(), Mapa20Tables(), Mapa21Tables(), Mapa22Tables(), Mapa23Tables(), Mapa24Tables(),
      Mapa25Tables(), Mapa26Tables(), Mapa27Tables(), Mapa28Tables(), Mapa29Tables(), Mapa30Tables(),
      Mapa31Tables(), Mapa32Tables(), Mapa33Tables(), Mapa34Tables(), Mapa35Tables(), Mapa36Tables()};
  return levels;
}

}  // namespace

// Only the argument is lowered, so a table's own name must already be lower case: "Mapa10" finds
// "mapa10".
const LevelTables* FindLevelTables(const std::string& levelName) {
  const std::string name = AsciiLower(levelName);
  for (const LevelTables& level : AllLevels()) {
    if (level.name == name) return &level;
  }
  return nullptr;
}

// Searches anew on each call and so follows a change of level; callers must allow for nullptr.
const LevelTables* CurrentLevelTables() { return FindLevelTables(g.data.CurrentMapName); }
