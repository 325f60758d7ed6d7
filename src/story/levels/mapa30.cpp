// The thirtieth level.
#include "story/levels/level_tables.h"

LevelTables Mapa30Tables() {
  LevelTables t;
  t.name = "mapa30";
  t.plateCells = {330, 1140, 1138};
  const Steps alcoveOpens = {SideKind(1099, 1, 1), ShowObject(1099, 1, 0), WallSide(1100, 2, 0),
                             WallSide(1101, 3, 0), RefreshView()};
  t.pressRows = {
      {{330}, {}, {WallSide(730, 0, 0), WallSide(730, 1, 0)}},
      {{1138}, {Pressed(1140)}, alcoveOpens},
      {{1140}, {Pressed(1138)}, alcoveOpens},
  };
  t.releaseRows = {
      {{330}, {}, {WallSide(730, 0, -1), WallSide(730, 1, -1)}},
      {{1138, 1140},
       {SideKindIs(1099, 1, 1)},
       {SideKind(1099, 1, 0), HideObject(1099, 1, 0), WallSide(1100, 2, -1), WallSide(1101, 3, -1),
        RefreshView()}},
  };
  t.entryRows = {
      {{793}, {}, {Exit("mapa29", 818, 2)}}, {{330, 1140, 1138}, {}, {PressPlate()}},
      {{1109}, {}, {Teleport(1053, 3)}},     {{1054}, {}, {Teleport(1108, 3)}},
      {{574}, {}, {Exit("mapa31", 413, 1)}},
  };
  return t;
}
