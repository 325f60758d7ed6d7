// The twenty-fourth level.
#include "story/levels/level_tables.h"

LevelTables Mapa24Tables() {
  LevelTables t;
  t.name = "mapa24";
  t.plateCells = {1375, 1266, 1506, 953};
  t.pressRows = {
      {{953}, {FrameIs(1113, 0, 0, 1)}, {Shot(0, 1033, 3, 5, 6, 30, 100)}},
      {{1266}, {Pressed(1506)}, {WallSide(1350, 2, 0), WallSide(1430, 2, 0), WallSound(1430)}},
      {{1506}, {Pressed(1266)}, {WallSide(1350, 2, 0), WallSide(1430, 2, 0), WallSound(1430)}},
      {{1375}, {}, {OpenHole(1373)}},
  };
  t.releaseRows = {
      {{1266, 1506}, {WallIs(1350, 2, 0)}, {WallSide(1350, 2, -1), WallSide(1430, 2, -1), WallSound(1430)}},
      {{1375}, {}, {ShutHole(1373)}},
  };
  t.entryRows = {
      {{692}, {}, {FatalFall()}},
      {{953, 1375, 1266, 1506}, {}, {PressPlate()}},
      {{179}, {}, {Exit("mapa23", 1505, 0)}},
      {{1373}, {HoleOpen()}, {ExitTeleporting("mapa21", 1378, 1)}},
      {{1219}, {FlagIs(36, 0)}, {Text(168, 2500), SetFlag(36, 1)}},
      {{1299}, {FlagIs(36, 1)}, {Wake(0)}},
      {{1397}, {}, {Exit("mapa25", 1141, 3)}},
  };
  return t;
}
