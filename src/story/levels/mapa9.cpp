// The ninth level: the ways to the eighth and tenth levels.
#include "story/levels/level_tables.h"

LevelTables Mapa9Tables() {
  LevelTables t;
  t.name = "mapa9";
  t.entryRows = {
      {{928}, {}, {Exit("mapa8", 1153, 3)}},
      {{1034}, {}, {Exit("mapa10", 847, 2)}},
  };
  return t;
}
