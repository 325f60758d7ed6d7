// The first level: the scenes of its opening rooms and the things its walls give.
#include "story/levels/level_tables.h"

LevelTables Mapa1Tables() {
  LevelTables t;
  t.name = "mapa1";
  t.entryRows = {
      {{1098}, {}, {EnterScene("dialog05", 1058, 1)}},
      {{864}, {}, {EnterScene("dialog04", 824, 1)}},
      {{655}, {}, {EnterScene("dialog03", 656, 3)}},
      {{1018}, {FlagIs(15, 0)}, {Dialogue("dialog01"), Wake(0), SetFlag(15, 1)}},
  };
  t.clickRows = {
      {{{939, 2, 0}, {815, 3, 0}}, {}, {TakeOnce(226, 14)}},
      {{{820, 3, 0}}, {}, {TakeOnce(184, 4)}},
  };
  return t;
}
