// The twenty-second level.
#include "story/levels/level_tables.h"

LevelTables Mapa22Tables() {
  LevelTables t;
  t.name = "mapa22";
  t.plateCells = {982, 1091, 1093, 1387, 1467};
  t.pressRows = {
      {{1467}, {Pressed(1387)}, {Door(1427, 3)}},
      {{1387}, {Pressed(1467)}, {Door(1427, 3)}},
      {{1091}, {Pressed(1093)}, {Door(1092, 1)}},
      {{1093}, {Pressed(1091)}, {Door(1092, 1)}},
      // One alcove closes and four open.
      {{982},
       {},
       {HideObject(942, 0, 0), ShowObject(1060, 2, 0), ShowObject(1220, 2, 0), ShowObject(1067, 3, 0),
        ShowObject(1227, 3, 0), SideKind(942, 0, 0), SideKind(1060, 2, 1), SideKind(1220, 2, 1),
        SideKind(1067, 3, 1), SideKind(1227, 3, 1)}},
  };
  t.releaseRows = {
      {{1467, 1387}, {DoorNotShut(1427, 3)}, {Door(1427, 3)}},
      {{1091, 1093}, {DoorNotShut(1092, 1)}, {Door(1092, 1)}},
  };
  return t;
}
