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
  t.entryRows = {
      {{99}, {}, {Exit("mapa33", 295, 2)}},
      {{330}, {}, {Teleport(450, 1)}},
      // Twelve wall faces fall at once.
      {{585},
       {},
       {WallSide(703, 1, 0), WallSide(743, 0, 0), WallSide(786, 3, 0), WallSide(785, 2, 0),
        WallSide(825, 3, 0), WallSide(824, 2, 0), WallSide(949, 1, 0), WallSide(989, 0, 0),
        WallSide(910, 1, 0), WallSide(950, 0, 0), WallSide(951, 1, 0), WallSide(991, 0, 0)}},
      {{510}, {}, {Fall("mapa33", 986, 10)}},
      {{245}, {}, {Fall("mapa33", 452, 10)}},
      {{367}, {}, {Fall("mapa33", 614, 10)}},
      {{511}, {}, {PressPlate()}},
      {{418}, {}, {Exit("mapa35", 817, 0)}},
      {{420}, {}, {Exit("mapa35", 819, 0)}},
  };
  return t;
}
