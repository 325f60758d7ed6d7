// The twentieth level.
#include "story/levels/level_tables.h"
#include "world/story_state.h"

// Leads back to mapa19 and on to mapa21, with a dialogue at 1338 that needs two flags still at 0.
LevelTables Mapa20Tables() {
  LevelTables t;
  t.name = "mapa20";
  t.entryRows = {
      {{498}, {}, {Exit("mapa19", 298, 1)}},
      {{1338}, {FlagIs(kMonstersRousedFlag, 0), FlagIs(26, 0)}, {Dialogue("dialog41")}},
      {{1498}, {}, {Exit("mapa21", 1378, 0)}},
  };
  // At 1378 the clicked lock is object 3, but the test reads object 0 of that side: it answers
  // only at frame 0.
  t.clickRows = {
      {{{1299, 1, 1}}, {}, {Text(141, 2000)}},
      {{{693, 1, 0}}, {}, {TakeOnce(226, 11)}},
      {{{623, 0, 0}}, {}, {TakeOnce(227, 11)}},
      {{{1012, 1, 0}}, {}, {LockedContainer(-1, -1, 14)}},
      {{{1024, 1, 0}}, {}, {LockedContainer(-1, -1, 15)}},
      {{{1378, 1, 3}}, {FrameIs(1378, 1, 0, 0)}, {LockedDoor(1378, 1, 262, 0, 0)}},
  };
  return t;
}
