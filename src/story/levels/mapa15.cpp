// The fifteenth level.
#include "story/levels/level_tables.h"

LevelTables Mapa15Tables() {
  LevelTables t;
  t.name = "mapa15";
  t.plateCells = {1066};
  t.pressRows = {
      {{1066}, {DoorShut(1106, 2)}, {Door(1106, 2)}},
  };
  t.releaseRows = {
      {{1066}, {DoorOpen(1106, 2)}, {Door(1106, 2)}},
  };
  return t;
}
