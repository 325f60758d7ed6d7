// The fifth level: the plates that shoot and work doors, levers over pits and walls, the locked
// door and chests, the spinner and the holes down to the sixth level.
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"

// Builds the story tables of mapa5, in which entering a plate's cell leads through PressPlate to
// the press rows. Levers turn the cells 1154, 1194 and 1196 into pit or floor, and the HoleOpen
// tests of the entry rows decide from that whether the party falls. Flag 17 carries one lever's
// first use over to later clicks.
LevelTables Mapa5Tables() {
  LevelTables t;
  t.name = "mapa5";
  t.plateCells = {627, 589, 1147, 1185, 1267, 1342};
  // Door toggles, so the door rows test the state first: 1185 and 1147 only shut an open door, 589
  // and 627 only open a shut one.
  t.pressRows = {
      {{1342}, {}, {Shot(kWest, 1347, 0, kShot, kDamagePierce, 2, 4)}},
      {{1267}, {}, {Shot(kEast, 1265, 0, kShot, kDamagePierce, 1, 4)}},
      {{1185}, {DoorOpen(1185, 3)}, {Door(1185, 3)}},
      {{1147}, {DoorOpen(1147, 0)}, {Door(1147, 0)}},
      {{589, 627}, {DoorShut(629, 3)}, {Door(629, 3)}},
  };
  // The door at 629 shuts when the last of its two plates rises: leaving 589 with 627 still down
  // fails Up(627), and the door stays open.
  t.releaseRows = {
      {{589}, {DoorOpen(629, 3), Up(627)}, {Door(629, 3)}},
      {{627}, {DoorOpen(629, 3), Up(589)}, {Door(629, 3)}},
  };
  t.entryRows = {
      {{692}, {}, {Exit("mapa4", 901, 0)}},
      {{627, 589, 1342, 1147, 1267, 1185}, {}, {PressPlate()}},
      {{1058}, {}, {Spinner(161, 3)}},
      {{863}, {}, {Exit("mapa6", 779, 1)}},
      {{1196}, {HoleOpen()}, {Fall("mapa6", 1233, 3)}},
      {{1194}, {HoleOpen()}, {Fall("mapa6", 1231, 3)}},
      {{1154}, {HoleOpen()}, {Fall("mapa6", 1191, 3)}},
      {{732}, {}, {OnceText(162)}},
      {{1181}, {}, {OnceText(163)}},
  };
  // At 1223 the row for an open door must precede the unconditional one that tries the lock. The
  // levers at 995 and 632 restore the off state before Lever runs, so only the on state needs IfOn
  // steps. The lever at 1155 acts only while 1154 is shut; it makes 1196 a pit again, which 1156
  // cannot close once flag 17 is 1.
  t.clickRows = {
      {{{1223, 1, 0}}, {HandPickOrKey(), FrameAbove(1222, 1, 0, 0)}, {Text(65, 750)}},
      // The lock of a door with two leaves that open together.
      {{{1223, 1, 0}},
       {},
       {TryLock(229, -1, 3), IfOn(DoorAnimation(1222, 1)), IfOn(DoorAnimation(1302, 0)), IfOn(UseUpKey())}},
      {{{1221, 1, 0}}, {}, {Text(122, 2000)}},
      {{{826, 0, 0}}, {}, {Text(123, 2000)}},
      // Switched on for the first time, the lever closes the pit at 1196.
      {{{1156, 0, 0}},
       {},
       {SideKind(1156, 0, kSideMissileTrigger), Lever(1156, 0, 0),
        IfOn(SideKind(1156, 0, kSideMapSymbolFirst)), IfOn(Gate({FlagIs(17, 0)})), IfGate(WallSound(1196)),
        IfGate(FloorSwitch(1196, kCellFloor, 0)), IfGate(SetFlag(17, 1))}},
      {{{1186, 0, 0}}, {FrameIs(1185, 3, 0, 0)}, {Lever(1186, 0, 0), Door(1147, 0), Door(1185, 3)}},
      {{{1155, 1, 0}},
       {},
       {Lever(1155, 1, 0), Gate({HoleShut(1154)}), IfGate(WallSound(1154)),
        IfGate(FloorSwitch(1154, kCellPit, -1)), IfGate(FloorSwitch(1194, kCellFloor, 0)),
        IfGate(FloorSwitch(1196, kCellPit, -1))}},
      {{{995, 3, 0}},
       {},
       {WallSound(995), WallSide(995, 0, -1), WallSide(955, 1, -1), Lever(995, 3, 0),
        IfOn(WallSide(995, 0, 0)), IfOn(WallSide(955, 1, 0)), RefreshView()}},
      {{{1150, 3, 0}}, {}, {Lever(1150, 3, 0), OpenDoorIfShut(1150, 1)}},
      {{{632, 2, 0}},
       {},
       {WallSound(kThisCell), HideObject(632, 0, 0), SideKind(632, 0, kSidePlain), Lever(632, 2, 0),
        IfOn(ShowObject(632, 0, 0)), IfOn(SideKind(632, 0, kSideAlcove))}},
      {{{1145, 0, 0}}, {}, {LockedContainer(229, -1, 5)}},
      {{{742, 3, 0}}, {}, {LockedContainer(-1, -1, 2)}},
  };
  return t;
}
