// The thirtieth level.
#include "story/levels/level_tables.h"
#include "story/levels/puzzle_rows.h"
#include "world/level_kinds.h"

// Opens walls, alcoves and doors by plates, levers and item holders, and joins two places by
// teleports. Each teleport lands beside the other's trigger, as 1109 leads to 1053 next to 1054,
// so the party is not set down on it.
LevelTables Mapa30Tables() {
  LevelTables t;
  t.name = "mapa30";
  t.plateCells = {330, 1140, 1138};
  // Shared by both plates, so whichever goes down last runs the same steps. 1100 east and 1101
  // west are two faces of one wall and must change together.
  const Steps alcoveOpens = {SideKind(1099, 1, kSideAlcove), ShowObject(1099, 1, 0), WallSide(1100, 2, 0),
                             WallSide(1101, 3, 0), RefreshView()};
  t.pressRows = {
      {{330}, {}, {WallSide(730, 0, 0), WallSide(730, 1, 0)}},
      {{1138}, {Pressed(1140)}, alcoveOpens},
      {{1140}, {Pressed(1138)}, alcoveOpens},
  };
  // The alcove test skips the closing steps when only one of the two plates had been down.
  t.releaseRows = {
      {{330}, {}, {WallSide(730, 0, -1), WallSide(730, 1, -1)}},
      {{1138, 1140},
       {SideKindIs(1099, 1, kSideAlcove)},
       {SideKind(1099, 1, kSidePlain), HideObject(1099, 1, 0), WallSide(1100, 2, -1), WallSide(1101, 3, -1),
        RefreshView()}},
  };
  t.entryRows = {
      {{793}, {}, {Exit("mapa29", 818, 2)}}, {{330, 1140, 1138}, {}, {PressPlate()}},
      {{1109}, {}, {Teleport(1053, 3)}},     {{1054}, {}, {Teleport(1108, 3)}},
      {{574}, {}, {Exit("mapa31", 413, 1)}},
  };
  // For the levers of 1104 and 1106, ClickedLever must run before the gate, which reads both
  // frames after the switch.
  t.clickRows = {
      {{{413, 0, 0}}, {}, {LockedDoor(413, 3, 297, 0, 0)}},
      {{{947, 2, 0}}, {}, {LockedDoor(947, 1, 298, 0, 0)}},
      {{{1133, 2, 0}}, {}, {LockedDoor(1133, 1, 296, 0, 0)}},
      {{{690, 0, 0}}, {}, {LockedContainer(-1, -1, 14)}},
      {{{770, 1, 0}}, {}, {LockedContainer(-1, -1, 13)}},
      {{{1064, 0, 0}}, {}, {Lever(1064, 0, 0), Door(1063, 0)}},
      // Two levers open the alcove of cell 409 together; either one off closes it.
      {{{1104, 2, 0}, {1106, 3, 0}},
       {},
       {ClickedLever(), IfOn(Gate({FrameIs(1104, 2, 0, 1), FrameIs(1106, 3, 0, 1)})),
        IfGate(SideKind(409, 3, kSideAlcove)), IfGate(ShowObject(409, 3, 0)),
        IfOff(SideKind(409, 3, kSidePlain)), IfOff(HideObject(409, 3, 0))}},
      {{{660, 0, 1}}, {}, {Lever(660, 0, 1), Door(454, 1)}},
      ItemHolderRow({1253, 1, 0}, 293),
      ItemHolderRow({663, 3, 0}, 293, {Door(703, 3)}),
  };
  return t;
}
