// The twenty-fifth level.
#include "story/levels/level_tables.h"

// Joins plates, levers and many exits that lead back into this same level. The wall puzzles at 738
// and 740 keep their state in the walls and in which levers are shown.
LevelTables Mapa25Tables() {
  LevelTables t;
  t.name = "mapa25";
  // 834 and 914 are pressed on entry but never re-checked when the party leaves them.
  t.plateCells = {739, 777, 736};
  // The east wall of 738 is open only with 736 down and 777 up. Pressing 777 shuts it again, and
  // pressing 736 while 777 is down does nothing.
  t.pressRows = {
      {{834}, {Pressed(914)}, {Door(874, 2)}},
      {{914}, {Pressed(834)}, {Door(874, 2)}},
      {{739}, {VisibleIs(740, 0, 0, -1)}, {WallSide(740, 2, 0), WallSound(740)}},
      {{736}, {Up(777)}, {WallSide(738, 2, 0), WallSound(738)}},
      {{777}, {WallIs(738, 2, 0)}, {WallSide(738, 2, -1), WallSound(738)}},
  };
  // Releasing 777 reopens 738 if 736 is still down. Plate 739 works the wall of 740 only while the
  // first lever there is shown; the last lever hides it, so the wall then stays open when the
  // plate is left.
  t.releaseRows = {
      {{834, 914}, {DoorNotShut(874, 2)}, {Door(874, 2)}},
      {{739}, {VisibleIs(740, 0, 0, -1)}, {WallSide(740, 2, -1), WallSound(740)}},
      {{777}, {Pressed(736), WallIs(738, 2, -1)}, {WallSide(738, 2, 0), WallSound(738)}},
      {{736}, {WallIs(738, 2, 0)}, {WallSide(738, 2, -1), WallSound(738)}},
  };
  t.entryRows = {
      {{1142}, {}, {Exit("mapa24", 1396, 3)}}, {{979}, {}, {Exit("mapa25", 898, 3)}},
      {{899}, {}, {Exit("mapa25", 1019, 1)}},  {{655}, {}, {Exit("mapa25", 535, 0)}},
      {{575}, {}, {Exit("mapa25", 695, 1)}},   {{573}, {}, {Exit("mapa25", 693, 1)}},
      {{653}, {}, {Exit("mapa25", 533, 0)}},   {{458}, {}, {Exit("mapa25", 578, 1)}},
      {{538}, {}, {Exit("mapa25", 457, 3)}},   {{460}, {}, {Exit("mapa25", 381, 2)}},
      {{380}, {}, {Exit("mapa25", 500, 1)}},   {{706}, {}, {Exit("mapa25", 826, 1)}},
      {{786}, {}, {Exit("mapa25", 707, 2)}},   {{834, 914, 777, 736, 739}, {}, {PressPlate()}},
      {{437}, {}, {Exit("mapa27", 1368, 0)}},
  };
  t.clickRows = {
      {{{781, 1, 0}}, {}, {LockedContainer(-1, -1, 11)}},
      {{{693, 3, 0}}, {}, {Lever(693, 3, 0), Door(733, 3)}},
      // Three levers that show and hide each other; the last opens the east wall.
      {{{740, 0, 0}}, {}, {Lever(740, 0, 0), FlipShown(740, 1, 0)}},
      {{{740, 1, 0}}, {}, {Lever(740, 1, 0), FlipShown(740, 0, 1)}},
      {{{740, 0, 1}},
       {},
       {Lever(740, 0, 1), HideObject(740, 0, 0), HideObject(740, 1, 0), HideObject(740, 0, 1),
        WallSide(740, 2, 0), WallSound(kThisCell), RefreshView()}},
  };
  return t;
}
