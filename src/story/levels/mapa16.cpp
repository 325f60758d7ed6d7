// The sixteenth level.
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"

// Joins plates, levers, pits and exits, some of which act through each other. The lever at 332
// uncovers the one at 333, which in turn works the wall at 373, and the lever at 1110 decides
// whether cell 1111 drops the party to mapa17.
LevelTables Mapa16Tables() {
  LevelTables t;
  t.name = "mapa16";
  // These six cells appear again in the press rows and in the PressPlate entry row, and the three
  // lists must agree. With no release rows, leaving a plate does not work its door.
  t.plateCells = {588, 788, 987, 1063, 771, 571};
  // Each plate works the door beside it; they only sound when they rise.
  t.pressRows = {
      {{588}, {}, {Door(588, 3)}},   {{788}, {}, {Door(788, 3)}}, {{987}, {}, {Door(987, 3)}},
      {{1063}, {}, {Door(1063, 3)}}, {{771}, {}, {Door(771, 2)}}, {{571}, {}, {Door(571, 2)}},
  };
  // Only the fall at 1111 asks for an open hole; those at 1148 and 661 have no condition.
  t.entryRows = {
      {{981, 977, 973}, {}, {Shot(kEast, 972, 3, kMissile18, kDamageNature, 4, 8)}},
      {{1061, 1057}, {}, {Shot(kEast, 1056, 3, kMissile18, kDamageNature, 4, 8)}},
      {{588, 788, 987, 1063, 771, 571}, {}, {PressPlate()}},
      {{269}, {}, {Exit("mapa15", 305, 3)}},
      {{755}, {}, {Exit("mapa15", 1031, 2)}},
      {{914}, {}, {Exit("mapa17", 517, 3)}},
      {{1311}, {}, {Exit("mapa17", 1226, 3)}},
      {{1111}, {HoleOpen()}, {Fall("mapa17", 1108, 3)}},
      {{1148}, {}, {Fall("mapa17", 1065, 3)}},
      {{661}, {}, {Fall("mapa17", 700, 3)}},
      {{1150}, {}, {Text(166, 600)}},
  };
  // The order inside a row matters: the hidden state is set first, then the lever turns, and IfOn
  // follows its new state. Rows with OpenDoorIfShut never close their door, so a second click only
  // turns the lever. For the three levers, with 446 and 1209 already at frame 1, the click that
  // brings 1073 to 1 passes the gate, provided the door object at 1210 is still at frame 0.
  t.clickRows = {
      {{{508, 1, 0}}, {}, {Text(131, 2000)}},
      {{{1267, 2, 0}}, {}, {Text(132, 2000)}},
      {{{672, 2, 0}, {646, 3, 0}}, {}, {Text(133, 2000)}},
      {{{752, 2, 0}}, {}, {Lever(752, 2, 0), OpenDoorIfShut(785, 0)}},
      {{{712, 2, 0}}, {}, {Lever(712, 2, 0), OpenDoorIfShut(781, 0)}},
      {{{726, 3, 0}}, {}, {Lever(726, 3, 0), OpenDoorIfShut(773, 0)}},
      {{{686, 3, 0}}, {}, {Lever(686, 3, 0), OpenDoorIfShut(777, 0)}},
      // What this shows is the lever of the next row.
      {{{332, 0, 0}},
       {},
       {WallSound(333), HideObject(333, 2, 0), SideKind(333, 2, kSidePlain), Lever(332, 0, 0),
        IfOn(ShowObject(333, 2, 0)), IfOn(SideKind(333, 2, kSideMapSymbolFirst))}},
      {{{333, 2, 0}},
       {},
       {WallSound(373), WallSide(373, 2, -1), Lever(333, 2, 0), IfOn(WallSide(373, 2, 0)),
        IfOn(RefreshView())}},
      {{{1047, 0, 0}},
       {},
       {WallSound(1046), HideObject(1046, 0, 0), SideKind(1046, 0, kSidePlain), Lever(1047, 0, 0),
        IfOn(ShowObject(1046, 0, 0)), IfOn(SideKind(1046, 0, kSideAlcove))}},
      // The pit is shut while the lever is on.
      {{{1110, 0, 0}},
       {},
       {WallSound(1111), FloorSwitch(1111, kCellPit, -1), Lever(1110, 0, 0),
        IfOn(FloorSwitch(1111, kCellFloor, 0))}},
      // Three levers: the door opens on the click that turns the last one on; any one off shuts it.
      {{{1073, 2, 0}, {446, 3, 0}, {1209, 1, 0}},
       {},
       {ClickedLever(),
        IfOn(Gate(
            {FrameIs(1210, 2, 0, 0), FrameIs(1209, 1, 0, 1), FrameIs(446, 3, 0, 1), FrameIs(1073, 2, 0, 1)})),
        IfGate(Door(1210, 2)), IfNotGate(CloseDoorIfOpen(1210, 2))}},
      {{{769, 3, 0}}, {}, {LockedDoor(769, 1, 255, 0, 0)}},
      {{{1050, 1, 0}}, {}, {LockedDoor(1050, 2, -1, -1, 7)}},
      {{{927, 3, 0}}, {}, {LockedDoor(927, 0, -1, -1, 6)}},
      {{{335, 0, 0}}, {}, {LockedContainer(-1, -1, 4)}},
      {{{606, 0, 0}}, {}, {LockedContainer(-1, -1, 7)}},
  };
  return t;
}
