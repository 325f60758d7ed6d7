// The thirty-fifth level.
#include "story/levels/level_tables.h"

LevelTables Mapa35Tables() {
  LevelTables t;
  t.name = "mapa35";
  t.entryRows = {
      {{857}, {}, {Exit("mapa34", 419, 2)}},
      {{859}, {}, {Exit("mapa34", 419, 3)}},
      {{1057}, {}, {Teleport(738, 3)}},
      {{1137}, {}, {Teleport(738, 0)}},
      {{1217}, {}, {Teleport(738, 2)}},
      // Four switch cells send the party by the state of a lever elsewhere.
      {{1130}, {FrameNot(1131, 1, 0, 0)}, {Teleport(1088, 3)}},
      {{1130}, {}, {Teleport(650, 0)}},
      {{1146}, {FrameNot(1145, 1, 0, 0)}, {Teleport(1108, 2)}},
      {{1146}, {}, {Teleport(666, 0)}},
      {{706}, {FrameNot(666, 0, 0, 0)}, {Teleport(668, 2)}},
      {{706}, {}, {Teleport(1145, 0)}},
      {{690}, {FrameNot(650, 0, 0, 0)}, {Teleport(648, 3)}},
      {{690}, {}, {Teleport(1131, 0)}},
      {{298}, {FlagIs(50, 0)}, {Wake(0)}},
      {{1128}, {}, {Teleport(1131, 1)}},
      {{1148}, {}, {Teleport(1145, 1)}},
      {{688}, {}, {Teleport(650, 0)}},
      {{708}, {}, {Teleport(666, 0)}},
      {{58}, {}, {EnterScene("dialog76", 98, 0)}},
  };
  return t;
}
