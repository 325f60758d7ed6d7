// The eleventh level: its exits and scenes.
#include "story/levels/level_tables.h"

// Ties the level to mapa10 and mapa18 and fills its scenes and finds. The scene at cell 621 needs
// both flag 22 at 0 and flag 7 at 1; its row sets neither.
LevelTables Mapa11Tables() {
  LevelTables t;
  t.name = "mapa11";
  t.entryRows = {
      {{167}, {}, {Exit("mapa10", 1314, 0)}},
      {{1548}, {}, {EnterScene("dialog30", 1508, 1)}},
      {{621}, {FlagIs(22, 0), FlagIs(7, 1)}, {EnterScene("dialog33", kThisCell, -1)}},
      {{996}, {}, {Exit("mapa18", 858, 2)}},
  };
  // Places that share an answer share a row: the last one serves four wall objects.
  t.clickRows = {
      {{{1054, 0, 0}}, {}, {TakeOnce(226, 4)}},
      {{{612, 2, 0}}, {}, {TakeOnce(239, 4)}},
      {{{788, 1, 0}}, {}, {TakeOnce(208, 4)}},
      {{{501, 3, 0}}, {}, {TakeOnce(235, 8)}},
      {{{1223, 2, 0}}, {}, {TakeOnce(236, 14)}},
      {{{1255, 0, 0}}, {}, {TakeOnce(50, 14)}},
      {{{550, 2, 0}}, {}, {TakeOnce(226, 14)}},
      {{{994, 1, 0}, {365, 1, 0}}, {}, {TakeAndHide(189)}},
      {{{342, 3, 0}, {1055, 0, 0}, {994, 3, 0}, {1436, 1, 0}}, {}, {TakeAndHide(237)}},
  };
  return t;
}
