// The tenth level: the delayed greeting, its scenes and the way on.
#include "story/levels/level_tables.h"

// Fills the level's entry and click rows and returns them by value; it has no plates. The greeting
// at cell 847 needs flag 20 at 0 and sets it to 1 itself, so entering again does not repeat it.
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
  // One row may list several wall objects with the same answer, as 1369, 772 and 368 do.
  t.clickRows = {
      {{{409, 0, 0}}, {}, {TakeOnce(226, 4)}},
      {{{1341, 1, 0}}, {}, {TakeOnce(136, 4)}},
      {{{1020, 2, 0}}, {}, {TakeOnce(242, 8)}},
      {{{1352, 2, 0}}, {}, {TakeOnce(184, 14)}},
      {{{1177, 3, 0}}, {}, {Poison(1), Text(127, 1000)}},
      {{{1032, 2, 0}}, {}, {TakeAndHide(189)}},
      {{{1369, 1, 0}, {772, 3, 0}, {368, 0, 0}}, {}, {TakeAndHide(237)}},
      {{{769, 0, 0}}, {}, {LockedContainer(-1, -1, 6)}},
  };
  return t;
}
