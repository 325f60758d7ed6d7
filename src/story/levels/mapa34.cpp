// The thirty-fourth level.
#include "story/levels/level_tables.h"

LevelTables Mapa34Tables() {
  LevelTables t;
  t.name = "mapa34";
  t.plateCells = {511};
  t.pressRows = {
      {{511},
       {FrameIs(510, 0, 0, 1), FlagIs(49, 0)},
       {SetFlag(49, 1), PutInAlcove(225, 3, 92), PutInAlcove(695, 0, 92), PutInAlcove(285, 2, 92)}},
  };
  return t;
}
