// The thirty-second level.
#include "story/levels/level_tables.h"

LevelTables Mapa32Tables() {
  LevelTables t;
  t.name = "mapa32";
  t.plateCells = {701, 978};
  t.pressRows = {
      {{978}, {Pressed(701), DoorShut(1261, 2)}, {Door(1261, 2)}},
      {{701}, {Pressed(978), DoorShut(1261, 2)}, {Door(1261, 2)}},
  };
  t.releaseRows = {
      {{701, 978}, {DoorNotShut(1261, 2)}, {Door(1261, 2)}},
  };
  return t;
}
