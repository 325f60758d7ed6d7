// The fourth level: the stairs down and the door back.
#include "story/levels/level_tables.h"

LevelTables Mapa4Tables() {
  LevelTables t;
  t.name = "mapa4";
  t.entryRows = {
      {{941}, {}, {Exit("mapa5", 732, 1)}},
  };
  t.clickRows = {
      {{{737, 3, 0}}, {}, {DoorSound(), Exit("mapa3", 774, 0)}},
  };
  return t;
}
