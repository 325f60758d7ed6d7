// The twenty-ninth level.
#include "story/levels/level_tables.h"

// Links mapa28 and mapa30, with the scene dialog44 on entering cell 700.
LevelTables Mapa29Tables() {
  LevelTables t;
  t.name = "mapa29";
  t.entryRows = {
      {{823}, {}, {Exit("mapa28", 125, 2)}},
      {{700}, {}, {EnterScene("dialog44", 740, 0)}},
      {{817}, {}, {Exit("mapa30", 792, 3)}},
  };
  return t;
}
