// The thirty-sixth level.
#include "story/levels/level_tables.h"

// Plays scene dialog48 when cell 738 is entered while flag 51 is 0.
LevelTables Mapa36Tables() {
  LevelTables t;
  t.name = "mapa36";
  t.entryRows = {
      {{738}, {FlagIs(51, 0)}, {EnterScene("dialog48", 738, 1)}},
  };
  return t;
}
