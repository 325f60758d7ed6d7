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
  return t;
}
