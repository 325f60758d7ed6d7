// The sixteenth level.
#include "story/levels/level_tables.h"

LevelTables Mapa16Tables() {
  LevelTables t;
  t.name = "mapa16";
  t.plateCells = {588, 788, 987, 1063, 771, 571};
  // Each plate works the door beside it; they only sound when they rise.
  t.pressRows = {
      {{588}, {}, {Door(588, 3)}},   {{788}, {}, {Door(788, 3)}}, {{987}, {}, {Door(987, 3)}},
      {{1063}, {}, {Door(1063, 3)}}, {{771}, {}, {Door(771, 2)}}, {{571}, {}, {Door(571, 2)}},
  };
  return t;
}
