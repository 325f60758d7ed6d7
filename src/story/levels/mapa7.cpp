// The seventh level: the door back up and a chest.
#include "story/levels/level_tables.h"

LevelTables Mapa7Tables() {
  LevelTables t;
  t.name = "mapa7";
  t.clickRows = {
      {{{818, 0, 0}}, {}, {DoorSound(), Exit("mapa3", 1253, 0)}},
      {{{977, 3, 0}}, {}, {OpenContainer()}},
  };
  return t;
}
