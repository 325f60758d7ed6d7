// The twenty-seventh level.
#include "story/levels/level_tables.h"

// Plays dialog64 at cell 1408 and leads on from 220 to mapa28.
LevelTables Mapa27Tables() {
  LevelTables t;
  t.name = "mapa27";
  t.entryRows = {
      {{1408}, {}, {EnterScene("dialog64", 1368, 1)}},
      {{220}, {}, {Exit("mapa28", 1378, 0)}},
  };
  return t;
}
