// The ninth level: the ways to the eighth and tenth levels.
#include "story/levels/level_tables.h"

LevelTables Mapa9Tables() {
  LevelTables t;
  t.name = "mapa9";
  t.entryRows = {
      {{928}, {}, {Exit("mapa8", 1153, 3)}},
      {{1034}, {}, {Exit("mapa10", 847, 2)}},
  };
  t.clickRows = {
      {{{1069, 2, 0}}, {}, {LockedContainer(-1, -1, 6)}},
      {{{890, 2, 0}}, {}, {LockedDoor(930, 2, 238, 0, 0)}},
      // The wall stays open: the lever works once.
      {{{1028, 2, 0}}, {FrameIs(1028, 2, 0, 0)}, {Lever(1028, 2, 0), WallSound(1068), WallSide(1068, 2, 0)}},
  };
  return t;
}
