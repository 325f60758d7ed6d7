// The twenty-third level.
#include "story/levels/level_tables.h"

LevelTables Mapa23Tables() {
  LevelTables t;
  t.name = "mapa23";
  t.plateCells = {752};
  t.pressRows = {
      {{752}, {}, {Shot(0, 912, 3, 5, 6, 30, 100)}},
  };
  return t;
}
