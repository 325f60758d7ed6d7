// The second level: its scene and the lever that shows an alcove.
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"

LevelTables Mapa2Tables() {
  LevelTables t;
  t.name = "mapa2";
  t.entryRows = {
      {{739}, {}, {EnterScene("dialog13", 779, 0)}},
  };
  // While the lever is off its own side answers thrown objects; on, it shows the alcove beside it.
  t.clickRows = {
      {{{942, 1, 0}},
       {},
       {WallSound(kThisCell), SideKind(942, 1, kSideMissileTrigger), HideObject(942, 2, 0),
        SideKind(942, 2, kSidePlain), Lever(942, 1, 0), IfOn(SideKind(942, 1, kSideMapSymbolFirst)),
        IfOn(ShowObject(942, 2, 0)), IfOn(SideKind(942, 2, kSideAlcove))}},
  };
  return t;
}
