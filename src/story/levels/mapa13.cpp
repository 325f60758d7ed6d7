// The thirteenth level: the guards that wake once the way at 979 is open, and its exits.
#include "story/levels/level_tables.h"

LevelTables Mapa13Tables() {
  LevelTables t;
  t.name = "mapa13";
  t.entryRows = {
      {{979}, {SideKindNot(979, 1, 0)}, {Wake(0), Wake(1), Wake(2)}, true},
      {{738}, {}, {Exit("mapa12", 1301, 0)}},
      {{1183}, {}, {Exit("mapa14", 730, 2)}},
  };
  return t;
}
