// Fixture levels for the view's tests: an open floor, the party at cell 410 facing north, named
// pictures, and a small item table.
#pragma once

#include <string>
#include <vector>

#include "engine/view.h"
#include "engine_fixture.h"

class ViewTest : public EngineTest {
 protected:
  static constexpr int16_t kParty = 410;  // column 10, row 10

  ViewTest() {
    OpenArea(0, 0, 39, 39);
    PlaceParty(kParty, kNorth);
    g.level.BackdropImage = Picture("back.plx");
    g.shell.ItemSpriteImage = Picture("items.plx");
    g.shell.ProjectileImage = Picture("hurl.plx");
    g.shell.GuiImages[kGuiSplat] = Picture("splat.plx");
    wall = Picture("wall.plx");
    sideWall = Picture("walls.plx");
    g.data.Items.resize(200);
    g.data.Items[7].ViewSpriteX = 140;
    g.data.Items[7].ViewSpriteY = 60;
    g.data.Items[8].ViewSpriteX = 280;
    g.data.Items[8].ViewSpriteY = 0;
    fake.graphics.Clear();
  }

  void StandingWall(int16_t cell, int16_t side) {
    CellSide& s = SideOf(cell, side);
    s.Wall = -1;
    s.WallImage = wall;
    s.WallImageSide = sideWall;
  }

  // The view's calls but the backdrop's.
  std::vector<std::string> ViewDraws() {
    g.level.BackdropImage = -1;
    DrawView();
    return Draws();
  }

  int16_t wall = -1;
  int16_t sideWall = -1;
};

// Colours of the light levels as the recording device makes them.
inline const char* const kShade[9] = {"#FFFFFFFF", "#FFA0A0A0", "#FFB4B4B4", "#FF787878", "#FFC8C8C8",
                                      "#FF646464", "#FF5A5A5A", "#FF4B4B4B", "#FF323232"};
