// The twenty-eighth level.
#include "story/levels/level_tables.h"

// Leads back to mapa27 from cell 1418 and plays dialog63 at 124.
LevelTables Mapa28Tables() {
  LevelTables t;
  t.name = "mapa28";
  t.entryRows = {
      {{1418}, {}, {Exit("mapa27", 260, 1)}},
      {{124}, {}, {EnterScene("dialog63", 125, 3)}},
  };
  return t;
}
