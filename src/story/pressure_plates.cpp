// Pressure plates: pressed by the party or by items on their floor, released when both are gone.
#include "story/pressure_plates.h"

#include <algorithm>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "story/levels/level_tables.h"
#include "world/world.h"

// A plate's state is the SceneryFrame of its cell, 1 for pressed and 0 for released. When the
// party leaves a listed plate, its label gives the item count, the items on the floor decide the
// state, and SetPlateState applies it. Only a change sounds and runs the level's rows.
int16_t PlateThreshold(const std::string& Label) {
  int16_t number = 0;
  return TryRoundHalfEven<int16_t>(LeadingNumber(Label), number) ? number : int16_t{0};
}

void CheckPlateOnLeave(int16_t Cell) {
  const LevelTables* level = CurrentLevelTables();
  if (level == nullptr || !OnGrid(Cell)) return;
  const std::vector<int16_t>& plates = level->plateCells;
  if (std::find(plates.begin(), plates.end(), Cell) == plates.end()) return;
  const std::string& label = g.shell.MapCells[Cell].Label;
  if (!label.empty()) UpdatePlateFromItems(Cell, PlateThreshold(label));
}

void story::UpdatePlateFromItems(int16_t Cell, int16_t Threshold) {
  if (!OnGrid(Cell)) return;
  // The index of the last item is compared, so a threshold of 3 is met from FloorItemLast 2
  // upward.
  SetPlateState(Cell, g.shell.MapCells[Cell].FloorItemLast >= Threshold - 1 ? 0 : 1);
}

void SetPlateState(int16_t Cell, int16_t Released) {
  if (!OnGrid(Cell)) return;
  int16_t& frame = g.shell.MapCells[Cell].SceneryFrame;
  const int16_t wanted = Released == 0 ? 1 : 0;
  if (frame == wanted) return;
  frame = wanted;
  PlaySoundAtCell(Cell, "plat1", -1, -1, 0, 0);
  const LevelTables* level = CurrentLevelTables();
  if (level == nullptr) return;
  RunFirstMatchingRow(Released == 0 ? level->pressRows : level->releaseRows, RowContext{Cell, 0, 0, false});
}
