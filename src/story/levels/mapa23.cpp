// The twenty-third level.
#include "story/levels/level_tables.h"

LevelTables Mapa23Tables() {
  LevelTables t;
  t.name = "mapa23";
  t.plateCells = {752};
  t.pressRows = {
      {{752}, {}, {Shot(0, 912, 3, 5, 6, 30, 100)}},
  };
  t.entryRows = {
      {{752}, {}, {PressPlate()}},
      {{1136, 1216}, {}, {Shot(0, 1296, 3, 5, 6, 30, 100)}},
      {{895, 935, 937, 1015, 1016, 1055, 1137, 1215, 1295}, {}, {FatalFall()}},
      {{877}, {HoleOpen()}, {FatalFall()}},
      {{425}, {}, {Exit("mapa22", 433, 1)}},
      {{1545}, {}, {Exit("mapa24", 219, 1)}},
  };
  return t;
}
