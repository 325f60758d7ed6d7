// The nineteenth level.
#include "story/levels/level_tables.h"

// Links the level to mapa10 and mapa20, plays four scenes and shows five wall texts. Each scene
// row names the cell beside its trigger, as 776 does 777, so the scene does not end on the trigger
// itself.
LevelTables Mapa19Tables() {
  LevelTables t;
  t.name = "mapa19";
  t.entryRows = {
      {{1098}, {}, {Exit("mapa10", 189, 1)}},        {{776}, {}, {EnterScene("dialog39", 777, 3)}},
      {{780}, {}, {EnterScene("dialog40", 779, 2)}}, {{529}, {}, {EnterScene("dialog35", 530, 3)}},
      {{547}, {}, {EnterScene("dialog38", 546, 2)}}, {{258}, {}, {Exit("mapa20", 538, 1)}},
  };
  t.clickRows = {
      {{{338, 2, 1}}, {}, {Text(136, 2000)}}, {{{618, 1, 1}}, {}, {Text(137, 2000)}},
      {{{698, 0, 1}}, {}, {Text(138, 2000)}}, {{{659, 3, 1}}, {}, {Text(139, 2000)}},
      {{{657, 2, 1}}, {}, {Text(140, 2000)}},
  };
  return t;
}
