// The fifteenth level.
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"

// Sets up a plate that works a door, two lines of fire, the exits and the levers. Entering 1066
// presses the plate, whose press row acts on door 1106 only if it is shut; the release row acts
// only if it is open.
LevelTables Mapa15Tables() {
  LevelTables t;
  t.name = "mapa15";
  // The plate's cell is needed here for the check on leaving, and in an entry row for the press.
  t.plateCells = {1066};
  t.pressRows = {
      {{1066}, {DoorShut(1106, 2)}, {Door(1106, 2)}},
  };
  t.releaseRows = {
      {{1066}, {DoorOpen(1106, 2)}, {Door(1106, 2)}},
  };
  t.entryRows = {
      {{1066}, {}, {PressPlate()}},
      {{774, 770, 766}, {}, {Shot(kEast, 765, 3, kMissile18, kDamageNature, 4, 8)}},
      {{782, 786, 790}, {}, {Shot(kWest, 791, 3, kMissile18, kDamageNature, 4, 8)}},
      {{1258}, {}, {Exit("mapa14", 736, 1)}},
      {{306}, {}, {Exit("mapa16", 309, 1)}},
      {{1030}, {}, {Exit("mapa16", 795, 1)}},
      {{1310}, {}, {Exit("mapa18", 618, 1)}},
  };
  // In the alcove rows the hiding comes first and the showing follows Lever under IfOn, so turning
  // the lever off leaves the alcove hidden. The paired doors have no IfOn and are worked on either
  // turn.
  t.clickRows = {
      {{{1149, 1, 0}},
       {},
       {HideObject(471, 0, 0), SideKind(471, 0, kSidePlain), Lever(1149, 1, 0), IfOn(ShowObject(471, 0, 0)),
        IfOn(SideKind(471, 0, kSideAlcove))}},
      {{{1306, 0, 0}},
       {},
       {WallSound(1305), HideObject(1305, 0, 0), SideKind(1305, 0, kSidePlain), Lever(1306, 0, 0),
        IfOn(ShowObject(1305, 0, 0)), IfOn(SideKind(1305, 0, kSideAlcove))}},
      {{{1170, 1, 0}}, {}, {LockedContainer(-1, -1, 4)}},
      {{{428, 0, 0}}, {}, {LockedContainer(-1, -1, 7)}},
      {{{858, 0, 0}}, {}, {Lever(858, 0, 0), Door(857, 0), Door(859, 0)}},
      {{{658, 1, 0}}, {}, {Lever(658, 1, 0), Door(697, 1), Door(699, 1)}},
      {{{410, 3, 0}}, {}, {LockedDoor(410, 0, -1, -1, 6)}},
      {{{416, 0, 0}}, {}, {LockedDoor(415, 0, 254, 0, 0)}},
      {{{1098, 0, 0}}, {}, {Text(130, 2000)}},
  };
  return t;
}
