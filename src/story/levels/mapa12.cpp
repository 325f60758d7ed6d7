// The twelfth level: its two exits.
#include "story/levels/level_tables.h"

LevelTables Mapa12Tables() {
  LevelTables t;
  t.name = "mapa12";
  t.entryRows = {
      {{659}, {}, {Exit("mapa11", 1508, 0)}},
      {{1341}, {}, {Exit("mapa13", 778, 1)}},
  };
  return t;
}
