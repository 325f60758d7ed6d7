// The thirty-first level.
#include "story/levels/level_tables.h"

LevelTables Mapa31Tables() {
  LevelTables t;
  t.name = "mapa31";
  t.plateCells = {423, 674, 876, 1036, 1050, 1210};
  t.pressRows = {
      {{423}, {}, {OpenHole(898)}},
      {{1050}, {Pressed(1210)}, {SetFlag(44, 1), OpenDoorIfShut(1130, 2)}},
      {{1210}, {Pressed(1050)}, {SetFlag(44, 1), OpenDoorIfShut(1130, 2)}},
      {{674}, {Pressed(876), Pressed(1036)}, {OpenHole(1187)}},
      {{876}, {Pressed(674), Pressed(1036)}, {OpenHole(1187)}},
      {{1036}, {Pressed(876), Pressed(674)}, {OpenHole(1187)}},
  };
  t.releaseRows = {
      {{423}, {}, {ShutHole(898)}},
      {{1210, 1050}, {}, {SetFlag(44, 0), CloseDoorIfOpen(1130, 2)}},
      {{674, 876, 1036}, {}, {ShutHole(1187)}},
  };
  t.entryRows = {
      {{373}, {}, {Exit("mapa30", 534, 0)}},       {{423, 674, 876, 1036, 1050, 1210}, {}, {PressPlate()}},
      {{898}, {HoleOpen()}, {Teleport(1145, 0)}},  {{1185}, {}, {Teleport(897, 3)}},
      {{1187}, {HoleOpen()}, {Teleport(1136, 0)}}, {{1127}, {}, {Exit("mapa32", 1191, 3)}},
  };
  return t;
}
