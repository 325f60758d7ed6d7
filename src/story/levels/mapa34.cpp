// The thirty-fourth level.
#include "story/levels/level_tables.h"
#include "story/levels/puzzle_rows.h"
#include "world/level_kinds.h"

LevelTables Mapa34Tables() {
  LevelTables t;
  t.name = "mapa34";
  t.plateCells = {511};
  t.pressRows = {
      {{511},
       {FrameIs(510, 0, 0, 1), FlagIs(49, 0)},
       {SetFlag(49, 1), PutInAlcove(225, 3, 92), PutInAlcove(695, 0, 92), PutInAlcove(285, 2, 92)}},
  };
  t.entryRows = {
      {{99}, {}, {Exit("mapa33", 295, 2)}},
      {{330}, {}, {Teleport(450, 1)}},
      // Twelve wall faces fall at once.
      {{585},
       {},
       {WallSide(703, 1, 0), WallSide(743, 0, 0), WallSide(786, 3, 0), WallSide(785, 2, 0),
        WallSide(825, 3, 0), WallSide(824, 2, 0), WallSide(949, 1, 0), WallSide(989, 0, 0),
        WallSide(910, 1, 0), WallSide(950, 0, 0), WallSide(951, 1, 0), WallSide(991, 0, 0)}},
      {{510}, {}, {Fall("mapa33", 986, 10)}},
      {{245}, {}, {Fall("mapa33", 452, 10)}},
      {{367}, {}, {Fall("mapa33", 614, 10)}},
      {{511}, {}, {PressPlate()}},
      {{418}, {}, {Exit("mapa35", 817, 0)}},
      {{420}, {}, {Exit("mapa35", 819, 0)}},
  };
  t.clickRows = {
      // With the plate of 511 down, the lever fills the three far alcoves with the stones that the
      // offering alcoves ask for, once; the plate does the same when the lever is on first.
      {{{510, 0, 0}},
       {},
       {Lever(510, 0, 0), IfOn(Gate({Pressed(511), FlagIs(49, 0)})), IfGate(SetFlag(49, 1)),
        IfGate(PutInAlcove(225, 3, 92)), IfGate(PutInAlcove(695, 0, 92)), IfGate(PutInAlcove(285, 2, 92)),
        IfGate(SideKind(510, 0, kSideMapSymbolFirst))}},
      LockedAlcoveRow({454, 0, 0}, 14),
      LockedAlcoveRow({456, 0, 0}, 14),
      // The door of 575 moves when the last of the three offerings is made.
      {{{540, 2, 0}, {620, 2, 0}, {700, 2, 0}},
       {},
       {Offering(2, {HandHolds(92)}),
        IfOn(Gate({VisibleIs(540, 2, 0, 0), VisibleIs(620, 2, 0, 0), VisibleIs(700, 2, 0, 0)})),
        IfGate(Door(575, 0))}},
      {{{333, 1, 0}}, {}, {Lever(333, 1, 0), Door(303, 1)}},
      {{{482, 0, 0}}, {}, {Lever(482, 0, 0), Door(583, 2)}},
      {{{626, 1, 0}}, {}, {Lever(626, 1, 0), Door(499, 0)}},
  };
  return t;
}
