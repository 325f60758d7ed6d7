// The third level: the way back up, its scenes, the key slot and the doors to the next levels.
#include "story/levels/level_tables.h"

// Handles a level worked almost wholly by clicking: doors start scenes or lead to other levels,
// and story flags choose which. Only the way back to mapa1 is taken by walking.
LevelTables Mapa3Tables() {
  LevelTables t;
  t.name = "mapa3";
  t.entryRows = {
      {{902}, {}, {Exit("mapa1", 656, 2)}},
  };
  // Rows for one door go from special to general. At 1255, flag 16 at 0 gives dialog06, 1 gives
  // dialog07 and any other value dialog08; the same flag keeps the door of 774 closed while 0. At
  // 1253 the item 88 in hand must be tested first, or a flag 18 still at 0 would only show the
  // text.
  t.clickRows = {
      {{{939, 2, 0}}, {}, {TakeOnce(227, 11)}},
      {{{777, 1, 0}, {1138, 0, 0}, {1253, 3, 0}}, {}, {TakeOnce(228, 11)}},
      {{{1013, 0, 0}}, {}, {TakeOnce(226, 11)}},
      {{{1302, 3, 0}}, {FlagIs(3, 0)}, {DoorSound(), EnterScene("dialog11", 1302, 2)}},
      {{{1302, 3, 0}}, {}, {DoorSound(), EnterScene("dialog12", 1302, 2)}},
      {{{1060, 0, 0}}, {FlagIs(2, 0)}, {DoorSound(), EnterScene("dialog09", 1060, 0)}},
      {{{1060, 0, 0}}, {}, {DoorSound(), EnterScene("dialog10", 1060, 0)}},
      {{{1056, 1, 0}}, {}, {DoorSound(), EnterScene("dialog49", 1056, 1)}},
      {{{700, 2, 0}}, {}, {DoorSound(), EnterScene("dialog14", 700, 2)}},
      {{{1255, 3, 0}}, {FlagIs(16, 0)}, {DoorSound(), EnterScene("dialog06", 1255, 3), Marker(774)}},
      {{{1255, 3, 0}}, {FlagIs(16, 1)}, {DoorSound(), EnterScene("dialog07", 1255, 3)}},
      {{{1255, 3, 0}}, {}, {DoorSound(), EnterScene("dialog08", 1255, 3)}},
      {{{774, 2, 0}}, {FlagIs(16, 0)}, {Text(64, 1000)}},
      {{{774, 2, 0}}, {}, {DoorSound(), Exit("mapa4", 737, 1)}},
      {{{1253, 1, 0}}, {HandHolds(88)}, {KeySlot(18)}},
      {{{1253, 1, 0}}, {FlagIs(18, 0)}, {Text(64, 1000)}},
      {{{1253, 1, 0}}, {}, {DoorSound(), Exit("mapa7", 818, 1)}},
      {{{576, 0, 0}}, {FrameIs(576, 0, 0, 1)}, {Exit("mapa8", 1465, 0)}},
  };
  return t;
}
