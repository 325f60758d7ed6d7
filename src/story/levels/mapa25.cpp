// The twenty-fifth level.
#include "story/levels/level_tables.h"

LevelTables Mapa25Tables() {
  LevelTables t;
  t.name = "mapa25";
  // 834 and 914 are pressed on entry but never re-checked when the party leaves them.
  t.plateCells = {739, 777, 736};
  t.pressRows = {
      {{834}, {Pressed(914)}, {Door(874, 2)}},
      {{914}, {Pressed(834)}, {Door(874, 2)}},
      {{739}, {VisibleIs(740, 0, 0, -1)}, {WallSide(740, 2, 0), WallSound(740)}},
      {{736}, {Up(777)}, {WallSide(738, 2, 0), WallSound(738)}},
      {{777}, {WallIs(738, 2, 0)}, {WallSide(738, 2, -1), WallSound(738)}},
  };
  t.releaseRows = {
      {{834, 914}, {DoorNotShut(874, 2)}, {Door(874, 2)}},
      {{739}, {VisibleIs(740, 0, 0, -1)}, {WallSide(740, 2, -1), WallSound(740)}},
      {{777}, {Pressed(736), WallIs(738, 2, -1)}, {WallSide(738, 2, 0), WallSound(738)}},
      {{736}, {WallIs(738, 2, 0)}, {WallSide(738, 2, -1), WallSound(738)}},
  };
  return t;
}
