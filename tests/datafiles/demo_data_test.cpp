// The demo data's sources: the databases, the string table, the first level and the script
// archive that the datakit builds from demo/ read back through the game's own loaders.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/whole_file_writer.h"
#include "datafiles/databases.h"
#include "datafiles/screen_images.h"
#include "datafiles/script_archive.h"
#include "datafiles/string_table.h"
#include "datafiles_fixture.h"
#include "datakit/demo_builder.h"
#include "datakit/font_writer.h"
#include "datakit/item_database_writer.h"
#include "datakit/level_writer.h"
#include "datakit/monster_database_writer.h"
#include "datakit/script_archive_writer.h"
#include "datakit/spell_database_writer.h"
#include "datakit/string_table_writer.h"
#include "engine/directions.h"
#include "levels/level_change.h"
#include "rules/hand_and_backpack.h"
#include "screens/notice_line.h"
#include "story/levels/level_tables.h"
#include "story/locks.h"
#include "story/wall_object_clicks.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/view_area.h"

namespace {

json DemoSource(const std::string& name) {
  std::ifstream in(std::string(VELMORATH_SOURCE_DIR) + "/demo/" + name);
  EXPECT_TRUE(in) << name;
  return json::parse(in);
}

class DemoDataTest : public DataFilesTest {
 protected:
  DemoDataTest() {
    app.Write("data/xdat/items.dat", datakit::BuildItemDatabase(DemoSource("items.json")));
    app.Write("data/xdat/monsters.dat", datakit::BuildMonsterDatabase(DemoSource("monsters.json")));
    app.Write("data/xdat/spells.dat", datakit::BuildSpellDatabase(DemoSource("spells.json")));
    LoadItemDatabase();
    LoadMonsterDatabase();
    LoadSpellDatabase();
  }
  void DecodeTo(const std::vector<uint8_t>& plain) {
    fake.decoder.SetDecode([plain](const std::string&, const std::string& plainPath) {
      return WriteWholeFile(GamePath(plainPath), plain);
    });
  }
  const MapCell& Cell(int c) const { return g.shell.MapCells[static_cast<size_t>(c)]; }
};

TEST_F(DemoDataTest, TheDatabasesHoldEveryItemTheStoryHandsOutAndThe24Spells) {
  EXPECT_GE(g.data.Items.size(), 292u) << "items 290 and 291 are handed out by wall objects";
  EXPECT_EQ(g.data.Items[1].Class, kClassKey) << "item 1 is the lock pick";
  EXPECT_EQ(g.data.Items[kItemNatureRing].Class, 10) << "item 136 is worn as a ring";
  for (int i = 26; i <= 37; ++i) EXPECT_EQ(g.data.Items[static_cast<size_t>(i)].Class, kClassVariant) << i;
  EXPECT_EQ(g.data.MonsterTypesUpper, 5)
      << "the first level's rat and goblin, and the vault's skeleton, wisp, sentinel and brute";
  EXPECT_EQ(g.data.Spells[18].TargetsFront, -1) << "magic missile flies ahead";
  EXPECT_EQ(g.data.Spells[0].TargetsFront, 0) << "healing touch is cast on a member";
}

TEST_F(DemoDataTest, TheStringTableHasAWordingForEveryTextTheGameShows) {
  const std::vector<std::string> table = ParseStringTable([] {
    const std::vector<uint8_t> plain = datakit::BuildStringTablePlain(DemoSource("strings.json"));
    return std::string(plain.begin(), plain.end());
  }());
  std::vector<int> used = {0, 2, 3, 4, 5, 16, 24, 25, 26, 162, 163, 165, 166, 167, 168};
  for (int n = 6; n <= 15; ++n) used.push_back(n);
  for (int n = 20; n <= 23; ++n) used.push_back(n);
  for (int n = 27; n <= 160; ++n) used.push_back(n);
  for (const int n : used) {
    ASSERT_LT(static_cast<size_t>(n), table.size());
    EXPECT_FALSE(table[static_cast<size_t>(n)].empty()) << "text " << n;
  }
}

TEST_F(DemoDataTest, TheFirstLevelHasWhatANewGameAndItsStoryNeed) {
  app.Write("data/maps/mapa1.qxe", datakit::BuildLevelFile(DemoSource("levels/mapa1.json")));
  for (int i = 0; i < 64; ++i) fake.random.Push(0.37f);
  LoadMap("mapa1", -1);
  // A new game starts on cell 1058; the story of this level reacts on these cells and objects.
  for (const int c : {1058, 1018, 1098, 864, 824, 655, 656, 815, 820}) EXPECT_EQ(Cell(c).Exists, -1) << c;
  EXPECT_EQ(Cell(815).Sides[3].WallObjectLast, 0);
  EXPECT_EQ(Cell(820).Sides[3].WallObjectLast, 0);
  // The door between the first two rooms, closed, with its second face.
  EXPECT_EQ(Cell(1018).Sides[0].Kind, kSideClosedDoor);
  EXPECT_EQ(Cell(938).Sides[1].Kind, kSideClosedDoor);
  EXPECT_GE(Cell(1018).Sides[0].WallObjects.at(1).SideX, 0);
  EXPECT_EQ(Cell(1018).Sides[0].WallObjects.at(0).Kind, 28);
  // The rat's cell between the two doors: the second door shut on both faces, and a side that keeps a
  // monster in the first door's doorway from stepping into the stairs' room.
  EXPECT_EQ(Cell(938).Sides[0].Kind, kSideClosedDoor);
  EXPECT_EQ(Cell(858).Sides[1].Kind, kSideClosedDoor);
  EXPECT_EQ(Cell(978).Sides[1].Kind, kSideForwardOnly);
  EXPECT_EQ(Cell(937).Exists, 0);
  EXPECT_EQ(Cell(939).Exists, 0);
  int alcoves = 0, pits = 0, floorItems = 0;
  for (const MapCell& cell : g.shell.MapCells) {
    pits += cell.Kind == kCellPit;
    floorItems += cell.FloorItemLast + 1;
    for (const CellSide& side : cell.Sides) alcoves += side.Kind == kSideAlcove && side.AlcoveItemLast >= 0;
  }
  EXPECT_GE(alcoves, 1);
  EXPECT_GE(pits, 1);
  EXPECT_GE(floorItems, 3);
  ASSERT_EQ(g.level.MonstersUpper, 1);
  EXPECT_EQ(g.level.Monsters[0].Active, 0) << "the first monster waits for the story to wake it";
  EXPECT_EQ(g.level.Monsters[0].Cell, 938);
  EXPECT_EQ(g.level.Monsters[1].Type, 1);
  EXPECT_EQ(g.data.SpawnPointsUpper, 0);

  // Every picture the level loads is made by the demo's picture manifests.
  std::set<std::string> made;
  for (const char* manifest : {"pictures.json", "level_pictures.json", "view_pictures.json"}) {
    for (const json& picture : DemoSource(manifest))
      made.insert(FileNameOf(picture.at("path").get<std::string>()));
  }
  for (const RecordedCall& load : fake.graphics.Calls("LoadImage"))
    EXPECT_TRUE(made.count(load.file)) << load.file;
}

TEST_F(DemoDataTest, TheArchiveHoldsTheIntroTheNewGameAndTheCharacters) {
  app.MakeFolder("data/fablemill");
  DecodeTo(datakit::BuildScriptArchivePlain(DemoSource("scripts.json")));
  UnpackScripts();
  for (const char* name : {"introdata.dlg", "start1.dlg", "dialog01.dlg", "dialog03.dlg", "dialog04.dlg",
                           "dialog05.dlg", "character1.chr", "character2.chr"}) {
    EXPECT_TRUE(app.Exists(std::string("data/fablemill/") + name)) << name;
  }
  EXPECT_NE(app.ReadText("data/fablemill/start1.dlg").find("dshownewchar 0"), std::string::npos);
}

// Calls f(row, step) for every step of every table of a level.
template <typename F>
void ForEachStep(const LevelTables& tables, F f) {
  for (const StoryRows* rows :
       {&tables.entryRows, &tables.clickRows, &tables.pressRows, &tables.releaseRows}) {
    for (const StoryRow& row : *rows) {
      for (const Step& step : row.then) f(row, step);
    }
  }
}

// What a demo level offers a way out from: the cells that exist and the wall objects of each side.
struct DemoLevel {
  std::array<bool, 1600> exists{};
  std::array<std::array<int16_t, 4>, 1600> lastObject{};
  std::array<bool, 1600> scenery{};
  std::array<std::array<bool, 4>, 1600> open{};  // no wall on the side
  std::array<int16_t, 1600> kind{};
  std::array<std::string, 1600> label;
  std::array<std::array<int16_t, 4>, 1600> sideKind{};
  std::array<int, 3> colour{};  // the level's colour, red, green and blue
};

// A row can fire only where its cell (and, for a click, its wall object) is in the level.
bool Reachable(const DemoLevel& level, const Key& key) {
  if (!level.exists[static_cast<size_t>(key.cell)]) return false;
  return key.side < 0 ||
         key.object <= level.lastObject[static_cast<size_t>(key.cell)][static_cast<size_t>(key.side)];
}

class DemoLevelsTest : public DemoDataTest {
 protected:
  // Every level of the demo, each read through the game's loader.
  std::map<std::string, DemoLevel> LoadDemoLevels() {
    std::map<std::string, DemoLevel> levels;
    for (const json& entry : DemoSource("levels.json")) {
      const json source = DemoSource(entry.at("source").get<std::string>());
      const std::string name = source.at("name").get<std::string>();
      app.Write("data/maps/" + name + ".qxe", datakit::BuildLevelFile(source));
      for (int i = 0; i < 64; ++i) fake.random.Push(0.37f);
      LoadMap(name, -1);
      DemoLevel& level = levels[name];
      level.colour = {g.data.MapColourRed, g.data.MapColourGreen, g.data.MapColourBlue};
      for (size_t c = 0; c < 1600; ++c) {
        level.exists[c] = Cell(static_cast<int>(c)).Exists == -1;
        level.scenery[c] = Cell(static_cast<int>(c)).HasScenery == -1;
        level.kind[c] = Cell(static_cast<int>(c)).Kind;
        level.label[c] = Cell(static_cast<int>(c)).Label;
        for (size_t s = 0; s < 4; ++s) {
          level.lastObject[c][s] = Cell(static_cast<int>(c)).Sides[s].WallObjectLast;
          level.open[c][s] = Cell(static_cast<int>(c)).Sides[s].Wall == 0;
          level.sideKind[c][s] = Cell(static_cast<int>(c)).Sides[s].Kind;
        }
      }
    }
    // Draws the levels did not take are dropped: later draws are the test's own.
    while (fake.random.Remaining() > 0) fake.random.Rnd();
    return levels;
  }
};

TEST_F(DemoLevelsTest, EveryWayOutOfADemoLevelLeadsToACellOfADemoLevel) {
  const std::map<std::string, DemoLevel> levels = LoadDemoLevels();
  ASSERT_TRUE(levels.count("mapa21") && levels.count("mapa26"));
  int exits = 0;
  for (const auto& entry : levels) {
    const std::string& name = entry.first;
    const DemoLevel& level = entry.second;
    const LevelTables* tables = FindLevelTables(name);
    if (tables == nullptr) continue;
    ForEachStep(*tables, [&](const StoryRow& row, const Step& step) {
      if (step.op != Do::Exit && step.op != Do::ExitTeleporting && step.op != Do::Fall) return;
      for (const Key& key : row.keys) {
        if (!Reachable(level, key)) continue;
        ++exits;
        const auto target = levels.find(step.text);
        ASSERT_NE(target, levels.end()) << name << " cell " << key.cell << " leads to " << step.text;
        EXPECT_TRUE(target->second.exists[static_cast<size_t>(step.args.cell)])
            << name << " cell " << key.cell << " leads to " << step.text << " cell " << step.args.cell;
      }
    });
  }
  EXPECT_GE(exits, 4) << "the twenty-first level's hole and the star chamber's portal at least";
}

// The demo's words on the notice line, measured in the demo's own font: the frame's notice box holds
// three lines, and a timed notice stays long enough to read at 300 words a minute.
class DemoNoticesTest : public DemoLevelsTest {
 protected:
  static constexpr int16_t kNoticeBoxLines = 3;
  static constexpr int kMillisecondsPerWord = 200;

  DemoNoticesTest() {
    app.Write("data/font/fontm.bin", datakit::EncodeFontMetrics(datakit::DrawFontSheet().glyphs));
    LoadFontMetrics();
    const std::vector<uint8_t> plain = datakit::BuildStringTablePlain(DemoSource("strings.json"));
    g.data.StringTable = ParseStringTable(std::string(plain.begin(), plain.end()));
  }
  static int Words(const std::string& text) {
    std::istringstream in(text);
    int words = 0;
    for (std::string word; in >> word;) ++words;
    return words;
  }
  static void ExpectFits(const std::string& text, const std::string& where) {
    EXPECT_LE(NoticeLineCount(text), kNoticeBoxLines) << where << ": " << text;
  }
  void ExpectReadable(int16_t text, int16_t ms, const std::string& where) {
    const std::string& words = g.data.StringTable.at(static_cast<size_t>(text));
    EXPECT_LE(Words(words) * kMillisecondsPerWord, ms) << where << ", text " << text << ": " << words;
  }
};

TEST_F(DemoNoticesTest, EveryTextTheDemoShowsFitsTheNoticeBox) {
  for (size_t n = 0; n < g.data.StringTable.size(); ++n)
    ExpectFits(g.data.StringTable[n], "text " + std::to_string(n));
  for (const ItemType& type : g.data.Items) ExpectFits(type.Name + " ", "item name");
  for (const json& entry : DemoSource("levels.json")) {
    const json level = DemoSource(entry.at("source").get<std::string>());
    for (const json& cell : level.at("cells")) {
      if (cell.value("kind", 0) == kCellMarker)
        ExpectFits(cell.at("label").get<std::string>() + " ", "marker");
    }
  }
}

TEST_F(DemoNoticesTest, TheStoryOfTheDemoLevelsShowsNoTextTooLongForItsTime) {
  int timed = 0;
  for (const json& entry : DemoSource("levels.json")) {
    const json source = DemoSource(entry.at("source").get<std::string>());
    const std::string name = source.at("name").get<std::string>();
    // A wall object's kind answers a click with its text, whatever the level's rows say.
    for (const json& cell : source.at("cells")) {
      const json sides = cell.value("sides", json::object());
      for (const auto& side : sides.items()) {
        for (const json& object : side.value().value("objects", json::array())) {
          if (const int16_t text = KindText(object.value("kind", int16_t{0})); text != 0) {
            ++timed;
            ExpectReadable(text, kKindTextMilliseconds, name + " " + cell.at("at").dump() + " " + side.key());
          }
        }
      }
    }
  }
  for (const auto& demoLevel : LoadDemoLevels()) {
    const auto& level = demoLevel.second;
    const LevelTables* tables = FindLevelTables(demoLevel.first);
    if (tables == nullptr) continue;
    ForEachStep(*tables, [&](const StoryRow& row, const Step& step) {
      for (const Key& key : row.keys) {
        if (!Reachable(level, key)) continue;
        const std::string where = demoLevel.first + " cell " + std::to_string(key.cell);
        if (const int16_t ms = NoticeMilliseconds(step); ms > 0) {
          ++timed;
          ExpectReadable(step.args.text, ms, where);
        }
        // What an object turned into answers from then on.
        if (step.op == Do::TakeOnce && KindText(step.args.kind) != 0) {
          ++timed;
          ExpectReadable(KindText(step.args.kind), kKindTextMilliseconds, where);
        }
      }
    });
  }
  EXPECT_GE(timed, 8) << "the kings' carvings and plaque, the loose stone, the signs";
}

TEST_F(DemoNoticesTest, ALocksAnswersCanBeReadInTheTimeTheLockShowsThem) {
  for (int16_t text = kFirstLockText; text <= kLastLockText; ++text)
    ExpectReadable(text, kLockNoticeMilliseconds, "a lock's answer");
}

// The string table reads everything from a ";" on as a comment, and the dialogue runner cleans a
// script's lines the same way: a demo text with one would lose its end.
TEST_F(DemoNoticesTest, NoDemoTextHoldsWhatTheReadersTakeForAComment) {
  const json strings = DemoSource("strings.json");
  for (const auto& text : strings.at("texts").items())
    EXPECT_EQ(text.value().get<std::string>().find(';'), std::string::npos) << "text " << text.key();
  const json scripts = DemoSource("scripts.json");
  for (const json& file : scripts.at("files")) {
    for (const json& line : file.at("lines")) {
      const std::string text = line.get<std::string>();
      const size_t start = text.find_first_not_of(" \t");
      if (start == std::string::npos || text[start] == ';') continue;
      EXPECT_EQ(text.find(';'), std::string::npos) << file.at("name") << ": " << text;
    }
  }
}

// The cells whose entry takes the party away: the stairs and the other ways out of the level.
std::set<int16_t> WayCells(const std::string& name, const DemoLevel& level) {
  std::set<int16_t> cells;
  const LevelTables* tables = FindLevelTables(name);
  if (tables == nullptr) return cells;
  for (const StoryRow& row : tables->entryRows) {
    for (const Step& step : row.then) {
      const bool away = step.op == Do::Exit || step.op == Do::ExitTeleporting || step.op == Do::Fall ||
                        step.op == Do::EnterScene || step.op == Do::Teleport;
      if (!away) continue;
      for (const Key& key : row.keys) {
        if (Reachable(level, key)) cells.insert(key.cell);
      }
    }
  }
  return cells;
}

// A stair is an exit by foot: the party sees it on its cell before it steps on. Wherever a way
// arrives, the party can step on to a cell that is not a way out again.
TEST_F(DemoLevelsTest, EveryStairIsDrawnAndNoWayEndsInAPocket) {
  const std::map<std::string, DemoLevel> levels = LoadDemoLevels();
  constexpr int kOffsets[4] = {-40, 40, 1, -1};
  int stairs = 0;
  for (const auto& entry : levels) {
    const LevelTables* tables = FindLevelTables(entry.first);
    if (tables == nullptr) continue;
    for (const StoryRow& row : tables->entryRows) {
      for (const Step& step : row.then) {
        if (step.op != Do::Exit && step.op != Do::ExitTeleporting && step.op != Do::Fall) continue;
        for (const Key& key : row.keys) {
          if (!Reachable(entry.second, key)) continue;
          if (step.op == Do::Exit) {
            ++stairs;
            EXPECT_TRUE(entry.second.scenery[static_cast<size_t>(key.cell)])
                << entry.first << " cell " << key.cell << " is a stair that is not drawn";
          }
          const DemoLevel& target = levels.at(step.text);
          const std::set<int16_t> ways = WayCells(step.text, target);
          const auto cell = static_cast<size_t>(step.args.cell);
          bool onward = false;
          for (size_t side = 0; side < 4; ++side) {
            const int next = step.args.cell + kOffsets[side];
            onward = onward ||
                     (target.open[cell][side] && next >= 0 && next < 1600 &&
                      target.exists[static_cast<size_t>(next)] && !ways.count(static_cast<int16_t>(next)));
          }
          EXPECT_TRUE(onward) << entry.first << " cell " << key.cell << " leads into a pocket, " << step.text
                              << " cell " << step.args.cell;
        }
      }
    }
  }
  EXPECT_GE(stairs, 4) << "the stairs of the stairs down, the waterworks and the flooded halls";
}

// The automap draws a door only as the bar across its doorway cell, between that cell's two walls, and
// a stair only as a marker whose label the pointer shows. A stair is a way out by foot or a cell drawn
// with steps (the first level's stairs lead to scenes).
TEST_F(DemoLevelsTest, EveryDoorwayAndEveryStairHasItsMarkOnTheAutomap) {
  const std::map<std::string, DemoLevel> levels = LoadDemoLevels();
  int doors = 0, stairs = 0;
  for (const json& entry : DemoSource("levels.json")) {
    const json source = DemoSource(entry.at("source").get<std::string>());
    const std::string name = source.at("name").get<std::string>();
    const DemoLevel& level = levels.at(name);
    for (int16_t c = 0; c < 1600; ++c) {
      for (int16_t side = 0; side < 4; ++side) {
        const int16_t kind = level.sideKind[static_cast<size_t>(c)][static_cast<size_t>(side)];
        if (kind != kSideClosedDoor && kind != kSideOpenDoor) continue;
        ++doors;
        const auto doorway = static_cast<size_t>(NeighbourCell(c, side));
        EXPECT_EQ(level.kind[doorway], kCellDoorMark) << name << " cell " << c << " side " << side;
        const auto& open = level.open[doorway];
        EXPECT_TRUE((!open[0] && !open[1]) || (!open[2] && !open[3]))
            << name << " doorway " << doorway << " has no two walls for its bar";
      }
    }
    std::set<int16_t> stairCells;
    if (const LevelTables* tables = FindLevelTables(name)) {
      for (const StoryRow& row : tables->entryRows) {
        for (const Step& step : row.then) {
          if (step.op != Do::Exit) continue;
          for (const Key& key : row.keys) {
            if (Reachable(level, key)) stairCells.insert(key.cell);
          }
        }
      }
    }
    for (const json& cell : source.at("cells")) {
      const std::string picture = cell.value("scenery", json::object()).value("picture", "");
      if (picture.rfind("stairs", 0) == 0) stairCells.insert(static_cast<int16_t>(datakit::CellOf(cell)));
    }
    for (const int16_t c : stairCells) {
      ++stairs;
      EXPECT_EQ(level.kind[static_cast<size_t>(c)], kCellMarker) << name << " stair " << c;
      EXPECT_FALSE(level.label[static_cast<size_t>(c)].empty()) << name << " stair " << c;
    }
  }
  EXPECT_GE(doors, 16) << "the first level's two doors, the waterworks' five, one of the flooded halls and "
                          "two of the kings' halls, each with two faces";
  EXPECT_GE(stairs, 6) << "two on the first level, one on the stairs down, two in the waterworks, one in "
                          "the flooded halls";
}

// A colour's relative luminance, its channels 0 to 255 as sRGB.
double Luminance(const std::array<int, 3>& rgb) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

// How far apart two colours lie in lightness: 1 for the same, 21 for black and white.
double Contrast(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

datakit::Picture DemoPicture(const std::string& path) {
  const json pictures = DemoSource("pictures.json");
  for (const json& entry : pictures) {
    if (entry.at("path") == path) return datakit::DrawPictureEntry(entry, pictures);
  }
  ADD_FAILURE() << path << " is not in pictures.json";
  return datakit::Picture(1, 1, 0);
}

// The map screen writes the level's title in the level's colour at (140, 63), after the plan and
// the map's frame picture (drawn at the view's corner). The explored cells are tinted with that
// same colour, so where they came under the title it could not be read. The frame picture holds
// a strip of its own across the top of the plan's window, which hides the cells there: the whole
// line of the title lies on it, and the title stands out from it on every level.
TEST_F(DemoLevelsTest, EveryLevelsTitleStandsOnTheMapFramesStripAboveTheCells) {
  const std::map<std::string, DemoLevel> levels = LoadDemoLevels();
  const datakit::Picture frame = DemoPicture("data/obr/gui/gui-map.plx");
  constexpr uint32_t kKey = 0xFFFF00FF;  // the picture's see-through colour
  // The title's line in the picture: from the title's left edge to the window's right edge (x 478
  // of the picture), as tall as the font's glyphs.
  const int left = 140 - kViewArea.X, top = 63 - kViewArea.Y;
  const int right = 478, bottom = top + 15;
  std::set<uint32_t> strip;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      ASSERT_NE(frame.At(x, y) | 0xFF000000u, kKey) << "the plan shows through at " << x << ", " << y;
      strip.insert(frame.At(x, y));
    }
  }
  for (const auto& [name, level] : levels) {
    for (const uint32_t argb : strip) {
      const std::array<int, 3> back = {static_cast<int>((argb >> 16) & 0xFF),
                                       static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
      EXPECT_GE(Contrast(level.colour, back), 3.0) << name << "'s title on the strip";
    }
  }
}

TEST_F(DemoDataTest, TheDemoHasEverySoundTheLevelsStoryPlays) {
  std::set<std::string> made;
  for (const json& sound : DemoSource("sounds.json"))
    made.insert(FileNameOf(sound.at("path").get<std::string>()));
  for (int n = 1; n <= 36; ++n) {
    const LevelTables* tables = FindLevelTables("mapa" + std::to_string(n));
    if (tables == nullptr) continue;
    ForEachStep(*tables, [&](const StoryRow&, const Step& step) {
      if (step.op != Do::Sound) return;
      EXPECT_TRUE(made.count(step.text + ".wav")) << tables->name << ": " << step.text;
    });
  }
}

// What the demo lays down, hands out, sells or gives its parties, as the items a player can meet:
// a group or a variant stands for each item it can turn into.
class DemoItemsTest : public DemoLevelsTest {
 protected:
  std::set<int16_t> met;

  void Meet(int16_t item) {
    if (item < 0) return;
    const int16_t itemClass = g.data.Items.at(static_cast<size_t>(item)).Class;
    if (itemClass == kClassRandomGroup) {
      for (int pick = 0; pick < 10; ++pick) {
        fake.random.Push((static_cast<float>(pick) + 0.5f) / 10);
        Meet(PickFromItemGroup(item));
      }
    } else if (itemClass == kClassVariant) {
      for (int pick = 0; pick < 4; ++pick) {
        fake.random.Push((static_cast<float>(pick) + 0.5f) / 4);
        Meet(PickItemVariant(item));
      }
    } else {
      met.insert(item);
    }
  }
  void MeetAll(const json& items) {
    for (const json& item : items) Meet(item.get<int16_t>());
  }

  void MeetLevelItems(const json& level) {
    for (const json& cell : level.at("cells")) {
      for (const json& lying : cell.value("floor_items", json::array())) Meet(lying.at(0).get<int16_t>());
      for (const json& side : cell.value("sides", json::object()))
        MeetAll(side.value("alcove_items", json::array()));
    }
    for (const json& monster : level.value("monsters", json::array()))
      MeetAll(monster.value("items", json::array()));
  }

  // The items that the levels' own rules hand out or lay in an alcove, where the demo level has the row.
  void MeetItemsOfLevelRules() {
    for (const auto& demoLevel : LoadDemoLevels()) {
      // A named reference, not a structured binding: clang 14 cannot capture a binding in a lambda.
      const auto& level = demoLevel.second;
      const LevelTables* tables = FindLevelTables(demoLevel.first);
      if (tables == nullptr) continue;
      ForEachStep(*tables, [&](const StoryRow& row, const Step& step) {
        const bool gives = step.op == Do::PutInAlcove || step.op == Do::TakeOnce ||
                           step.op == Do::TakeAndHide || step.op == Do::TakeByFlag ||
                           step.op == Do::ItemHolder;
        if (!gives) return;
        for (const Key& key : row.keys) {
          if (Reachable(level, key)) Meet(step.args.item);
        }
      });
    }
  }

  // "dadditem N" in the scenes, "itm...=N" in the characters a new party is made of.
  void MeetScriptItems() {
    const std::regex given(R"(^(dadditem |itm[a-z]*=)(\d+)$)");
    const json scripts = DemoSource("scripts.json");
    for (const json& file : scripts.at("files")) {
      for (const json& line : file.at("lines")) {
        std::smatch m;
        const std::string text = line.get<std::string>();
        if (std::regex_match(text, m, given)) Meet(static_cast<int16_t>(std::stoi(m[2].str())));
      }
    }
  }

  void MeetEverything() {
    for (const json& entry : DemoSource("levels.json"))
      MeetLevelItems(DemoSource(entry.at("source").get<std::string>()));
    MeetItemsOfLevelRules();
    for (const json& shop : DemoSource("shops.json")) {
      for (const json& stock : shop.at("stock")) Meet(stock.at(0).get<int16_t>());
    }
    const json monsters = DemoSource("monsters.json");
    for (const json& type : monsters.at("types")) MeetAll(type.value("carried_items", json::array()));
    MeetScriptItems();
    for (const char* party : {"saves/party_early.json", "saves/party_seasoned.json"}) {
      const json members = DemoSource(party).at("members");
      for (const json& member : members) {
        Meet(member.value("weapon", int16_t{-1}));
        Meet(member.value("armour", int16_t{-1}));
        MeetAll(member.value("backpack", json::array()));
      }
    }
  }
};

// The view draws an item on the floor or in an alcove as the 140 by 60 cell of the floor sheet that
// its type names: two kinds of item on one cell look alike, and a cell outside the sheet or with
// nothing drawn in it shows nothing.
TEST_F(DemoItemsTest, EveryKindOfItemThePlayerMeetsHasAFloorPictureOfItsOwn) {
  MeetEverything();
  for (const int16_t item : {0, 1, 78, 119, 229, 269, 270, 271}) EXPECT_TRUE(met.count(item)) << item;

  json sheet;
  for (const json& picture : DemoSource("pictures.json")) {
    if (picture.at("path") == "data/obr/items/g_items.plx") sheet = picture;
  }
  ASSERT_TRUE(sheet.is_object());
  const int width = sheet.at("width"), height = sheet.at("height");
  const auto drawnIn = [&](int x, int y) {
    for (const json& shape : sheet.value("shapes", json::array())) {
      // A shape's first point: x, y of a rect or ellipse, the first corner of a polygon.
      const size_t first = shape.at(0) == "polygon" ? 2 : 1;
      const int sx = shape.at(first), sy = shape.at(first + 1);
      if (sx >= x && sx < x + 140 && sy >= y && sy < y + 60) return true;
    }
    return false;
  };

  std::map<std::pair<int, int>, std::string> kindAt;
  for (const int16_t item : met) {
    const ItemType& type = g.data.Items.at(static_cast<size_t>(item));
    SCOPED_TRACE(std::to_string(item) + " " + type.Name);
    const std::pair<int, int> cell{type.ViewSpriteX, type.ViewSpriteY};
    EXPECT_EQ(cell.first % 140, 0);
    EXPECT_EQ(cell.second % 60, 0);
    EXPECT_LE(cell.first + 140, width);
    EXPECT_LE(cell.second + 60, height);
    EXPECT_TRUE(drawnIn(cell.first, cell.second));
    const auto [other, added] = kindAt.emplace(cell, type.Name);
    if (!added) {
      EXPECT_EQ(other->second, type.Name) << "drawn alike";
    }
  }
}

// The hand, the belt, the inventory and the shop draw an item as the Width by Height cell of the
// item sheet its type names (Sheet, SheetX, SheetY): a kind whose cell is empty shows nothing there,
// and two kinds whose cells hold (nearly) the same pixels look alike wherever they are carried.
TEST_F(DemoItemsTest, EveryKindOfItemThePlayerMeetsHasAHandPictureOfItsOwn) {
  MeetEverything();
  std::map<int, datakit::Picture> sheets;
  const std::regex sheetPath(R"(data/obr/items/package(\d)\.plx)");
  const json pictures = DemoSource("pictures.json");
  for (const json& picture : pictures) {
    std::smatch m;
    const std::string path = picture.at("path").get<std::string>();
    if (std::regex_match(path, m, sheetPath))
      sheets.emplace(std::stoi(m[1].str()), datakit::DrawPictureEntry(picture, pictures));
  }
  ASSERT_EQ(sheets.size(), 8u);

  struct Drawn {
    std::string name;
    std::vector<uint32_t> pixels;
  };
  std::vector<Drawn> drawn;
  for (const int16_t item : met) {
    const ItemType& type = g.data.Items.at(static_cast<size_t>(item));
    SCOPED_TRACE(std::to_string(item) + " " + type.Name);
    const datakit::Picture& sheet = sheets.at(type.Sheet);
    ASSERT_LE(type.SheetX + type.Width, sheet.Width());
    ASSERT_LE(type.SheetY + type.Height, sheet.Height());
    Drawn picture{type.Name, {}};
    int shown = 0;
    for (int y = type.SheetY; y < type.SheetY + type.Height; ++y) {
      for (int x = type.SheetX; x < type.SheetX + type.Width; ++x) {
        // The sheets' colour key (magenta) is clear on the screen.
        picture.pixels.push_back(sheet.At(x, y));
        shown += sheet.At(x, y) != 0xFFFF00FFu;
      }
    }
    EXPECT_GE(shown, 40) << "too little is drawn to be seen";
    // A twentieth of the pixels apart, at the least: a copy with a dot changed is still a copy.
    const size_t apart = picture.pixels.size() / 20;
    for (const Drawn& other : drawn) {
      if (other.name == picture.name || other.pixels.size() != picture.pixels.size()) continue;
      size_t differ = 0;
      for (size_t i = 0; i < picture.pixels.size(); ++i) differ += picture.pixels[i] != other.pixels[i];
      EXPECT_GE(differ, apart) << "drawn alike with " << other.name;
    }
    drawn.push_back(std::move(picture));
  }
}

}  // namespace
