// The twenty-sixth level.
#include "story/levels/level_tables.h"

// Offers one way out, a teleporting exit from 979 to mapa21, and otherwise holds only a wall text
// and five locked containers, each opened from its own side.
LevelTables Mapa26Tables() {
  LevelTables t;
  t.name = "mapa26";
  t.entryRows = {
      {{979}, {}, {ExitTeleporting("mapa21", 630, 3)}},
  };
  t.clickRows = {
      {{{939, 0, 1}}, {}, {Text(158, 2000)}},
      {{{659, 1, 0}}, {}, {LockedContainer(-1, -1, 13)}},
      {{{817, 3, 0}}, {}, {LockedContainer(-1, -1, 11)}},
      {{{897, 3, 0}}, {}, {LockedContainer(-1, -1, 12)}},
      {{{821, 2, 0}}, {}, {LockedContainer(-1, -1, 10)}},
      {{{901, 2, 0}}, {}, {LockedContainer(-1, -1, 11)}},
  };
  return t;
}
