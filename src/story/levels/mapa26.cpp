// The twenty-sixth level.
#include "story/levels/level_tables.h"

LevelTables Mapa26Tables() {
  LevelTables t;
  t.name = "mapa26";
  t.entryRows = {
      {{979}, {}, {ExitTeleporting("mapa21", 630, 3)}},
  };
  return t;
}
