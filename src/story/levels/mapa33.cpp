// The thirty-third level.
#include "story/levels/level_tables.h"
#include "story/levels/puzzle_rows.h"

LevelTables Mapa33Tables() {
  LevelTables t;
  t.name = "mapa33";
  t.plateCells = {1339, 1259, 1292, 582};
  t.pressRows = {
      {{582}, {}, {Shot(kEast, 580, 0, kPartyMissile, kDamageDeath, 60, 180)}},
      {{1292}, {}, {Shot(kNorth, 1332, 0, kPartyMissile, kDamageDeath, 60, 180)}},
      // The door moves when the first of the two plates goes down and when the last rises.
      {{1339}, {Up(1259)}, {Door(1339, 0)}},
      {{1259}, {Up(1339)}, {Door(1339, 0)}},
  };
  t.releaseRows = {
      {{1339}, {Up(1259), DoorNotShut(1339, 0)}, {Door(1339, 0)}},
      {{1259}, {Up(1339), DoorNotShut(1339, 0)}, {Door(1339, 0)}},
  };
  t.entryRows = {
      {{1419}, {}, {Exit("mapa32", 284, 1)}},
      {{1339, 1259, 1292, 582}, {}, {PressPlate()}},
      {{294}, {}, {Exit("mapa34", 98, 3)}},
  };
  t.clickRows = {
      LockedAlcoveRow({856, 1, 0}, 16),
      LockedAlcoveRow({497, 2, 0}, 15),
      // Two levers open the door of 979 together; either one off shuts it.
      {{{973, 2, 0}, {983, 3, 0}},
       {},
       {ClickedLever(), IfOn(Gate({FrameIs(973, 2, 0, 1), FrameIs(983, 3, 0, 1)})), IfGate(Door(979, 0)),
        IfOff(Gate({DoorNotShut(979, 0)})), IfGate(Door(979, 0))}},
      {{{699, 0, 0}}, {}, {Lever(699, 0, 0), Door(299, 3)}},
  };
  return t;
}
