// Wall hot-spots: where the objects of the wall ahead lie on the screen.
#include "engine/wall_hotspots.h"

#include <algorithm>

#include "world/world.h"

namespace {
// Where the own cell's front wall picture is drawn; the rectangles follow neither the turn slide
// nor the screen shake.
constexpr int kNearWallX = 100;
constexpr int kNearWallY = -99;
}  // namespace

void BuildWallHotspots() {
  EngineState& e = g.engine;
  e.WallHotspots.assign(1, RECT{});
  const CellSide& side = g.shell.MapCells[e.PartyCell].Sides[e.PartyFacing];
  // Never past what the side holds: the records start out zeroed, before the loaders run.
  const int last = std::min<int>(side.WallObjectLast, static_cast<int>(side.WallObjects.size()) - 1);
  if (last < 0) return;
  e.WallHotspots.assign(last + 1, RECT{});
  for (int i = 0; i <= last; ++i) {
    const WallObject& o = side.WallObjects[i];
    e.WallHotspots[i] = RECT{o.FrontX + kNearWallX, o.FrontY + kNearWallY,
                             o.FrontX + o.FrontWidth + kNearWallX, o.FrontY + o.FrontHeight + kNearWallY};
  }
}
