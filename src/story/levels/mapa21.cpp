// The twenty-first level.
#include "story/levels/level_tables.h"

// Ties floor plates to doors and holes: a press row acts when its partner plates are already down,
// and a release row undoes it.
LevelTables Mapa21Tables() {
  LevelTables t;
  t.name = "mapa21";
  t.plateCells = {1177, 1179, 1383, 342, 344, 603, 802, 882, 635};
  t.pressRows = {
      {{1177}, {Pressed(1179), HoleOpen(1179)}, {Door(1178, 0)}},
      {{1179}, {Pressed(1177), HoleOpen(1177)}, {Door(1178, 0)}},
      {{1383}, {}, {Door(1384, 1)}},
      {{342}, {Pressed(344)}, {Door(343, 0)}},
      {{344}, {Pressed(342)}, {Door(343, 0)}},
      // The hole opens when the last of the four plates goes down.
      {{603}, {Pressed(802), Pressed(882), Pressed(635)}, {OpenHole(631)}},
      {{802}, {Pressed(603), Pressed(882), Pressed(635)}, {OpenHole(631)}},
      {{882}, {Pressed(603), Pressed(802), Pressed(635)}, {OpenHole(631)}},
      {{635}, {Pressed(603), Pressed(802), Pressed(882)}, {OpenHole(631)}},
  };
  // Door toggles, so the paired plates test DoorNotShut first; without it, stepping off a lone
  // plate would open the door. Plate 1383 works alone and simply toggles both ways.
  t.releaseRows = {
      {{1177, 1179}, {DoorNotShut(1178, 0)}, {Door(1178, 0)}},
      {{1383}, {}, {Door(1384, 1)}},
      {{342, 344}, {DoorNotShut(343, 0)}, {Door(343, 0)}},
      {{603, 802, 882, 635}, {}, {ShutHole(631)}},
  };
  return t;
}
