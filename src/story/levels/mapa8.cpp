// The eighth level: scenes, the trapped wall, things the walls give and a locked chest.
#include "story/levels/level_tables.h"

LevelTables Mapa8Tables() {
  LevelTables t;
  t.name = "mapa8";
  t.entryRows = {
      {{1505}, {}, {EnterScene("dialog18", 1465, 1)}}, {{1465}, {}, {Wake(0)}, true},
      {{755}, {}, {EnterScene("dialog50", 754, 2)}},   {{594}, {}, {EnterScene("dialog50", 593, 2)}},
      {{105}, {}, {EnterScene("dialog19", 145, 0)}},   {{1154}, {}, {Exit("mapa9", 929, 2)}},
  };
  t.clickRows = {
      {{{1149, 2, 0}}, {}, {TakeOnce(226, 4)}},
      // The kind is left as it is, so every click springs the trap again.
      {{{842, 3, 0}}, {FacingKindNot(4)}, {Damage(2, -1, 0, -1), Text(127, 1000)}},
      {{{1252, 0, 0}}, {}, {TakeOnce(234, 8)}},
      {{{685, 3, 0}}, {}, {TakeOnce(235, 8)}},
      {{{1183, 1, 0}}, {}, {TakeOnce(226, 14)}},
      {{{627, 0, 0}}, {}, {TakeOnce(236, 14)}},
      {{{802, 0, 0}, {802, 2, 0}, {802, 3, 0}, {1375, 0, 0}, {754, 1, 0}, {142, 3, 0}, {172, 1, 0}},
       {},
       {TakeAndHide(237)}},
      {{{210, 1, 0}}, {}, {LockedContainer(-1, -1, 4)}},
  };
  return t;
}
