// The level change: the level left keeps its changes in the temp folder and gets them back on
// return; the special flag's ring; the per-level fix-ups; the delivery of fallen items.
#include "levels/level_change.h"

#include <map>
#include <string>

#include "core/upper_list.h"
#include "datafiles/datafiles_fixture.h"
#include "datafiles/level_state_file.h"
#include "datakit/level_writer.h"
#include "engine/timed_event_queue.h"
#include "levels/level_arrival.h"
#include "levels/level_fixups.h"
#include "support/game/world_lists.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

namespace {

constexpr size_t kHeaderLength = 81;

class LevelChangeTest : public DataFilesTest {
 protected:
  LevelChangeTest() {
    ArrangeWorld();
    WriteLevel({{"name", "mapa1"}, {"layout", {"....", "...."}}});
    WriteLevel({{"name", "mapa2"}, {"layout", {"", "", "...."}}, {"special", -1}});
  }
  // The world these tests start from, before any level is loaded.
  void ArrangeWorld() {
    StartWorld();
    g.data.Items = ItemsOfClasses({0, 0, 0, 0});
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 2);
    g.data.MonsterTypes[1].StartsActive = -1;
    // The party stands where no level of these tests puts a monster.
    g.engine.PartyCell = 1599;
  }
  void WriteLevel(json level) {
    level["backdrop"] = "b.plx";
    app.Write("data/maps/" + level.at("name").get<std::string>() + ".qxe", datakit::BuildLevelFile(level));
  }
  // The keys of one level state written for the level in play.
  void KeysForLeaving() {
    const size_t keys = ("_" + g.data.CurrentMapName + ".qxm").size() + kHeaderLength;
    for (size_t i = 0; i < keys; ++i) fake.random.Push(0.5f);
  }
  void Leave(const std::string& name) {
    KeysForLeaving();
    LoadMap(name, 0);
  }
  MapCell& Cell(int c) { return g.shell.MapCells[static_cast<size_t>(c)]; }
  // Draws a level change makes beyond the reading of the file (the monsters' health rolls).
  void SpareDraws() {
    for (int i = 0; i < 8; ++i) fake.random.Push(0.5f);
  }
};

TEST_F(LevelChangeTest, TheLevelLeftKeepsItsChangesAndGetsThemBackOnReturn) {
  LoadMap("mapa1", -1);
  EXPECT_EQ(g.data.CurrentMapName, "mapa1");
  EXPECT_EQ(g.shell.GameRunning, -1);
  Cell(1).FloorItems = {{3, 2, 4, -4}};
  Cell(1).FloorItemLast = 0;
  Cell(41).Explored = -1;
  Leave("mapa2");
  EXPECT_EQ(g.data.CurrentMapName, "mapa2");
  EXPECT_TRUE(app.Exists("data/temp/_mapa1.qxm"));
  EXPECT_EQ(Cell(1).Exists, 0);
  EXPECT_EQ(Cell(81).Exists, -1);
  Leave("mapa1");
  EXPECT_TRUE(app.Exists("data/temp/_mapa2.qxm"));
  ASSERT_EQ(Cell(1).FloorItemLast, 0);
  EXPECT_EQ(Cell(1).FloorItems[0].Item, 3);
  EXPECT_EQ(Cell(1).FloorItems[0].OffsetX, 4);
  EXPECT_EQ(Cell(41).Explored, -1);
  EXPECT_EQ(Cell(81).Exists, 0);
}

// Lists that outlast a level, each with why; every other list of the world belongs to the level.
const std::map<std::string, const char*> kListsKeptByALevelChange = {
    {"MonsterTypes", "the monster database"},
    {"FallenItems", "items waiting for the levels they fell to"},
    {"ShopStock", "the open shop's stock"},
    {"SaveList", "the save folder's list"},
    {"DiaryLines", "the diary's lines"},
    {"MagicScreenSparks", "the magic screen's sparks"},
    {"GlowDots", "the screens' glowing dots"},
    {"MarkerScreenRects", "the automap's, sized when it is drawn"},
    {"EffectSparks", "a spell's effect over the view plays on"},
    {"TimedEvents", "events marked to outlast their level stay (see the test of them below)"},
    {"WallHotspots", "built again with the view after the change"},
};

std::map<std::string, size_t> LevelListLengths() {
  std::map<std::string, size_t> lengths;
  for (const WorldList& list : WorldLists()) {
    if (!kListsKeptByALevelChange.contains(list.Name)) lengths[list.Name] = list.Length();
  }
  return lengths;
}

// Nothing of the level left stays in a list the level owns: after a change into an empty level,
// each holds what it holds when a new game enters that level from the world at start-up. Every list
// of the world's table takes part, so one added later and forgotten by the change fails here.
TEST_F(LevelChangeTest, ALevelChangeLeavesNothingOfTheLevelLeftInTheLevelsLists) {
  WriteLevel({{"name", "mapa3"}, {"layout", {"", "", "", "...."}}});
  LoadMap("mapa1", -1);
  for (const WorldList& list : WorldLists()) list.Grow(2);
  // The draws of landing the grown list's flying objects.
  SpareDraws();
  Leave("mapa3");
  const std::map<std::string, size_t> afterTheChange = LevelListLengths();

  ArrangeWorld();
  LoadMap("mapa3", -1);
  const std::map<std::string, size_t> inANewGame = LevelListLengths();
  for (const auto& [name, length] : inANewGame) {
    EXPECT_EQ(afterTheChange.at(name), length)
        << name
        << " after a level change; a list that outlasts its level is named in kListsKeptByALevelChange";
  }
}

// A timed event of the level left goes with it; one marked to outlast its level fires later as it
// would have, its delay and start unchanged.
TEST_F(LevelChangeTest, OnlyTimedEventsMarkedToOutlastTheirLevelSurviveTheChange) {
  LoadMap("mapa1", -1);
  fake.clock.SetTick(5'000);
  ScheduleTimedEvent(11, 300, 0);
  ScheduleTimedEvent(12, 4'000, 1);
  ScheduleTimedEvent(13, 500, 0);
  Leave("mapa2");
  ASSERT_EQ(g.engine.TimedEventsUpper, 0);
  const TimedEvent& kept = g.engine.TimedEvents[0];
  EXPECT_EQ(kept.EventId, 12);
  EXPECT_EQ(kept.Delay, 4'000);
  EXPECT_EQ(kept.StartTick, 5'000);
  EXPECT_EQ(kept.KeepOnLevelChange, 1);
}

TEST_F(LevelChangeTest, ANewGameDoesNotWriteThePreviousGamesLevel) {
  LoadMap("mapa1", -1);
  LoadMap("mapa2", -1);
  EXPECT_FALSE(app.Exists("data/temp/_mapa1.qxm"));
  EXPECT_EQ(g.data.CurrentMapName, "mapa2");
}

TEST_F(LevelChangeTest, LoadingTheSameLevelAgainContinuesItButRestartsItsEntryTime) {
  WriteLevel({{"name", "mapa3"},
              {"cells", {{{"cell", 5}}}},
              {"monsters", {{{"type", 1}, {"cell", 5}, {"facing", 1}}}}});
  fake.random.Push({0.9f, 0.5f});  // the monster's mirror and action draws
  SpareDraws();
  fake.clock.SetTick(3'000'000);
  LoadMap("mapa3", -1);
  EXPECT_EQ(g.level.Monsters[0].FrightenedTime, -1);
  g.level.Monsters[0].Facing = 3;
  fake.clock.SetTick(3'004'000);
  KeysForLeaving();
  fake.random.Push({0.9f, 0.5f});
  SpareDraws();
  LoadMap("mapa3", 0);
  EXPECT_EQ(g.data.LevelEntryTick, 3'004'000);
  ASSERT_EQ(g.level.MonstersUpper, 0);
  EXPECT_EQ(g.level.Monsters[0].Facing, 3);
  EXPECT_EQ(g.level.Monsters[0].FrightenedTime, 0) << "a field the state file does not hold starts at zero";
  EXPECT_EQ(Cell(5).MonsterIndex, 0);
}

TEST_F(LevelChangeTest, TheNatureRingFollowsTheSpecialFlagOfTheLevel) {
  g.party.Party[0].Ring2 = kItemNatureRing;
  g.party.Party[1].Ring1 = kItemNatureRing;
  g.party.Party[2].Ring1 = kItemAmuletOfLife;
  LoadMap("mapa1", -1);  // the first level of a game changes nothing
  EXPECT_EQ(g.party.Party[0].ResistNature, 0);
  Leave("mapa2");
  EXPECT_EQ(g.party.Party[0].ResistNature, 25);
  EXPECT_EQ(g.party.Party[1].ResistNature, 25);
  EXPECT_EQ(g.party.Party[2].ResistNature, 0);
  Leave("mapa1");
  EXPECT_EQ(g.party.Party[0].ResistNature, 0);
  WriteLevel({{"name", "mapa4"}, {"special", 5}});
  Leave("mapa4");
  EXPECT_EQ(g.party.Party[0].ResistNature, 0) << "a flag other than 0 or -1 changes nothing";
  // Nothing holds the resistance to a range short of its 16 bits; at their top it stops.
  Leave("mapa1");
  g.party.Party[1].ResistNature = 24630;
  Leave("mapa2");
  EXPECT_EQ(g.party.Party[1].ResistNature, 24655);
  Leave("mapa1");
  EXPECT_EQ(g.party.Party[1].ResistNature, 24630);
  g.party.Party[1].ResistNature = 32760;
  Leave("mapa2");
  EXPECT_EQ(g.party.Party[1].ResistNature, INT16_MAX);
}

TEST_F(LevelChangeTest, Level24And29PutTheirFirstMonstersToSleepOncePerGame) {
  const json monsters = {{{"type", 1}, {"cell", 0}}, {{"type", 1}, {"cell", 1}}};
  WriteLevel({{"name", "mapa24"}, {"layout", {".."}}, {"monsters", monsters}});
  WriteLevel({{"name", "mapa29"}, {"layout", {"."}}, {"monsters", {monsters[0]}}});
  fake.random.Push({0.1f, 0.1f, 0.1f, 0.1f});
  SpareDraws();
  LoadMap("mapa24", -1);
  EXPECT_EQ(g.level.Monsters[0].Active, 0);
  EXPECT_EQ(g.level.Monsters[1].Active, -1);
  EXPECT_EQ(g.rules.StoryFlags[42], 1);
  fake.random.Push({0.1f, 0.1f, 0.1f, 0.1f});
  SpareDraws();
  LoadMap("mapa24", -1);
  EXPECT_EQ(g.level.Monsters[0].Active, -1) << "only once per game";
  fake.random.Push({0.1f, 0.1f});
  SpareDraws();
  LoadMap("mapa29", -1);
  EXPECT_EQ(g.level.Monsters[0].Active, 0) << "with one monster only monster 0 is changed";
  EXPECT_EQ(g.rules.StoryFlags[43], 1);
}

json Level19(const std::string& name) {
  const json door = {{"objects", {{{"visible", false}}}}};
  json cells = json::array();
  for (const auto& [cell, side] :
       {std::pair<int, const char*>{777, "west"}, {779, "east"}, {530, "west"}, {546, "east"}}) {
    cells.push_back({{"cell", cell}, {"sides", {{side, door}}}});
  }
  return {{"name", name}, {"cells", cells}};
}

TEST_F(LevelChangeTest, Level19ClosesItsFourSidesOnceTheMonstersAreRousedWhateverTheNamesCase) {
  WriteLevel(Level19("Mapa19"));
  g.rules.StoryFlags[kMonstersRousedFlag] = 1;
  LoadMap("Mapa19", -1);
  for (const auto& [cell, side] : {std::pair<int, int>{777, 3}, {779, 2}, {530, 3}, {546, 2}}) {
    EXPECT_EQ(Cell(cell).Sides[side].Kind, kSideClosedDoor) << cell;
    EXPECT_EQ(Cell(cell).Sides[side].WallObjects[0].Visible, -1) << cell;
  }
}

TEST_F(LevelChangeTest, LeavingLevel19WritesItsStateBeforeClosingTheSides) {
  WriteLevel(Level19("mapa19"));
  LoadMap("mapa19", -1);
  g.rules.StoryFlags[kMonstersRousedFlag] = 1;
  KeysForLeaving();
  SaveMapState();
  RunLeavingHooks();
  EXPECT_EQ(Cell(777).Sides[3].Kind, kSideClosedDoor);
  BinaryReader in(app.Read("data/temp/_mapa19.qxm"));
  const LevelStateFile state = ParseLevelStateFile(in, "mapa19", g.shell.MapCells, {4, 2});
  EXPECT_EQ(state.Cells[777].Sides[3].Kind, kSidePlain);
  EXPECT_EQ(state.Cells[777].Sides[3].Objects[0].Visible, 0);
}

TEST_F(LevelChangeTest, ALevelFileWhoseStoredNameDiffersInCaseIsDamaged) {
  WriteLevel({{"name", "mapa5"}, {"stored_name", "Mapa5.qxe"}});
  ExpectDamaged([] { LoadMap("mapa5", -1); });
}

class FallenItemsTest : public DataFilesTest {
 protected:
  void Queue(std::initializer_list<const char*> maps) {
    int16_t item = 0;
    for (const char* map : maps) g.data.FallenItems.push_back({item++, 100, 1, map});
    ResizeUpperList(g.data.FallenItems, g.data.FallenItemsUpper, g.data.FallenItems.size());
  }
  std::vector<int16_t> Left() const {
    std::vector<int16_t> items;
    for (const FallenItem& f : g.data.FallenItems) items.push_back(f.Item);
    return items;
  }
};

TEST_F(FallenItemsTest, ItemsOfTheLevelLoadedLeaveTheListAndOthersStay) {
  g.data.CurrentMapName = "mapa2";
  Queue({"mapa7", "mapa2", "mapa2", "mapa2"});
  DeliverFallenItems();
  EXPECT_EQ(Left(), std::vector<int16_t>{0});
  EXPECT_EQ(g.data.FallenItemsUpper, 0);
}

TEST_F(FallenItemsTest, TheOnlyEntryForThisLevelEmptiesTheList) {
  g.data.CurrentMapName = "mapa2";
  Queue({"mapa2"});
  DeliverFallenItems();
  EXPECT_EQ(g.data.FallenItemsUpper, -1);
  EXPECT_TRUE(g.data.FallenItems.empty());
}

TEST_F(FallenItemsTest, TheLevelNameIsComparedWithLetterCase) {
  g.data.CurrentMapName = "mapa2";
  Queue({"Mapa2", "mapa2", "MAPA2"});
  DeliverFallenItems();
  EXPECT_EQ(Left(), (std::vector<int16_t>{0, 2}));
  EXPECT_EQ(g.data.FallenItemsUpper, 1);
}

}  // namespace
