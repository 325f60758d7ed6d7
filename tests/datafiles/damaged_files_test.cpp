// Damaged data files: each reader, given a file cut short anywhere, a wrong name or header, an
// out-of-range count, index or cell, a name that would leave the data folder or a negative size,
// shows text 0 and ends the program through the unload, and writes nothing outside data.
#include <filesystem>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "core/file_size_caps.h"
#include "core/upper_list.h"
#include "datafiles/damaged_file.h"
#include "datafiles/databases.h"
#include "datafiles/level_file.h"
#include "datafiles/level_state_file.h"
#include "datafiles/shops.h"
#include "datafiles_fixture.h"
#include "datakit/item_database_writer.h"
#include "datakit/level_state_writer.h"
#include "datakit/level_writer.h"
#include "datakit/monster_database_writer.h"
#include "datakit/shop_writer.h"
#include "datakit/spell_database_writer.h"
#include "levels/level_change.h"
#include "levels/level_placing.h"
#include "support/deep_folder.h"
#include "world/level_kinds.h"
#include "world/spell_record.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The two bytes of a 16-bit value at a distance from the end of a file.
Bytes WithI16FromEnd(Bytes bytes, size_t fromEnd, int16_t value) {
  const size_t at = bytes.size() - fromEnd;
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
  return bytes;
}

json EverySpell() {
  json spells = json::array();
  for (int s = 0; s < kSpellCount; ++s) spells.push_back({{"mana_cost", s}});
  return {{"spells", spells}};
}

json Level(json overrides) {
  json level = {{"name", "mapa1"}, {"backdrop", "b.plx"}, {"layout", {"...", "..."}}};
  for (const auto& [key, value] : overrides.items()) level[key] = value;
  return level;
}

json CellWithSide(const json& side) { return {{{"cell", 1}, {"sides", {{"north", side}}}}}; }

json LevelState(json overrides) {
  json state = {{"name", "mapa1"}};
  for (const auto& [key, value] : overrides.items()) state[key] = value;
  return state;
}

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// A state whose cell 1 (with the one wall object the level gives it) holds its one monster, of
// these fields besides its cell.
json StateWithOneMonster(json fields) {
  fields["cell"] = 1;
  const json north = {{"objects", {{0, 0, 0}}}};
  return LevelState({{"cells",
                      {{{"cell", 1},
                        {"monster_number", 1},
                        {"sides", {north, json::object(), json::object(), json::object()}}}}},
                     {"monsters", {fields}}});
}

struct DamagedCase {
  std::string name;
  // Writes the damaged file (and whatever else the reader needs) into the program folder.
  std::function<void(const TempAppPath&)> arrange;
  std::function<void()> read;
};

void ItemsFile(const TempAppPath& app, const json& source) {
  app.Write("data/xdat/items.dat", datakit::BuildItemDatabase(source));
}
void MonstersFile(const TempAppPath& app, const json& source) {
  app.Write("data/xdat/monsters.dat", datakit::BuildMonsterDatabase(source));
}
void LevelFile(const TempAppPath& app, const json& source) {
  app.Write("data/maps/mapa1.qxe", datakit::BuildLevelFile(source));
}
// A valid level in memory with a state file to lay over it.
void LevelStateFile(const TempAppPath& app, const json& source) {
  LevelFile(app, Level({{"cells", CellWithSide({{"objects", {{{"frame_count", 2}}}}})}}));
  app.Write("data/temp/_mapa1.qxm", datakit::BuildLevelStateFile(source));
}

void ReadLevel() { ReadLevelFile("mapa1"); }
void ReadLevelAndState() {
  ReadLevelFile("mapa1");
  g.data.CurrentMapName = "mapa1";
  LoadMapState();
}

const json kShop = {{"name", "smithy"}, {"picture", "smith.plx"}, {"stock", {{1, 1}}}};

// Lengthens a valid file past its kind's cap; the bytes added are a hole in the file, which costs
// no disk.
void GrowPast(const TempAppPath& app, std::string_view file, size_t cap) {
  std::filesystem::resize_file(app.Native(file), cap + 1);
}

const DamagedCase kCases[] = {
    {"item file past its cap",
     [](const TempAppPath& a) {
       ItemsFile(a, {{"items", json::array()}});
       GrowPast(a, "data/xdat/items.dat", kDatabaseCap);
     },
     LoadItemDatabase},
    {"monster file past its cap",
     [](const TempAppPath& a) {
       MonstersFile(a, {{"types", json::array()}});
       GrowPast(a, "data/xdat/monsters.dat", kDatabaseCap);
     },
     LoadMonsterDatabase},
    {"spell file past its cap",
     [](const TempAppPath& a) {
       a.Write("data/xdat/spells.dat", datakit::BuildSpellDatabase(EverySpell()));
       GrowPast(a, "data/xdat/spells.dat", kDatabaseCap);
     },
     LoadSpellDatabase},
    {"level past its cap",
     [](const TempAppPath& a) {
       LevelFile(a, Level({}));
       GrowPast(a, "data/maps/mapa1.qxe", kLevelFileCap);
     },
     ReadLevel},
    {"level state past its cap",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({}));
       GrowPast(a, "data/temp/_mapa1.qxm", kLevelFileCap);
     },
     ReadLevelAndState},
    {"shop past its cap",
     [](const TempAppPath& a) {
       a.Write("data/xdat/smithy.shp", datakit::BuildShopFile(kShop));
       GrowPast(a, "data/xdat/smithy.shp", kShopFileCap);
     },
     [] { LoadShop("smithy"); }},
    {"missing item file", [](const TempAppPath&) {}, LoadItemDatabase},
    {"item file of another name",
     [](const TempAppPath& a) {
       ItemsFile(a, {{"items", json::array()}, {"stored_name", "Items.dat"}});
     },
     LoadItemDatabase},
    {"item header in other letter case",
     [](const TempAppPath& a) {
       ItemsFile(a, {{"items", json::array()}, {"header", "item Database for Velmorath -- J.O.V stuff"}});
     },
     LoadItemDatabase},
    {"item count below -1",
     [](const TempAppPath& a) {
       a.Write("data/xdat/items.dat",
               WithI16FromEnd(datakit::BuildItemDatabase({{"items", json::array()}}), 2, -2));
     },
     LoadItemDatabase},
    {"item picture sheet 0",
     [](const TempAppPath& a) {
       ItemsFile(a, {{"items", {{{"sheet", 0}}}}});
     },
     LoadItemDatabase},
    {"item picture sheet 9",
     [](const TempAppPath& a) {
       ItemsFile(a, {{"items", {{{"sheet", 9}}}}});
     },
     LoadItemDatabase},
    {"monster file of another header",
     [](const TempAppPath& a) {
       MonstersFile(a, {{"types", json::array()}, {"header", "Monsters"}});
     },
     LoadMonsterDatabase},
    {"monster carrying an item not in the table",
     [](const TempAppPath& a) {
       MonstersFile(a, {{"types", {{{"carried_items", {0, 6}}}}}});
     },
     LoadMonsterDatabase},
    {"monster with a carried-item count below -1",
     [](const TempAppPath& a) {
       a.Write("data/xdat/monsters.dat",
               WithI16FromEnd(datakit::BuildMonsterDatabase({{"types", {json::object()}}}), 10, -2));
     },
     LoadMonsterDatabase},
    {"monster picture outside its folder",
     [](const TempAppPath& a) {
       MonstersFile(a, {{"types", {{{"picture_name", "..\\..\\x.plx"}}}}});
     },
     LoadMonsterDatabase},
    {"monster sound name with a folder",
     [](const TempAppPath& a) {
       MonstersFile(a, {{"types", {{{"sound_name", "a/b"}}}}});
     },
     LoadMonsterDatabase},
    {"spell file a record short",
     [](const TempAppPath& a) {
       Bytes bytes = datakit::BuildSpellDatabase(EverySpell());
       bytes.resize(bytes.size() - 6);
       a.Write("data/xdat/spells.dat", bytes);
     },
     LoadSpellDatabase},
    {"spell file of another name",
     [](const TempAppPath& a) {
       json s = EverySpell();
       s["stored_name"] = "spell.dat";
       a.Write("data/xdat/spells.dat", datakit::BuildSpellDatabase(s));
     },
     LoadSpellDatabase},
    {"missing shop", [](const TempAppPath&) {}, [] { LoadShop("smithy"); }},
    {"shop name with a folder", [](const TempAppPath&) {}, [] { LoadShop("..\\xdat\\smithy"); }},
    {"shop file of another shop",
     [](const TempAppPath& a) {
       a.Write("data/xdat/smithy.shp", datakit::BuildShopFile({{"name", "tailor"}, {"picture", "p.plx"}}));
     },
     [] { LoadShop("smithy"); }},
    {"shop picture outside its folder",
     [](const TempAppPath& a) {
       a.Write("data/xdat/smithy.shp",
               datakit::BuildShopFile({{"name", "smithy"}, {"picture", "../../p.plx"}}));
     },
     [] { LoadShop("smithy"); }},
    {"shop stock count below -1",
     [](const TempAppPath& a) {
       a.Write("data/xdat/smithy.shp",
               WithI16FromEnd(datakit::BuildShopFile({{"name", "smithy"}, {"picture", "p.plx"}}), 2, -2));
     },
     [] { LoadShop("smithy"); }},
    {"shop selling an item not in the table",
     [](const TempAppPath& a) {
       a.Write("data/xdat/smithy.shp",
               datakit::BuildShopFile({{"name", "smithy"}, {"picture", "p.plx"}, {"stock", {{6, 1}}}}));
     },
     [] { LoadShop("smithy"); }},
    {"shop state of another header",
     [](const TempAppPath& a) {
       a.Write("data/xdat/smithy.shp", datakit::BuildShopFile(kShop));
       a.Write("data/temp/smithy.tmp", datakit::BuildShopStateFile({{"name", "smithy"}, {"header", "Shop"}}));
     },
     [] { LoadShop("smithy"); }},
    {"shop state cut short",
     [](const TempAppPath& a) {
       a.Write("data/xdat/smithy.shp", datakit::BuildShopFile(kShop));
       Bytes state = datakit::BuildShopStateFile({{"name", "smithy"}, {"stock", {{1, 2}}}});
       state.pop_back();
       a.Write("data/temp/smithy.tmp", state);
     },
     [] { LoadShop("smithy"); }},
    {"missing level", [](const TempAppPath&) {}, ReadLevel},
    {"level name with a folder", [](const TempAppPath& a) { LevelFile(a, Level({})); },
     [] { LoadMap("..\\maps\\mapa1", -1); }},
    {"level file of another name",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"stored_name", "mapa2.qxe"}}));
     },
     ReadLevel},
    {"level header of another generation",
     [](const TempAppPath& a) {
       LevelFile(
           a, Level({{"header",
                      "HeadData for Tessellum Velmorath -- Second Generation v1 -- J.O.V Stuff -- ENJOY!"}}));
     },
     ReadLevel},
    {"level without the check value",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"check_value", 0}}));
     },
     ReadLevel},
    {"level music outside its folder",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"music", "..\\x.mp3"}}));
     },
     ReadLevel},
    {"level sound with a folder",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"ambient_sounds", {{{"name", "a\\b.wav"}}}}}));
     },
     ReadLevel},
    {"level backdrop outside its folder",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"backdrop", "../b.plx"}}));
     },
     ReadLevel},
    {"wall picture outside its folder",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", CellWithSide({{"picture", "..\\w.plx"}})}}));
     },
     ReadLevel},
    {"cell sound with a folder",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", {{{"cell", 1}, {"sound", {{"name", "/etc/x.wav"}}}}}}}));
     },
     ReadLevel},
    {"scenery picture outside its folder",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", {{{"cell", 1}, {"scenery", {{"picture", "..\\s.plx"}}}}}}}));
     },
     ReadLevel},
    {"frame sound with a folder",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", CellWithSide({{"objects", {{{"frame_texts", {"a/b.wav"}}}}}})}}));
     },
     ReadLevel},
    {"wall object without frames",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", CellWithSide({{"objects", {{{"frame_count", 0}}}}})}}));
     },
     ReadLevel},
    {"wall object beyond its last frame",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", CellWithSide({{"objects", {{{"frame_count", 2}, {"frame", 2}}}}})}}));
     },
     ReadLevel},
    {"side picture of a name too short for its twin",
     [](const TempAppPath& a) {
       LevelFile(a,
                 Level({{"cells",
                         CellWithSide({{"objects", {{{"picture", "ab"}, {"has_side_picture", true}}}}})}}));
     },
     ReadLevel},
    {"wall picture that cannot be loaded",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", CellWithSide({{"picture", "broken.plx"}})}}));
     },
     ReadLevel},
    {"floor item in a fifth quarter",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", {{{"cell", 1}, {"floor_items", {{1, 4}}}}}}}));
     },
     ReadLevel},
    {"floor item not in the table",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", {{{"cell", 1}, {"floor_items", {{6, 0}}}}}}}));
     },
     ReadLevel},
    {"alcove item below 0",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", CellWithSide({{"alcove_items", {-1}}})}}));
     },
     ReadLevel},
    {"spawn point of a monster type not in the table",
     [](const TempAppPath& a) {
       LevelFile(a, Level({{"cells", {{{"cell", 1}, {"kind", kCellSpawnPoint}, {"label", "99"}}}}}));
     },
     ReadLevel},
    {"level state of another level",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({{"stored_name", "_mapa2.qxm"}}));
     },
     ReadLevelAndState},
    {"level state cut short",
     [](const TempAppPath& a) {
       LevelFile(a, Level({}));
       Bytes state = datakit::BuildLevelStateFile(LevelState({}));
       state.pop_back();
       a.Write("data/temp/_mapa1.qxm", state);
     },
     ReadLevelAndState},
    {"level state animating an object the side does not have",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({{"animations", {{1, 0, 1, 0, 0, 0, 0}}}}));
     },
     ReadLevelAndState},
    {"level state animating a fifth side",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({{"animations", {{1, 4, 0, 0, 0, 0, 0}}}}));
     },
     ReadLevelAndState},
    // Any other mode never ends, counting its frame on until no save can hold it.
    {"level state running an animation of no mode",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({{"animations", {{1, 0, 0, 0, 3, 1, 0}}}}));
     },
     ReadLevelAndState},
    {"level state closing a door off the grid",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({{"pending_door_closes", {{-1, 1, 0, 0, 0, 0, 0}}}}));
     },
     ReadLevelAndState},
    {"level state closing a twin door object the side does not have",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({{"pending_door_closes", {{2, 1, 0, 0, 1, 0, 1}}}}));
     },
     ReadLevelAndState},
    {"level state marking a cell off the grid",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({{"marker_cells", {1, 1600, 0}}}));
     },
     ReadLevelAndState},
    {"level state object beyond its last frame",
     [](const TempAppPath& a) {
       LevelStateFile(
           a, LevelState(
                  {{"cells",
                    {{{"cell", 1},
                      {"sides",
                       {{{"objects", {{0, 2, 0}}}}, json::object(), json::object(), json::object()}}}}}}));
     },
     ReadLevelAndState},
    // The state's monsters take the place of the level's, so a cell it leaves out may not keep the
    // level's number of a monster the state does not have.
    {"level state leaving out a cell that names one of the level's monsters",
     [](const TempAppPath& a) {
       a.Write("data/maps/mapa1.qxe",
               datakit::BuildLevelFile(Level(
                   {{"cells", {{{"cell", 1}, {"monster_number", 1}}}}, {"monsters", {{{"cell", 1}}}}})));
       a.Write("data/temp/_mapa1.qxm", datakit::BuildLevelStateFile(LevelState({})));
     },
     ReadLevelAndState},
    // Such a health would stay with the monster into every save, which the game then refuses.
    {"level state monster whose health is no number",
     [](const TempAppPath& a) {
       LevelStateFile(a, StateWithOneMonster({{"health", kNoNumber}}));
     },
     ReadLevelAndState},
    {"level state monster whose greatest health is infinite",
     [](const TempAppPath& a) {
       LevelStateFile(a, StateWithOneMonster({{"max_health", std::numeric_limits<double>::infinity()}}));
     },
     ReadLevelAndState},
    {"level state with an alcove item not in the table",
     [](const TempAppPath& a) {
       LevelStateFile(a, LevelState({{"cells",
                                      {{{"cell", 1},
                                        {"sides",
                                         {{{"objects", {{0, 0, 0}}}, {"alcove_items", {{9, 0, 0}}}},
                                          json::object(),
                                          json::object(),
                                          json::object()}}}}}}));
     },
     ReadLevelAndState},
};

// A failed case is named by its row, not shown as the bytes of its record.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

// A monster's damage, written once into a level file and once into a level state, so both readers
// are held to the same checks.
struct MonsterCase {
  const char* name;
  // The file's one monster ("type", "facing", "cell", "items"), or null for none.
  json monster;
  // The cells that give a monster number, with the number each gives; no other cell names one.
  std::vector<std::pair<int, int>> naming;
  // Written over the monster's cell in the bytes, for a cell the writers refuse.
  std::optional<int16_t> storedCell;
  // The level file's monsters and cells must agree both ways; a level state's cells need only name
  // monsters it has.
  bool levelFileOnly = false;
};

const MonsterCase kMonsterCases[] = {
    {"a monster of a type not in the table", {{"type", 2}, {"cell", 1}}, {{1, 1}}, {}},
    {"a monster off the grid", {{"cell", 1}}, {{1, 1}}, 1600},
    {"a monster facing a fifth way", {{"cell", 1}, {"facing", 4}}, {{1, 1}}, {}},
    {"a monster carrying an item not in the table", {{"cell", 1}, {"items", {9}}}, {{1, 1}}, {}},
    {"a monster that its cell does not name", {{"cell", 1}}, {}, {}, true},
    {"a cell naming a monster on another cell", {{"cell", 1}}, {{2, 1}}, {}, true},
    {"a cell naming a monster the file does not have", nullptr, {{2, 1}}, {}},
    {"two cells naming one monster", {{"cell", 1}}, {{1, 1}, {2, 1}}, {}, true},
};

// Where the monster's cell lies from the end of each file when it carries nothing: the level's
// ranged shots and item count follow it, the state's eleven fields up to its loot count.
constexpr size_t kLevelMonsterCellFromEnd = 5;
constexpr size_t kStateMonsterCellFromEnd = 29;

Bytes WithStoredCell(Bytes bytes, const MonsterCase& c, size_t fromEnd) {
  return c.storedCell ? WithI16FromEnd(std::move(bytes), fromEnd, *c.storedCell) : bytes;
}

DamagedCase InLevelFile(const MonsterCase& c) {
  return {std::string("level with ") + c.name,
          [c](const TempAppPath& a) {
            json cells = json::array();
            // Every cell that does not name the monster says so, the monster's own included.
            if (c.monster.is_object())
              cells.push_back({{"cell", c.monster.at("cell")}, {"monster_number", 0}});
            for (const auto& [cell, number] : c.naming)
              cells.push_back({{"cell", cell}, {"monster_number", number}});
            json level = Level({{"cells", cells}});
            if (c.monster.is_object()) level["monsters"] = {c.monster};
            a.Write("data/maps/mapa1.qxe",
                    WithStoredCell(datakit::BuildLevelFile(level), c, kLevelMonsterCellFromEnd));
          },
          ReadLevel};
}

// A present cell of the state for the level LevelStateFile writes, whose cell 1 has one wall object.
json StateCell(int cell, int number) {
  const json north = cell == 1 ? json{{"objects", {{0, 0, 0}}}} : json::object();
  return {{"cell", cell},
          {"monster_number", number},
          {"sides", {north, json::object(), json::object(), json::object()}}};
}

DamagedCase InLevelState(const MonsterCase& c) {
  return {std::string("level state with ") + c.name,
          [c](const TempAppPath& a) {
            json cells = json::array();
            if (c.monster.is_object()) cells.push_back(StateCell(c.monster.at("cell"), 0));
            for (const auto& [cell, number] : c.naming) cells.push_back(StateCell(cell, number));
            json state = LevelState({{"cells", cells}});
            if (c.monster.is_object()) {
              json monster = c.monster;
              monster["loot"] = monster.value("items", json::array());
              monster.erase("items");
              state["monsters"] = {monster};
            }
            LevelStateFile(a, LevelState({}));
            a.Write("data/temp/_mapa1.qxm",
                    WithStoredCell(datakit::BuildLevelStateFile(state), c, kStateMonsterCellFromEnd));
          },
          ReadLevelAndState};
}

std::vector<DamagedCase> EveryCase() {
  std::vector<DamagedCase> cases(std::begin(kCases), std::end(kCases));
  for (const MonsterCase& c : kMonsterCases) {
    cases.push_back(InLevelFile(c));
    if (!c.levelFileOnly) cases.push_back(InLevelState(c));
  }
  return cases;
}

class DamagedFilesTest : public DataFilesTest, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  DamagedFilesTest() {
    g.data.Items = ItemsOfClasses({0, 0, 0, 0, 0, 0});
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 2);
    fake.graphics.FailLoading("broken.plx");
    // The draws a sound level with one monster takes when it is laid into memory.
    fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f});
  }
};

TEST_P(DamagedFilesTest, ShowsTextZeroAndEndsThroughTheUnloadWithoutWritingOutsideData) {
  GetParam().arrange(app);
  ExpectDamaged(GetParam().read);
  EXPECT_EQ(TopLevelNames(), std::vector<std::string>{"data"});
  EXPECT_FALSE(fake.window.CursorShows().empty()) << "the unload shows the system cursor again";
}

INSTANTIATE_TEST_SUITE_P(EveryReader, DamagedFilesTest, ::testing::ValuesIn(EveryCase()),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                           std::string name;
                           for (const char c : info.param.name) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

// Memory that runs out while a file is read ends the game as a damaged file does, with its
// message and a status that tells a fault, never with an abort and no word.
TEST_F(DataFilesTest, MemoryRunningOutWhileReadingEndsAsADamagedFile) {
  ExpectDamaged([] { UnderDamagedFileRule("\\data\\xdat\\items.dat", [] { throw std::bad_alloc(); }); });
}

// A temp folder that cannot be made (a read-only data folder) is not damaged data: every reader and
// writer of the level states and shops' stock tells the file that cannot be written.
TEST_F(DamagedFilesTest, ATempFolderThatCannotBeMadeIsToldAsTheFileThatCannotBeWritten) {
  const struct {
    const char* file;
    std::function<void()> run;
  } cases[] = {
      {"smithy.tmp", [] { SaveShopState("smithy"); }},
      {"smithy.tmp", [] { LoadShop("smithy"); }},
      {"_mapa1.qxm", SaveMapState},
      {"_mapa1.qxm", ReadLevelAndState},
  };
  app.Write("data/xdat/smithy.shp", datakit::BuildShopFile(kShop));
  LevelFile(app, Level({}));
  SetFileFaultHook([](FileOp op, const std::filesystem::path&) { return op == FileOp::MakeFolder; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    g.data.CurrentMapName = "mapa1";
    try {
      c.run();
      ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnd& end) {
      EXPECT_NE(end.exitCode, 0);
    }
    ASSERT_FALSE(fake.messages.Shown().empty());
    EXPECT_EQ(fake.messages.Shown().back().text,
              std::string("The file ") + c.file + " cannot be written: Input/output error.");
    EXPECT_FALSE(app.Exists("data/temp"));
  }
}

// The message box keeps the game's words; one line on standard error names the file, as a player
// finds it under the program folder, and what was wrong with it.
struct NamedCase {
  const char* name;
  std::function<void(const TempAppPath&)> arrange;
  std::function<void()> read;
  std::string line;
};

class NamedDamagedFileTest : public DamagedFilesTest {};

TEST_F(NamedDamagedFileTest, StandardErrorNamesTheFileAndItsFault) {
  const NamedCase cases[] = {
      {"missing", [](const TempAppPath&) {}, LoadItemDatabase, "data/xdat/items.dat: missing"},
      {"cut short",
       [](const TempAppPath& a) {
         Bytes bytes = datakit::BuildItemDatabase({{"items", {json::object()}}});
         bytes.resize(bytes.size() - 3);
         a.Write("data/xdat/items.dat", bytes);
       },
       LoadItemDatabase, "data/xdat/items.dat: cut short"},
      {"value out of range",
       [](const TempAppPath& a) {
         ItemsFile(a, {{"items", {{{"sheet", 9}}}}});
       },
       LoadItemDatabase, "data/xdat/items.dat: a value out of range"},
      {"picture of a level",
       [](const TempAppPath& a) {
         LevelFile(a, Level({{"cells", CellWithSide({{"picture", "broken.plx"}})}}));
       },
       ReadLevel, "data/maps/mapa1.qxe: its picture data/obr/walls/broken.plx cannot be loaded"},
      {"shop state",
       [](const TempAppPath& a) {
         a.Write("data/temp/smithy.tmp", Bytes{1, 2});
       },
       [] { LoadShopState("smithy"); }, "data/temp/smithy.tmp: cut short"},
      {"under a program folder too deep for its path",
       [](const TempAppPath&) { g.shell.AppPath = DeepFolderPath(4080); }, LoadItemDatabase,
       "data/xdat/items.dat: a path longer than the system allows"},
  };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(app.Native("data"));
    c.arrange(app);
    ::testing::internal::CaptureStderr();
    ExpectDamaged(c.read);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("J.O.V Velmorath: ") + c.line + "\n");
  }
}

// Cut anywhere, every file a reader parses is damaged; the parsers are what the loaders run, so
// this walks the prefixes without the cost of an unload each time. In a level's long run of
// absent cells (two bytes each) every 41st cut stands for the rest: cuts are made at every byte up
// to head and within tail bytes of the end.
class CutShortTest : public DataFilesTest {};

template <class Parse>
void EveryPrefixIsDamaged(const Bytes& whole, Parse parse, size_t head = SIZE_MAX, size_t tail = 0) {
  for (size_t n = 0; n < whole.size(); ++n) {
    if (n >= head && n + tail < whole.size() && n % 41 != 0) continue;
    BinaryReader in(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
    EXPECT_THROW(parse(in), ReadError) << "cut at " << n << " of " << whole.size();
  }
  BinaryReader in(whole);
  EXPECT_NO_THROW(parse(in));
}

TEST_F(CutShortTest, Databases) {
  EveryPrefixIsDamaged(
      datakit::BuildItemDatabase({{"items", {{{"name", "a"}, {"note", "b"}}, {{"name", "c"}}}}}),
      [](BinaryReader& in) { ReadItemDatabase(in); });
  EveryPrefixIsDamaged(datakit::BuildMonsterDatabase({{"types",
                                                       {{{"name", "m"},
                                                         {"poisons", true},
                                                         {"casts_spells", true},
                                                         {"ranged_attack", true},
                                                         {"disarms", true},
                                                         {"senses_by_distance", true},
                                                         {"regenerates", true},
                                                         {"carried_items", {1}}}}}}),
                       [](BinaryReader& in) { ReadMonsterDatabase(in, 2); });
  EveryPrefixIsDamaged(datakit::BuildSpellDatabase(EverySpell()),
                       [](BinaryReader& in) { ReadSpellDatabase(in); });
}

TEST_F(CutShortTest, Shops) {
  EveryPrefixIsDamaged(datakit::BuildShopFile(kShop),
                       [](BinaryReader& in) { ReadShopFile(in, "smithy", 2); });
  EveryPrefixIsDamaged(datakit::BuildShopStateFile(kShop),
                       [](BinaryReader& in) { ReadShopStateFile(in, "smithy", 2); });
}

TEST_F(CutShortTest, LevelAndLevelState) {
  const json level = Level(
      {{"overlays", {{{"picture", "o.plx"}}}},
       {"ambient_sounds", {{{"name", "w.wav"}}}},
       {"cells",
        {{{"cell", 1},
          {"kind", kCellMarker},
          {"sound", {{"name", "s.wav"}}},
          {"scenery", {{"picture", "s.plx"}}},
          {"floor_items", {{1, 2}}},
          {"sides", {{"north", {{"objects", {{{"frame_texts", {"a", "b"}}}}}, {"alcove_items", {2}}}}}}}}},
       {"monsters", {{{"cell", 2}, {"items", {3}}}}}});
  const LevelTableSizes sizes{6, 2};
  // The cells begin after the header: a level of no cells is its header, 1600 absent cells and an
  // empty monster list.
  json header = level;
  header.erase("layout");
  header.erase("cells");
  header.erase("monsters");
  const size_t levelCells = datakit::BuildLevelFile(header).size() - 1600 * 2 - 1;
  EveryPrefixIsDamaged(
      datakit::BuildLevelFile(level), [&](BinaryReader& in) { ParseLevelFile(in, "mapa1", sizes); },
      levelCells + 250, 60);

  g.shell.MapCells[1].Sides[0].WallObjects.resize(1);
  g.shell.MapCells[1].Sides[0].WallObjects[0].FrameCount = 2;
  g.shell.MapCells[1].Sides[0].WallObjectLast = 0;
  const json state = LevelState({{"cells",
                                  {{{"cell", 1},
                                    {"floor_items", {{1, 2, 0, 0}}},
                                    {"monster_number", 1},
                                    {"sides",
                                     {{{"objects", {{0, 1, 0}}}, {"alcove_items", {{2, 0, 0}}}},
                                      json::object(),
                                      json::object(),
                                      json::object()}}}}},
                                 {"animations", {{1, 0, 0, 5, 0, 0, 0}}},
                                 {"pending_door_closes", {{2, 1, 0, 0, 0, 0, 0}}},
                                 {"marker_cells", {1, 0}},
                                 {"monsters", {{{"cell", 1}, {"loot", {1}}}}}});
  EveryPrefixIsDamaged(
      datakit::BuildLevelStateFile(state),
      [&](BinaryReader& in) {
        ParseLevelStateFile(in, "mapa1", g.shell.MapCells, {6, 2});
      },
      1 + 3 * std::string("_mapa1.qxm").size() + 2 + 3 * 81 + 120, 80);
}

}  // namespace
