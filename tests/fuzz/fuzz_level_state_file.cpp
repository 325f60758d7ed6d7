// Fuzz target: the level state reader on any bytes, over a level whose sides hold zero to two wall
// objects of one or two frames, so the checks against the level in memory are reached.
#include "datafiles/level_state_file.h"
#include "fuzz_input.h"

static const std::vector<MapCell>& Level() {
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ParseOrReport(data, size, [](BinaryReader& in) {
    ParseLevelStateFile(in, "mapa1", Level(), {300, 4});
  });
}
