// The thirteenth level: the guards that wake once the way at 979 is open, and its exits.
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"

LevelTables Mapa13Tables() {
  LevelTables t;
  t.name = "mapa13";
  t.entryRows = {
      {{979}, {SideKindNot(979, 1, kSidePlain)}, {Wake(0), Wake(1), Wake(2)}, true},
      {{738}, {}, {Exit("mapa12", 1301, 0)}},
      {{1183}, {}, {Exit("mapa14", 730, 2)}},
  };
  t.clickRows = {
      // Off, the lever puts back only the wall itself; the side's objects stay hidden.
      {{{1057, 3, 0}},
       {},
       {WallSound(1057), WallFlag(1057, 1, -1), Lever(1057, 3, 0), IfOn(WallSide(1057, 1, 0)),
        IfOn(RefreshView())}},
      {{{1139, 2, 0}}, {}, {LockedContainer(244, -1, 9)}},
      {{{1061, 1, 3}}, {}, {LockedDoor(1061, 1, 243, 0, 0)}},
  };
  return t;
}
