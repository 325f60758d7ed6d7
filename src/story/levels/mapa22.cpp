// The twenty-second level.
#include "story/levels/level_tables.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

// Runs a level of plates, traps and linked puzzles whose state lives in the map's own objects,
// walls and floors. Entering a plate cell presses it, which hands control to the press rows, and
// leaving it brings in the release rows. Levers in the click rows change floors that the entry
// rows test later, so a puzzle solved at one place opens a way at another. Where several rows
// share a key, the guarded one stands first.
LevelTables Mapa22Tables() {
  LevelTables t;
  t.name = "mapa22";
  // These five cells also need the PressPlate row among the entry rows, or the party's own step
  // would not press them.
  t.plateCells = {982, 1091, 1093, 1387, 1467};
  // For a pair of plates, each one tests only its partner, so the order of stepping does not
  // matter: with 1387 down, pressing 1467 toggles the door of 1427, and the other way round.
  t.pressRows = {
      {{1467}, {Pressed(1387)}, {Door(1427, 3)}},
      {{1387}, {Pressed(1467)}, {Door(1427, 3)}},
      {{1091}, {Pressed(1093)}, {Door(1092, 1)}},
      {{1093}, {Pressed(1091)}, {Door(1092, 1)}},
      // One alcove closes and four open.
      {{982},
       {},
       {HideObject(942, 0, 0), ShowObject(1060, 2, 0), ShowObject(1220, 2, 0), ShowObject(1067, 3, 0),
        ShowObject(1227, 3, 0), SideKind(942, 0, kSidePlain), SideKind(1060, 2, kSideAlcove),
        SideKind(1220, 2, kSideAlcove), SideKind(1067, 3, kSideAlcove), SideKind(1227, 3, kSideAlcove)}},
  };
  // The door must be tested before it is toggled, since leaving one plate of a pair while the
  // other is up would otherwise open it. Plate 982 has no release row, so its alcoves stay as the
  // press left them.
  t.releaseRows = {
      {{1467, 1387}, {DoorNotShut(1427, 3)}, {Door(1427, 3)}},
      {{1091, 1093}, {DoorNotShut(1092, 1)}, {Door(1092, 1)}},
  };
  // HoleOpen() without a cell asks about the cell just entered. Cell 173 is a chasm only while the
  // lever of 174 is on, and 1412 becomes one through the levers of 1383 and 1449; until then both
  // are plain to walk on.
  t.entryRows = {
      {{859, 378}, {}, {ExitTeleporting("mapa21", 1378, 1)}},
      {{173}, {HoleOpen()}, {ExitTeleporting("mapa21", 1378, 1)}},
      {{1412}, {HoleOpen()}, {Teleport(698, 1)}},
      {{1091, 1093, 1467, 1387, 982}, {}, {PressPlate()}},
      {{1510}, {}, {Shot(kSouth, 1390, 3, kParalysingMissile, kDamageNature, 30, 100)}},
      // The doors close behind the party.
      {{528}, {FrameAbove(528, 1, 0, 0)}, {Door(528, 1)}, true},
      {{408}, {FrameAbove(408, 1, 0, 0)}, {Door(408, 1)}, true},
      {{205}, {}, {Exit("mapa21", 175, 1)}},
      {{497}, {}, {Exit("mapa21", 574, 2)}},
      {{500}, {}, {Exit("mapa21", 576, 3)}},
      {{393}, {}, {Exit("mapa23", 465, 1)}},
  };
  // Visible is -1 when shown and 0 when hidden, so each offering checks that the other three
  // alcoves are gone. The levers of 1383 and 1449 use two gates in turn: the steps of the first
  // must come before the second Gate, which replaces its result. With one stone 269 in 1383, the
  // first gate hides that alcove, and the second makes 1412 a chasm if 1450 is hidden already. The
  // levers of 777 and 780 change both faces of a wall, such as 777 west and 776 east, so that it
  // looks the same from either cell.
  t.clickRows = {
      {{{1254, 0, 1}}, {}, {Text(148, 2000)}},
      {{{715, 1, 3}}, {}, {Text(149, 2000)}},
      {{{716, 1, 1}}, {}, {Text(150, 2000)}},
      {{{514, 2, 0}}, {}, {LockedContainer(-1, -1, 10)}},
      {{{1511, 2, 0}}, {}, {LockedContainer(-1, -1, 9)}},
      {{{848, 0, 0}}, {}, {LockedContainer(-1, -1, 8)}},
      {{{1335, 1, 0}}, {}, {LockedDoor(1334, 1, -1, -1, 11)}},
      {{{1115, 1, 0}}, {}, {LockedDoor(1115, 3, -1, -1, 9)}},
      {{{622, 1, 0}}, {}, {LockedDoor(623, 1, 278, 0, 0)}},
      {{{549, 0, 0}}, {}, {LockedDoor(549, 2, 280, 0, 0)}},
      {{{513, 3, 0}}, {}, {LockedDoor(513, 0, 279, 0, 0)}},
      {{{1420, 1, 0}}, {}, {TakeOnce(269, 25)}},
      {{{1379, 0, 0}}, {}, {TakeOnce(269, 25)}},
      {{{1193, 1, 0}}, {}, {TakeOnce(269, 25)}},
      {{{1151, 3, 0}}, {}, {TakeOnce(271, 25)}},
      {{{1072, 0, 0}}, {}, {TakeOnce(269, 25)}},
      // Four offerings; whichever is made last shows the alcove at 942.
      {{{1060, 2, 0}},
       {},
       {Offering(2, {HandClass(kClassSword, kClassBowOther)}),
        IfOn(Gate({VisibleIs(1067, 3, 0, 0), VisibleIs(1220, 2, 0, 0), VisibleIs(1227, 3, 0, 0)})),
        IfGate(ShowObject(942, 0, 0)), IfGate(SideKind(942, 0, kSideAlcove))}},
      {{{1067, 3, 0}},
       {},
       {Offering(3, {HandClass(kClassArmour, kClassArmour)}),
        IfOn(Gate({VisibleIs(1060, 2, 0, 0), VisibleIs(1220, 2, 0, 0), VisibleIs(1227, 3, 0, 0)})),
        IfGate(ShowObject(942, 0, 0)), IfGate(SideKind(942, 0, kSideAlcove))}},
      {{{1220, 2, 0}},
       {},
       {Offering(2, {HandClass(kClassShield, kClassShield)}),
        IfOn(Gate({VisibleIs(1067, 3, 0, 0), VisibleIs(1060, 2, 0, 0), VisibleIs(1227, 3, 0, 0)})),
        IfGate(ShowObject(942, 0, 0)), IfGate(SideKind(942, 0, kSideAlcove))}},
      {{{1227, 3, 0}},
       {},
       {Offering(3, {HandClass(kClassHelm, kClassHelm)}),
        IfOn(Gate({VisibleIs(1067, 3, 0, 0), VisibleIs(1220, 2, 0, 0), VisibleIs(1060, 2, 0, 0)})),
        IfGate(ShowObject(942, 0, 0)), IfGate(SideKind(942, 0, kSideAlcove))}},
      // Two levers close their alcoves over one stone each; together they arm the cell at 1412.
      {{{1383, 3, 0}}, {VisibleIs(1383, 1, 0, 0)}, {Text(151, 2000)}},
      {{{1383, 3, 0}},
       {},
       {Lever(1383, 3, 0), Gate({AlcoveCount(1383, 1, 1), AlcoveAll(1383, 1, 269)}), IfGate(WallSound(1383)),
        IfGate(HideObject(1383, 1, 0)), IfGate(SideKind(1383, 1, kSidePlain)),
        Gate({AlcoveCount(1383, 1, 1), VisibleIs(1450, 1, 0, 0)}),
        IfGate(FloorSwitch(1412, kCellChasm, -1))}},
      {{{1449, 1, 0}}, {VisibleIs(1450, 1, 0, 0)}, {Text(151, 2000)}},
      {{{1449, 1, 0}},
       {},
       {Lever(1449, 1, 0), Gate({AlcoveCount(1450, 1, 1), AlcoveAll(1450, 1, 269)}), IfGate(WallSound(1449)),
        IfGate(HideObject(1450, 1, 0)), IfGate(SideKind(1450, 1, kSidePlain)),
        Gate({AlcoveCount(1450, 1, 1), VisibleIs(1383, 1, 0, 0)}),
        IfGate(FloorSwitch(1412, kCellChasm, -1))}},
      {{{777, 2, 0}},
       {},
       {WallSound(777), Lever(777, 2, 0), IfOn(StateQuietly(777, 2, 1, 1)), IfOn(WallSide(777, 3, 0)),
        IfOn(WallSide(776, 2, 0)), IfOff(StateQuietly(777, 2, 1, 0)), IfOff(WallSide(777, 3, -1)),
        IfOff(WallSide(776, 2, -1))}},
      {{{780, 3, 0}},
       {},
       {WallSound(780), Lever(780, 3, 0), IfOn(StateQuietly(780, 3, 1, 1)), IfOn(WallSide(780, 2, 0)),
        IfOn(WallSide(781, 3, 0)), IfOff(StateQuietly(780, 3, 1, 0)), IfOff(WallSide(780, 2, -1)),
        IfOff(WallSide(781, 3, -1))}},
      {{{1254, 0, 0}}, {}, {Lever(1254, 0, 0)}},
      {{{1137, 3, 0}}, {}, {Lever(1137, 3, 0), Damage(3, 0, 6, -1)}},
      {{{1056, 0, 0}}, {}, {Lever(1056, 0, 0)}},
      {{{251, 2, 0}}, {FrameNot(251, 2, 0, 1)}, {Lever(251, 2, 0), Door(289, 0)}},
      {{{174, 0, 0}},
       {},
       {FloorSwitch(173, kCellFloor, 0), Lever(174, 0, 0), IfOn(FloorSwitch(173, kCellChasm, -1))}},
      {{{715, 1, 5}}, {}, {TakeByFlag(32, 281, 5, 6)}},
      // Of the two doors of cell 672 only one may stand open.
      {{{672, 0, 2}}, {FrameIs(672, 2, 0, 0)}, {Door(672, 0)}},
      {{{672, 0, 2}}, {}, {Text(151, 1000)}},
      {{{672, 2, 2}}, {FrameIs(672, 0, 0, 0)}, {Door(672, 2)}},
      {{{672, 2, 2}}, {}, {Text(151, 1000)}},
  };
  return t;
}
