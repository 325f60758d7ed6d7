// Cost of the first-person view of a busy place: every view slot and the party's own cell with
// front and side walls, two wall objects each, an alcove with two items, scenery, an item on each
// floor quarter, a monster on every slot of the two rows (half of them hit, with flash and splat)
// and four projectiles. Measured twice: through the real graphics device on the software renderer,
// frame begun and ended and drawn whole (as if all of it had changed), and the game's own work alone against
// a device that draws nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/upper_list.h"
#include "datafiles/screen_images.h"
#include "engine/directions.h"
#include "engine/party_place.h"
#include "engine/projectiles.h"
#include "engine/view.h"
#include "engine/visible_cells.h"
#include "null_graphics.h"
#include "platform/backends/sdl_graphics.h"
#include "platform/backends/sdl_session.h"
#include "platform/backends/sdl_window.h"
#include "platform/platform.h"
#include "platform/system_clock.h"
#include "scratch_folder.h"
#include "world/level_kinds.h"
#include "world/level_model.h"
#include "world/world.h"

namespace {

// One opaque picture of the size the view's tables expect, written into this run's own folder.
std::string PicturePath(const char* name, int width, int height, uint32_t argb) {
  // The folder is made at the first call and kept for the later ones, and its removal comes when
  // static objects are destroyed at the program's end. Both benchmarks write the same names, so a
  // later load overwrites the earlier files.
  static const ScratchFolder folder("velmorath_view_bench");
  const auto file = folder.Path() / (std::string(name) + ".png");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, argb);
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  return file.string();
}

// Image handles as the loading device gave them, so a set goes only with that device. LoadPictures
// fills the fields by position: a field added or moved here needs the same change in its list.
struct Pictures {
  int16_t backdrop, wall, sideWall, door, doorSide, lever, leverSide, items, scenery, monster, splat, overlay,
      hurl;
};

Pictures LoadPictures(GraphicsDevice& gfx) {
  auto load = [&gfx](const char* name, int w, int h, uint32_t argb) {
    return gfx.LoadImage(PicturePath(name, w, h, argb), 0);
  };
  // The sheet sizes follow the frames cut from them: the scenery's 300 pixels hold three frames of
  // 100, the lever's 80 two of 40, its side view's 28 two of 14, and the monster's 640 four of
  // 160, one for each ViewFacing from 0 to 3.
  return Pictures{load("back", 506, 387, 0xFF202028),    load("wall", 510, 558, 0xFF6A625A),
                  load("walls", 140, 596, 0xFF5C5249),   load("door", 800, 330, 0xFF7A4A22),
                  load("doors", 160, 300, 0xFF6A3A12),   load("lever", 80, 90, 0xFFB0A070),
                  load("levers", 28, 90, 0xFFA09060),    load("items", 280, 240, 0xFF607080),
                  load("scenery", 300, 160, 0xFF806040), load("monster", 640, 220, 0xFF4A7040),
                  load("splat", 90, 90, 0xFFA02020),     load("overlay", 60, 400, 0xFF403830),
                  load("hurl", 560, 420, 0xFF806040)};
}

// The front and side views share y and h; only the width differs, with sw for the side.
WallObject Object(int16_t image, int16_t sideImage, int16_t x, int16_t y, int16_t w, int16_t h, int16_t sw) {
  WallObject o;
  o.Image = image;
  o.SideImage = sideImage;
  o.FrontX = x;
  o.FrontY = y;
  o.FrontWidth = w;
  o.FrontHeight = h;
  o.SideX = 40;
  o.SideY = y;
  o.SideWidth = sw;
  o.SideHeight = h;
  o.Visible = -1;
  o.FrameCount = 2;
  o.Frame = 1;
  return o;
}

// Fills the cell in place, so InitMapCells must have run since the world was last reset. Flags use
// -1 for true.
void BusyCell(int16_t cell, const Pictures& p) {
  MapCell& c = g.shell.MapCells[cell];
  c.Exists = -1;
  for (CellSide& side : c.Sides) {
    side.Wall = -1;
    side.Kind = kSideAlcove;
    side.WallImage = p.wall;
    side.WallImageSide = p.sideWall;
    side.WallObjects = {Object(p.door, p.doorSide, 155, 100, 200, 330, 40),
                        Object(p.lever, p.leverSide, 380, 200, 40, 90, 14)};
    // The Last fields hold the index of the last entry, not a count: two objects give 1, and the
    // four floor items below give 3. They must change together with the lists.
    side.WallObjectLast = 1;
    side.AlcoveItems = {{1, 0, -3, 0}, {2, 0, 4, 0}};
    side.AlcoveItemLast = 1;
  }
  c.HasScenery = -1;
  c.SceneryVisible = -1;
  c.SceneryImage = p.scenery;
  c.SceneryX = 305;
  c.SceneryY = 200;
  c.SceneryWidth = 100;
  c.SceneryHeight = 160;
  c.SceneryFrameCount = 3;
  c.SceneryFrame = 1;
  c.FloorItems = {{1, 0, 5, 2}, {2, 1, -4, 0}, {3, 2, 0, -3}, {4, 3, 8, 1}};
  c.FloorItemLast = 3;
}

// The party at cell 410 facing north; every slot shows, as if nothing hid anything.
void BuildBusyPlace(const Pictures& p) {
  // The reset comes first, since it would wipe anything set before it. The picture handles survive
  // because they arrive in p.
  g = World{};
  InitMapCells();
  BuildColourTable();
  g.shell.ItemSpriteImage = p.items;
  g.shell.ProjectileImage = p.hurl;
  g.shell.GuiImages[kGuiSplat] = p.splat;
  g.level.BackdropImage = p.backdrop;
  g.level.SceneryOverlay1Image = p.overlay;
  g.level.SceneryOverlay2Image = p.overlay;
  g.data.Items.resize(10);
  for (int i = 0; i < 10; ++i) {
    // Columns are 140 apart and rows 60, within the 280 by 240 sheet: item 3 is at 140, 180, and
    // item 4 is back at 0, 0.
    g.data.Items[i].ViewSpriteX = static_cast<int16_t>(140 * (i % 2));
    g.data.Items[i].ViewSpriteY = static_cast<int16_t>(60 * (i % 4));
  }
  ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 1);
  g.data.MonsterTypes[0].FrameWidth = 160;
  g.data.MonsterTypes[0].FrameHeight = 220;

  const int16_t party = 410;
  PlacePartyAt(party, kNorth);
  // Cells a row apart differ by 40, so 370 and 330 lie one and two steps north of 410. The far row
  // of five comes first, then the near three, then the cells beside the party; the loops below
  // rely on this order.
  g.engine.ViewCells = {328, 332, 329, 331, 330, 369, 371, 370, 409, 411};
  for (int16_t cell : g.engine.ViewCells) BusyCell(cell, p);
  BusyCell(party, p);
  // The first eight slots are the two rows ahead. The list starts empty in the fresh world, so
  // each monster's position in it equals its slot, which MonsterIndex needs.
  for (int slot = 0; slot < 8; ++slot) {
    MonsterInstance m;
    m.Cell = g.engine.ViewCells[slot];
    m.ViewFacing = static_cast<int16_t>(slot % 4);
    m.PictureHandle = p.monster;
    // Odd slots get 1 and count as hit, even ones 0: four monsters of eight.
    m.HurtFlashTick = slot % 2;
    m.HurtTick = slot % 2;
    m.SplashScale = 0.5f;
    AppendToUpperList(g.level.Monsters, g.level.MonstersUpper, m);
    g.shell.MapCells[m.Cell].MonsterIndex = static_cast<int16_t>(slot);
  }
  for (int i = 0; i < 4; ++i) {
    Projectile pr;
    // Slots 4 to 7: cells 330, 369, 371 and 370.
    pr.Cell = g.engine.ViewCells[4 + i];
    pr.Kind = kShot;
    pr.SpriteRow = 180;
    pr.Crossing = static_cast<int16_t>(i % 2);
    pr.Scale = 0.725f;
    pr.ScreenX = 304;
    pr.ScreenY = 158;
    AppendToUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, pr);
  }
}

// The library may call this several times to settle the iteration count, so each call builds
// everything anew; only the loop is timed.
void ViewThroughSoftwareRenderer(benchmark::State& state) {
  SdlSession session;
  SdlWindow window(session);
  SdlGraphicsDevice graphics(session);
  SystemClock clock;
  if (!window.Create("bench", 0, 0, 800, 600) ||
      !graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, 0, 0)) {
    // Leaves before InstallPlatform, so no pointer to these locals stays behind.
    state.SkipWithError("no display");
    return;
  }
  graphics.DrawEveryFrameWhole(true);
  Platform devices;
  devices.Graphics = &graphics;
  devices.Time = &clock;
  InstallPlatform(devices);
  BuildBusyPlace(LoadPictures(graphics));
  for (auto _ : state) {
    graphics.BeginFrame();
    DrawView();
    graphics.EndFrame();
  }
  // The installed devices are locals of this function, so the platform is emptied before they are
  // destroyed.
  InstallPlatform(Platform{});
}

void ViewGameWorkOnly(benchmark::State& state) {
  NullGraphics graphics;
  SystemClock clock;
  Platform devices;
  devices.Graphics = &graphics;
  devices.Time = &clock;
  InstallPlatform(devices);
  BuildBusyPlace(LoadPictures(graphics));
  // Zeroed after the set-up, so the counter below covers the timed views alone.
  graphics.draws = 0;
  for (auto _ : state) DrawView();
  state.counters["draws per view"] =
      static_cast<double>(graphics.draws) / static_cast<double>(state.iterations());
  InstallPlatform(Platform{});
}

}  // namespace

BENCHMARK(ViewThroughSoftwareRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewGameWorkOnly)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // The last argument 0 keeps a driver already chosen in the environment. This must precede the
  // first SdlSession, which the benchmarks create.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
