// The level in memory that the level state reader's fuzz target checks its input against, shared
// with the seed writer so the seed's wall objects agree with it.
#pragma once

#include <vector>

#include "world/level_model.h"

// Every side holds zero to two wall objects of one or two frames, so the checks against the level
// in memory are reached.
inline const std::vector<MapCell>& StateLevel() {
  static const std::vector<MapCell> cells = [] {
    std::vector<MapCell> level(kMapCellCount);
    for (size_t c = 0; c < level.size(); ++c) {
      for (size_t s = 0; s < 4; ++s) {
        CellSide& side = level[c].Sides[s];
        side.WallObjects.resize((c + s) % 3);
        for (size_t k = 0; k < side.WallObjects.size(); ++k)
          side.WallObjects[k].FrameCount = static_cast<int16_t>(k + 1);
        side.WallObjectLast = static_cast<int16_t>(side.WallObjects.size()) - 1;
      }
    }
    return level;
  }();
  return cells;
}
