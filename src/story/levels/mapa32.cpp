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
  t.entryRows = {
      {{1192}, {}, {Exit("mapa31", 1128, 2)}},   {{1069}, {}, {Teleport(949, 0)}},
      {{989}, {}, {Teleport(1109, 1)}},          {{1009}, {HoleOpen()}, {Teleport(889, 0)}},
      {{929}, {}, {Teleport(1049, 1)}},          {{764}, {HoleOpen()}, {Teleport(604, 0)}},
      {{526}, {HoleOpen()}, {Teleport(804, 1)}}, {{978, 701}, {}, {PressPlate()}},
      {{524}, {FlagIs(47, 0)}, {Wake(0)}},       {{244}, {}, {Exit("mapa33", 1379, 0)}},
  };
  return t;
}
