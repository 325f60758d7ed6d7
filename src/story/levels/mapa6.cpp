// The sixth level: the twin plates of the door at 870, the plates that throw, the lever doors, the
// offering that opens a wall, the locked doors and chests and the spinner.
#include "story/levels/level_tables.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

// Builds the story tables of mapa6, where plates, levers and locks act on one another through the
// frames of wall objects. The lever at 790 decides whether the door at 870 shuts behind the party,
// and the one at 808 whether entering 849 draws a shot. The plates reach their press rows through
// the PressPlate entry row.
LevelTables Mapa6Tables() {
  LevelTables t;
  t.name = "mapa6";
  t.plateCells = {869, 871, 664, 582};
  t.pressRows = {
      {{869}, {Pressed(871), DoorShut(870, 0)}, {Door(870, 0)}},
      {{871}, {Pressed(869), DoorShut(870, 0)}, {Door(870, 0)}},
      {{664}, {}, {ThrowItem(1, 544, 50)}},
      {{582}, {}, {ThrowItem(0, 662, 50)}},
  };
  // The first plate to rise shuts the door, since its twin is still down; the second finds the
  // twin up and does nothing. With the lever at 790 on, neither row matches and the door stays
  // open.
  t.releaseRows = {
      {{869}, {Pressed(871), FrameIs(790, 0, 0, 0)}, {Door(870, 0)}},
      {{871}, {Pressed(869), FrameIs(790, 0, 0, 0)}, {Door(870, 0)}},
  };
  t.entryRows = {
      {{739}, {}, {Exit("mapa5", 823, 0)}},
      {{1096}, {}, {Spinner(164, 2)}},
      {{869, 871, 664, 582}, {}, {PressPlate()}},
      {{849}, {FrameIs(808, 1, 0, 0)}, {Shot(kNorth, 929, 3, kPartyMissile, kDamageDeath, 10, -1)}},
      {{779}, {}, {OnceText(165)}},
  };
  // The lever at 790 cannot be switched back: once its frame is not 0, the earlier row answers
  // with a text. The lever at 1106 toggles both its doors only while the one at 863 has frame 0,
  // so later pulls leave an open door there alone.
  t.clickRows = {
      {{{815, 0, 0}}, {}, {Lever(815, 0, 0), OpenDoorIfShut(861, 2)}},
      {{{814, 0, 0}}, {}, {Lever(814, 0, 0), OpenDoorIfShut(860, 1)}},
      {{{1175, 3, 0}}, {}, {LockedDoor(1177, 1, 231, -1, 3)}},
      {{{1219, 0, 0}},
       {},
       {WallSound(1220), HideObject(1220, 0, 0), SideKind(1220, 0, kSidePlain), Lever(1219, 0, 0),
        IfOn(ShowObject(1220, 0, 0)), IfOn(SideKind(1220, 0, kSideAlcove))}},
      {{{790, 0, 0}}, {FrameNot(790, 0, 0, 0)}, {Text(124, 750)}},
      {{{790, 0, 0}}, {}, {Lever(790, 0, 0)}},
      {{{627, 3, 0}}, {}, {Text(125, 2000)}},
      {{{707, 3, 0}}, {}, {Offering(3, {HandClass(kClassRing, kClassRing)}), IfOn(WallSide(627, 3, 0))}},
      {{{808, 1, 0}}, {}, {Lever(808, 1, 0)}},
      {{{810, 1, 0}}, {}, {Lever(810, 1, 0), Door(809, 1)}},
      {{{1106, 3, 0}},
       {},
       {Lever(1106, 3, 0), Gate({FrameIs(863, 3, 0, 0)}), IfGate(Door(863, 3)), IfGate(Door(940, 0))}},
      {{{889, 2, 0}}, {}, {LockedDoor(929, 2, 89, 0, 0)}},
      {{{931, 0, 0}}, {HandHolds(78)}, {TimedStoryEvent(3, 700, 1)}},
      {{{1013, 3, 0}, {569, 3, 0}}, {}, {LockedContainer(-1, -1, 4)}},
      {{{1060, 1, 0}}, {}, {Text(126, 1000)}},
  };
  return t;
}
