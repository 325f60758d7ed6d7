// The level state file: what the game writes reads back field by field over the same level, the
// monsters' times are re-based, and a file the datakit writes is read the same way.
#include <sys/stat.h>

#include <functional>

#include "core/program_end.h"
#include "core/upper_list.h"
#include "datafiles/datafiles_fixture.h"
#include "datafiles/level_file.h"
#include "datafiles/level_state_file.h"
#include "datakit/level_state_writer.h"
#include "datakit/level_writer.h"
#include "levels/level_placing.h"
#include "support/write_faults.h"
#include "world/animation.h"
#include "world/level_kinds.h"
#include "world/working_folders.h"

namespace {

// Saves the changing parts of a level to a state file under data/temp and lays them over the level
// again, checking each side of that trip by itself and together. The level comes from its map file
// first, since the state holds only what play can change; SaveMapState and LoadMapState then work
// on the shared globals in g. The fake clock decides how the ticks come back, and random numbers
// must be queued before a save, one for each character of the file name and of the header, whose
// length is the constant below. Other tests make the write fail, or hand the reader a file built
// by the datakit.
constexpr size_t kHeaderLength = 81;

// The base class gives each test a folder of its own behind app and the fakes; this one adds a
// small level, hall, already read into g, so that a test can change cells at once and save.
class LevelStateTest : public DataFilesTest {
 protected:
  LevelStateTest() {
    // Eight items, numbered 0 to 7, cover the item numbers that the tests put on floors, in
    // alcoves and in loot.
    g.data.Items = ItemsOfClasses({0, 0, 0, 0, 0, 0, 0, 0});
    // Type 1 regenerates and type 2 has a known picture, so a test picks the behaviour it needs
    // through the monster's type. The second argument receives the last index, here 2 for three
    // types.
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 3);
    g.data.MonsterTypes[1].Regenerates = -1;
    g.data.MonsterTypes[2].PictureHandle = 42;
    app.Write("data/maps/hall.qxe", datakit::BuildLevelFile(kHall));
    g.data.CurrentMapName = "hall";
    ReadLevelAfresh("hall");
  }
  // As a level change does: the marker list starts again from its spare element.
  void ReadLevelAfresh(const std::string& name) {
    g.shell.MarkerCells.assign(1, 0);
    ReadLevelFile(name);
  }
  // Has to run before each save that gets as far as writing the names, because the numbers are
  // used up. For _hall.qxm that is 9 + 81 = 90 numbers; a level with a longer name needs its own
  // count.
  void PushKeys() {
    const size_t keys = std::string("_hall.qxm").size() + kHeaderLength;
    for (size_t i = 0; i < keys; ++i) fake.random.Push(0.3f);
  }
  MapCell& Cell(int c) { return g.shell.MapCells[static_cast<size_t>(c)]; }

  // Two wall objects on the north side of cell 100, one on the east side of cell 101; no items or
  // monsters in the file itself, so reading it draws nothing.
  const json kHall = {{"name", "hall"},
                      {"backdrop", "b.plx"},
                      {"layout", {"", "", "", "", "", "", "", "", "", "", "..........", ".........."}},
                      {"cells",
                       {{{"at", {20, 2}}, {"kind", kCellMarker}},
                        {{"cell", 441},
                         {"sides",
                          {{"north", {{"objects", {{{"frame_texts", {"", "", ""}}}, {{"frame_count", 2}}}}}},
                           {"east", {{"objects", {{{"frame_count", 4}}}}}}}}}}}};
};

TEST_F(LevelStateTest, WhatIsWrittenReadsBackOverTheSameLevel) {
  fake.clock.SetTick(5'000'000);
  // The checks after the reload still read through this reference, so it relies on the level being
  // read into the same array of cells.
  MapCell& cell = Cell(441);
  cell.Explored = -1;
  cell.Kind = kCellPressurePlate;
  cell.SceneryVisible = -1;
  cell.SceneryFrame = 2;
  // This is the index of the monster set up below as Monsters[1], which stands in the same cell.
  cell.MonsterIndex = 1;
  cell.FloorItems = {{1, 0, -10, 5}, {2, 3, 10, -5}};
  // The last index and not the count: two items give 1. AlcoveItemLast follows the same rule.
  cell.FloorItemLast = 1;
  cell.Sides[0].Wall = -1;
  cell.Sides[0].Kind = kSideOpenDoor;
  cell.Sides[0].WallObjects[0].Visible = -1;
  cell.Sides[0].WallObjects[0].Frame = 2;
  cell.Sides[0].WallObjects[0].Kind = 31;
  cell.Sides[0].WallObjects[1].Visible = 0;
  cell.Sides[0].WallObjects[1].Frame = 1;
  cell.Sides[1].AlcoveItems = {{7, 0, -8, 0}, {6, 0, 8, 3}};
  cell.Sides[1].AlcoveItemLast = 1;
  Cell(400).Explored = -1;
  // The two entries differ in every field that is checked later, so a swapped order or a shifted
  // field would show. The first has a tick one second before the save.
  g.level.Animations = {{441, 0, 1, 4'999'000, 1, 0, -1}, {440, 0, 0, 123, 0, 1, 0}};
  ResizeUpperList(g.level.Animations, g.level.AnimationsUpper, 2);
  g.level.PendingDoorCloses = {{401, 441, 0, 0, 441, 2, 0}};
  ResizeUpperList(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper, 1);
  ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 2);
  MonsterInstance& rat = g.level.Monsters[1];
  rat.Type = 2;
  rat.Facing = 3;
  rat.Cell = 441;
  rat.Ammo = 4;
  rat.HasStolen = -1;
  rat.RegenTick = 4'000'000;
  // 1500 ms before the save at 5,000,000. The load has to keep this distance and not the tick
  // itself.
  rat.ActionTick = 4'998'500;
  rat.Health = 3.5f;
  rat.MaxHealth = 9.25f;
  rat.Mirrored = -1;
  rat.Active = -1;
  rat.Spellbound = -1;
  rat.Loot = {5, 6};
  ResizeUpperList(rat.Loot, rat.LootUpper, 2);
  // This value and the picture handle after it are set only to show that the load does not bring
  // them back.
  rat.FrightenedTime = 77;
  rat.PictureHandle = 5;
  g.level.Monsters[0] = MonsterInstance{};
  // A second, nearly empty monster comes first in the list, so the full one is read correctly only
  // if the reader consumes exactly the bytes of this one.
  g.level.Monsters[0].Cell = 400;
  ClearUpperList(g.level.Monsters[0].Loot, g.level.Monsters[0].LootUpper);
  PushKeys();
  SaveMapState();
  EXPECT_TRUE(app.Exists("data/temp/_hall.qxm"));

  // The level is read afresh and the state laid over it, 10 seconds later.
  ReadLevelAfresh("hall");
  fake.clock.SetTick(5'010'000);
  LoadMapState();

  EXPECT_EQ(cell.Explored, -1);
  EXPECT_EQ(cell.Kind, kCellPressurePlate);
  EXPECT_EQ(cell.SceneryVisible, -1);
  EXPECT_EQ(cell.SceneryFrame, 2);
  EXPECT_EQ(cell.MonsterIndex, 1);
  ASSERT_EQ(cell.FloorItemLast, 1);
  EXPECT_EQ((std::vector<int16_t>{cell.FloorItems[1].Item, cell.FloorItems[1].Spot,
                                  cell.FloorItems[1].OffsetX, cell.FloorItems[1].OffsetY}),
            (std::vector<int16_t>{2, 3, 10, -5}));
  EXPECT_EQ(cell.Sides[0].Wall, -1);
  EXPECT_EQ(cell.Sides[0].Kind, kSideOpenDoor);
  EXPECT_EQ(cell.Sides[0].WallObjects[0].Visible, -1);
  EXPECT_EQ(cell.Sides[0].WallObjects[0].Frame, 2);
  EXPECT_EQ(cell.Sides[0].WallObjects[0].Kind, 31);
  EXPECT_EQ(cell.Sides[0].WallObjects[1].Visible, 0);
  EXPECT_EQ(cell.Sides[0].WallObjects[1].Frame, 1);
  ASSERT_EQ(cell.Sides[1].AlcoveItemLast, 1);
  EXPECT_EQ((std::vector<int16_t>{cell.Sides[1].AlcoveItems[1].Item, cell.Sides[1].AlcoveItems[1].OffsetX,
                                  cell.Sides[1].AlcoveItems[1].OffsetY}),
            (std::vector<int16_t>{6, 8, 3}));
  EXPECT_EQ(Cell(400).Explored, -1);

  ASSERT_EQ(g.level.AnimationsUpper, 1);
  // The clock has moved on by 10,000 ms, yet the tick is the one saved; animations are not shifted
  // as a monster's last action is.
  EXPECT_EQ(g.level.Animations[0].LastStepTick, 4'999'000) << "kept as an absolute tick";
  EXPECT_EQ(g.level.Animations[0].Tag, -1);
  EXPECT_EQ(g.level.Animations[1].Kind, kAnimateScenery);
  ASSERT_EQ(g.level.PendingDoorClosesUpper, 0);
  EXPECT_EQ(g.level.PendingDoorCloses[0].TwinCell, 441);
  EXPECT_EQ(g.level.PendingDoorCloses[0].TwinSide, 2);
  // The map has 40 cells to a row, so the marker at column 20, row 2 is cell 2 * 40 + 20 = 100.
  // The 0 is the spare element that ends the list.
  EXPECT_EQ(g.shell.MarkerCells, (std::vector<int16_t>{100, 0}));

  ASSERT_EQ(g.level.MonstersUpper, 1);
  const MonsterInstance& back = g.level.Monsters[1];
  EXPECT_EQ(back.Type, 2);
  EXPECT_EQ(back.Facing, 3);
  EXPECT_EQ(back.Cell, 441);
  EXPECT_EQ(back.Ammo, 4);
  EXPECT_EQ(back.HasStolen, -1);
  // Unlike ActionTick, this tick is not moved to the new clock.
  EXPECT_EQ(back.RegenTick, 4'000'000);
  // 5,000,000 - 4,998,500 = 1500 at the save, taken from the clock at the load, gives 5,008,500.
  EXPECT_EQ(back.ActionTick, 5'010'000 - 1500) << "its last action lay 1500 ms before the level was left";
  EXPECT_FLOAT_EQ(back.Health, 3.5f);
  EXPECT_FLOAT_EQ(back.MaxHealth, 9.25f);
  EXPECT_EQ(back.Mirrored, -1);
  EXPECT_EQ(back.Active, -1);
  EXPECT_EQ(back.Spellbound, -1);
  EXPECT_EQ(back.Loot, (std::vector<int16_t>{5, 6}));
  EXPECT_EQ(back.LootUpper, 1);
  EXPECT_EQ(back.PictureHandle, 42) << "the picture comes from the type, whatever the file held";
  EXPECT_EQ(back.FrightenedTime, 0) << "fields the file does not hold start at zero";
}

// A first save succeeds and its bytes are kept. Then one write step after another is made to fail,
// and after each failure the old file must still be there unchanged.
TEST_F(LevelStateTest, AStateThatCannotBeWrittenKeepsTheLastOneAndSaysSo) {
  PushKeys();
  SaveMapState();
  const std::vector<uint8_t> last = app.Read("data/temp/_hall.qxm");
  // Makes the next state differ from the saved one; otherwise equal bytes would not prove that the
  // old file survived.
  Cell(441).Explored = -1;
  FailEachWriteStepInTurn(
      [&] {
        // Queued inside the action because it runs once for each failing step and each save draws
        // its numbers anew.
        PushKeys();
        try {
          // A failed save ends the program, which here arrives as an exception. It is swallowed so
          // that the checks can run on what was left behind.
          SaveMapState();
        } catch (const ProgramEnd&) {
        }
      },
      [&](const std::string& step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(fake.messages.Shown().back().text,
                  "The file _hall.qxm cannot be written: Input/output error.");
        EXPECT_EQ(app.Read("data/temp/_hall.qxm"), last);
        // The exact list also rules out a half-written file left under another name.
        EXPECT_EQ(ListNames(app.Native("data\\temp")), std::vector<std::string>{"_hall.qxm"});
      },
      true);
}

// A folder or a pipe at the state's name (a file manager's doing) stops the write with the cause the
// system gives, not a guess at a full disk; the temp folder's clean-up removes whatever stands at the
// name, so the next run writes the state again. A pipe at the temp folder's own name goes the same
// way.
TEST_F(LevelStateTest, WhatStandsAtTheStatesNameIsToldByItsCauseAndTheCleanUpRemovesIt) {
  const struct {
    const char* name;
    std::function<void()> plant;
    std::string cause;
  } cases[] = {
      {"a folder at the state's name",
       [&] {
         // The folder is not empty, so the clean-up has to remove a whole tree and not just one
         // entry.
         app.MakeFolder("data/temp/_hall.qxm/inner");
         app.Write("data/temp/_hall.qxm/inner/kept.txt", {1});
       },
       "Is a directory"},
      {"a pipe at the temp folder's name",
       [&] {
         app.MakeFolder("data");
         ASSERT_EQ(::mkfifo(app.Native("data/temp").c_str(), 0600), 0);
       },
       "File exists"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without a temp folder; mkfifo in the second case would fail if the name
    // were taken.
    ClearTempFolder();
    c.plant();
    PushKeys();
    EXPECT_THROW(SaveMapState(), ProgramEnd);
    EXPECT_EQ(fake.messages.Shown().back().text, "The file _hall.qxm cannot be written: " + c.cause + ".");
    ClearTempFolder();
    // symlink_status looks at the name itself without following a link, so even a dangling link
    // would count as still there.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(app.Native("data/temp"))));
    // The same save that has just failed now has to succeed, with the temp folder made anew.
    PushKeys();
    SaveMapState();
    EXPECT_EQ(ListNames(app.Native("data\\temp")), std::vector<std::string>{"_hall.qxm"});
  }
}

// Health goes out as 1 of 12 and comes back as 12 because type 1 regenerates. The type 2 monster
// of the first test keeps its 3.5 of 9.25.
TEST_F(LevelStateTest, ARegeneratingMonsterIsFoundHealed) {
  ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
  g.level.Monsters[0].Type = 1;
  g.level.Monsters[0].Health = 1;
  g.level.Monsters[0].MaxHealth = 12;
  ClearUpperList(g.level.Monsters[0].Loot, g.level.Monsters[0].LootUpper);
  PushKeys();
  SaveMapState();
  LoadMapState();
  EXPECT_EQ(g.level.Monsters[0].Health, 12);
}

TEST_F(LevelStateTest, NoMarkersWriteABoundOfZeroAndLeaveTheSpareElement) {
  app.Write("data/maps/plain.qxe", datakit::BuildLevelFile({{"name", "plain"}, {"backdrop", "b.plx"}}));
  g.data.CurrentMapName = "plain";
  ReadLevelAfresh("plain");
  // PushKeys counts for _hall.qxm; this name is one character longer and needs 10 + 81 = 91
  // numbers.
  for (size_t i = 0; i < std::string("_plain.qxm").size() + kHeaderLength; ++i) fake.random.Push(0.3f);
  SaveMapState();
  const std::vector<uint8_t> bytes = app.Read("data/temp/_plain.qxm");
  // Names, 1600 absent cells of two bytes, two empty counts, the bound, the monster count.
  const size_t names = 1 + 3 * std::string("_plain.qxm").size() + 2 + 3 * kHeaderLength;
  // 276 + 3200 + 5 = 3481 bytes. The list of markers holds just its spare element, so its bound is
  // 0 and takes two bytes.
  EXPECT_EQ(bytes.size(), names + 1600 * 2 + 1 + 1 + 2 + 1);
  g.shell.MarkerCells = {0};
  LoadMapState();
  EXPECT_EQ(g.shell.MarkerCells, std::vector<int16_t>{0});
}

TEST_F(LevelStateTest, ALevelVisitedForTheFirstTimeHasNoStateToRead) {
  // A value the map file does not give this cell, so a load that reset the level would be noticed.
  Cell(441).Kind = kCellNoFloor;
  LoadMapState();
  EXPECT_EQ(Cell(441).Kind, kCellNoFloor);
  EXPECT_TRUE(app.Exists("data/temp"));
}

TEST_F(LevelStateTest, AFileOfTheDatakitIsLaidOverTheLevel) {
  // The datakit's file gives the time since the last action, so the clock must be set before the
  // load to make the expected tick known.
  fake.clock.SetTick(2'000'000);
  Cell(5).Kind = kCellDoorMark;  // not present in the file: untouched
  app.Write(
      "data/temp/_hall.qxm",
      datakit::BuildLevelStateFile(
          {{"name", "hall"},
           {"cells",
            {{{"cell", 441},
              {"explored", true},
              {"kind", kCellPit},
              {"monster_number", 1},
              {"floor_items", {{3, 2, 1, -1}}},
              {"sides",
               {{{"wall", true}, {"kind", kSideClosedDoor}, {"objects", {{-1, 2, 9}, {0, 1, 8}}}},
                {{"alcove_items", {{4, -3, 0}}}},
                {{"objects", {{-1, 3, 1}}}},
                json::object()}}}}},
           {"animations", {{441, 2, 0, 77, 2, 0, -1}}},
           {"pending_door_closes", {{401, 441, 0, 1, 0, 0, 0}}},
           {"marker_cells", {441, 100, 0}},
           {"monsters",
            {{{"type", 2}, {"cell", 441}, {"since_last_action", 250}, {"health", 2.5}, {"loot", {1}}}}}}));
  LoadMapState();
  const MapCell& cell = Cell(441);
  EXPECT_EQ(cell.Kind, kCellPit);
  // The file counts monsters from 1, while the cell holds an index from 0.
  EXPECT_EQ(cell.MonsterIndex, 0);
  EXPECT_EQ(cell.FloorItems[0].OffsetY, -1);
  // Objects are written as visible, frame and kind, so {0, 1, 8} gives kind 8 to the second one.
  EXPECT_EQ(cell.Sides[0].WallObjects[1].Kind, 8);
  EXPECT_EQ(cell.Sides[1].AlcoveItems[0].OffsetX, -3);
  EXPECT_EQ(cell.Sides[2].WallObjects[0].Frame, 3);
  EXPECT_EQ(Cell(5).Kind, kCellDoorMark);
  EXPECT_EQ(g.level.Animations[0].Mode, kAnimationOnceBackward);
  EXPECT_EQ(g.level.PendingDoorCloses[0].DoorObject, 1);
  // Reading the level left {100, 0} here; the list from the file replaces it and is not added to
  // it.
  EXPECT_EQ(g.shell.MarkerCells, (std::vector<int16_t>{441, 100, 0}));
  ASSERT_EQ(g.level.MonstersUpper, 0);
  // 2,000,000 - 250 = 1,999,750.
  EXPECT_EQ(g.level.Monsters[0].ActionTick, 2'000'000 - 250);
  EXPECT_EQ(g.level.Monsters[0].PictureHandle, 42);
}

}  // namespace
