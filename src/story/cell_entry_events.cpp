// The levels' events for the cell the party has just entered.
#include "story/cell_entry_events.h"

#include "shell/world.h"
#include "story/levels/level_tables.h"

void RunCellEntryEvents() {
  const LevelTables* level = CurrentLevelTables();
  if (level == nullptr) return;
  RunFirstMatchingRow(level->entryRows, RowContext{g.engine.PartyCell, 0, 0, false});
}
