// The tenth level: the delayed greeting, its scenes and the way on.
#include "story/levels/level_tables.h"

LevelTables Mapa10Tables() {
  LevelTables t;
  t.name = "mapa10";
  t.entryRows = {
      {{847}, {FlagIs(20, 0)}, {SetFlag(20, 1), TimedStoryEvent(5, 1000)}},
      {{846}, {}, {EnterScene("dialog51", 847, 3)}},
      {{484}, {}, {EnterScene("dialog50", 485, 3)}},
      {{1285}, {}, {EnterScene("dialog50", 1286, 3)}},
      {{149}, {}, {EnterScene("dialog34", 189, 0)}},
      {{1354}, {}, {Exit("mapa11", 207, 1)}},
  };
  return t;
}
