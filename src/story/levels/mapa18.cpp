// The eighteenth level.
#include "story/levels/level_tables.h"

LevelTables Mapa18Tables() {
  LevelTables t;
  t.name = "mapa18";
  t.entryRows = {
      {{578}, {}, {Exit("mapa15", 1309, 3)}},
      {{857}, {}, {Exit("mapa11", 995, 3)}},
  };
  t.clickRows = {
      // Once on, the lever no longer moves and the walls stay open.
      {{{658, 1, 0}},
       {FrameNot(658, 1, 0, 1)},
       {Lever(658, 1, 0), WallSound(658), WallSide(658, 2, 0), WallSide(660, 3, 0), RefreshView()}},
  };
  return t;
}
