// The levels' events for the cell the party has just entered.
#include "story/cell_entry_events.h"

#include "story/levels/level_tables.h"
#include "world/world.h"

void RunCellEntryEvents() {
  const LevelTables* level = CurrentLevelTables();
  if (level == nullptr) return;
  RunFirstMatchingRow(level->entryRows, RowContext{g.engine.PartyCell, 0, 0, false});
}
