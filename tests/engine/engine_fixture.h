// The starting point of the engine's tests: fresh doubles, the shared state as start-up leaves it
// (cells placed on the grid, the colour table built) and small levels built in code.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

#include "datafiles/screen_images.h"
#include "engine/directions.h"
#include "engine/party_place.h"
#include "engine/visible_cells.h"
#include "support/fake_platform.h"
#include "support/level_builder.h"
#include "world/level_model.h"
#include "world/world.h"

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    g = World{};
    InitMapCells();
    BuildColourTable();
    g.data.StringTable.assign(100, std::string());
    g.data.StringTable[56] = "No damage";
    g.data.StringTable[62] = "Blocked";
    g.data.StringTable[63] = "Missed";
    fake.graphics.Clear();
  }

  static int16_t Cell(int column, int row) { return level_builder::Cell(column, row); }
  static MapCell& At(int16_t cell) { return level_builder::At(cell); }
  static CellSide& SideOf(int16_t cell, int16_t side) { return level_builder::SideOf(cell, side); }
  static void OpenArea(int column0, int row0, int column1, int row1) {
    level_builder::OpenArea(column0, row0, column1, row1);
  }
  static void Wall(int16_t cell, int16_t side) { level_builder::Wall(cell, side); }
  // A side as start-up leaves it: no wall, no pictures, no objects, no alcove items.
  static CellSide EmptySide() {
    CellSide s;
    s.WallObjectLast = -1;
    s.WallImage = -1;
    s.WallImageSide = -1;
    s.AlcoveItemLast = -1;
    return s;
  }

  static void PlaceParty(int16_t cell, int16_t facing) { level_builder::PlaceParty(cell, facing); }

  // A picture loaded on the recording device, so the calls name it.
  int16_t Picture(const std::string& name) { return fake.graphics.LoadImage(name, 0); }

  // The drawing calls since the last Clear, as lines.
  std::vector<std::string> Draws() const {
    std::vector<std::string> lines;
    for (const RecordedCall& c : fake.graphics.Calls()) {
      if (c.op.rfind("Draw", 0) == 0) lines.push_back(c.Line());
    }
    return lines;
  }

  FakePlatform fake;
};
