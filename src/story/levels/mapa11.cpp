// The eleventh level: its exits and scenes.
#include "story/levels/level_tables.h"

LevelTables Mapa11Tables() {
  LevelTables t;
  t.name = "mapa11";
  t.entryRows = {
      {{167}, {}, {Exit("mapa10", 1314, 0)}},
      {{1548}, {}, {EnterScene("dialog30", 1508, 1)}},
      {{621}, {FlagIs(22, 0), FlagIs(7, 1)}, {EnterScene("dialog33", kThisCell, -1)}},
      {{996}, {}, {Exit("mapa18", 858, 2)}},
  };
  return t;
}
