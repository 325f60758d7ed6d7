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
  t.entryRows = {
      {{859, 378}, {}, {ExitTeleporting("mapa21", 1378, 1)}},
      {{173}, {HoleOpen()}, {ExitTeleporting("mapa21", 1378, 1)}},
      {{1412}, {HoleOpen()}, {Teleport(698, 1)}},
      {{1091, 1093, 1467, 1387, 982}, {}, {PressPlate()}},
      {{1510}, {}, {Shot(1, 1390, 3, 5, 6, 30, 100)}},
      // The doors close behind the party.
      {{528}, {FrameAbove(528, 1, 0, 0)}, {Door(528, 1)}, true},
      {{408}, {FrameAbove(408, 1, 0, 0)}, {Door(408, 1)}, true},
      {{205}, {}, {Exit("mapa21", 175, 1)}},
      {{497}, {}, {Exit("mapa21", 574, 2)}},
      {{500}, {}, {Exit("mapa21", 576, 3)}},
      {{393}, {}, {Exit("mapa23", 465, 1)}},
  };
  return t;
}
