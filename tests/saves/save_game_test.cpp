// Listing, saving and loading whole games in a throw-away program folder: slots, order, the notice,
// failures at every write step, a whole game saved, loaded and saved again unchanged, and loads
// that keep the game in play when the file is bad.
#include <gmock/gmock.h>
#include <unistd.h>
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "core/upper_list.h"
#include "datafiles/datafiles_fixture.h"
#include "datakit/level_state_writer.h"
#include "datakit/level_writer.h"
#include "datakit/shop_writer.h"
#include "datakit/spell_database_writer.h"
#include "engine/directions.h"
#include "engine/projectiles.h"
#include "engine/visible_cells.h"
#include "levels/level_change.h"
#include "rules/live_monsters.h"
#include "rules/projectile_flight.h"
#include "saves/load_game.h"
#include "saves/save_file.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "screens/key_codes.h"
#include "screens/play_screen.h"
#include "screens/save_name_input.h"
#include "screens/screen_switching.h"
#include "screens/screen_transitions.h"
#include "support/planted_pipe.h"
#include "support/write_faults.h"
#include "world/game_modes.h"
#include "world/requests.h"
#include "world/spell_record.h"
#include "world/working_folders.h"

namespace {

class SaveGameTest : public DataFilesTest {
 protected:
  SaveGameTest() {
    g.data.StringTable.resize(100);
    g.data.StringTable[2] = "Saved by version";
    g.data.StringTable[3] = "this is";
    g.data.StringTable[4] = "Sorry.";
    g.data.StringTable[88] = "Game saved.";
    g.data.StringTable[89] = "Game loaded.";
    g.data.Items = ItemsOfClasses(std::vector<int16_t>(50, 0));
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 3);
    g.shell.GuiImages[kGuiCursor1] = 77;
    nlohmann::json spells = nlohmann::json::array();
    for (int s = 0; s < kSpellCount; ++s) spells.push_back({{"mana_cost", 5}, {"difficulty", 10}});
    app.Write("data/xdat/spells.dat", datakit::BuildSpellDatabase({{"spells", spells}}));
    WriteLevel("mapa1");
    Draws(200);
    LoadMap("mapa1", -1);
    g.engine.PartyCell = 41;
    g.party.Party[0].Name = "Ilse";
    g.party.Party[0].Face = 2;
    g.party.Party[0].NextLevelExperience = 272;  // a new member's, as creation sets it
    for (int m = 1; m < 4; ++m) g.party.Party[m].Face = -1;
    g.rules.PartyGold = 500;
    g.rules.HandItem = 77;
    g.shell.GameMode = kModePlay;
    fake.clock.SetNow({2026, 12, 17, 12, 0, 0});
  }
  // A level of the data folder: three rows of four floor cells.
  void WriteLevel(const std::string& name) {
    app.Write("data/maps/" + name + ".qxe",
              datakit::BuildLevelFile(
                  {{"name", name}, {"backdrop", "b.plx"}, {"layout", {"....", "....", "...."}}}));
  }
  // The state of a level left earlier, as the temp folder keeps it.
  static std::vector<uint8_t> LeftLevelState(const std::string& level) {
    return datakit::BuildLevelStateFile({{"name", level}});
  }
  void Draws(size_t n) {
    for (size_t i = 0; i < n; ++i) fake.random.Push(0.5f);
  }
  void Save(const std::string& title) {
    Draws(600);
    ListSaveGames();
    SaveGame(title);
  }
  std::vector<std::string> SaveFiles() const { return ListNames(app.Native("data/save")); }
  // A save file with only its first fields, as the list reads them.
  void WriteHead(const std::string& name, const std::string& title, double time, double date) {
    BinaryWriter out;
    out.U8(static_cast<uint8_t>(title.size()));
    for (char c : title) out.I16(static_cast<uint8_t>(c));
    out.F64(time);
    out.F64(date);
    app.Write("data/save/" + name, out.Data());
  }
};

TEST_F(SaveGameTest, TheListIsNewestFirstByDateThenTimeAndLeavesOutWhatIsNoSave) {
  WriteHead("save000.qxs", "old day late", 0.9, 100);
  WriteHead("save001.qxs", "new day early", 0.1, 101);
  WriteHead("SAVE002.QXS", "new day late", 0.8, 101);
  WriteHead("save003.qxs", "same moment", 0.8, 101);
  WriteHead("notes.qxs", "no save", 0.5, 200);
  WriteHead("saveabc.qxs", "no number", 0.5, 200);
  app.Write("data/save/save004.qxs", {2, 65});  // shorter than its title
  ListSaveGames();
  ASSERT_EQ(g.saves.SaveListUpper, 3);
  std::vector<std::string> titles;
  for (const SaveListEntry& e : g.saves.SaveList) titles.push_back(e.Title);
  EXPECT_EQ(titles,
            (std::vector<std::string>{"new day late", "same moment", "new day early", "old day late"}));
  EXPECT_EQ(g.saves.SaveList[0].Slot, 2);
}

TEST_F(SaveGameTest, ANewTitleTakesTheNextSlotAndTheSameTitleInOtherLettersReplacesItsSave) {
  WriteHead("save000.qxs", "a", 0.1, 100);
  WriteHead("save001.qxs", "b", 0.1, 100);
  WriteHead("save002.qxs", "Deep Vault", 0.1, 100);
  Save("first");
  EXPECT_TRUE(app.Exists("data/save/save003.qxs"));
  EXPECT_TRUE(g.covers.NoticeText.starts_with("Game saved.")) << g.covers.NoticeText;
  EXPECT_EQ(g.saves.SaveListUpper, 3);
  Save("DEEP VAULT");
  EXPECT_EQ(g.saves.SaveListUpper, 3);
  EXPECT_EQ(SaveFiles(),
            (std::vector<std::string>{"save000.qxs", "save001.qxs", "save002.qxs", "save003.qxs"}));
  ListSaveGames();
  bool found = false;
  for (const SaveListEntry& entry : g.saves.SaveList) {
    if (entry.Slot != 2) continue;
    found = true;
    EXPECT_EQ(entry.Title, "DEEP VAULT");
    EXPECT_EQ(entry.SaveDate, 46373);  // 17 December 2026
    EXPECT_EQ(entry.SaveTime, 0.5);
  }
  EXPECT_TRUE(found);
}

// A quick save or load lists the saves as a fresh read of the folder would, order, slots, titles and
// moments alike (a save that lists under a file name of other letters included: a save over it is a
// file of its own), from one listing of the folder: a save reads the folder no further, and only
// the head of the file written since is read again.
TEST_F(SaveGameTest, SavesWrittenAreListedAsTheFolderWouldListThemFromOneListing) {
  WriteHead("save000.qxs", "a", 0.1, 46373);
  WriteHead("SAVE001.QXS", "upper", 0.7, 46373);
  WriteHead("save004.qxs", "same moment", 0.5, 46373);
  const auto listed = [] {
    std::vector<std::tuple<std::string, int16_t, double, double>> rows;
    for (const SaveListEntry& e : g.saves.SaveList)
      rows.emplace_back(e.Title, e.Slot, e.SaveTime, e.SaveDate);
    return rows;
  };
  int folderReads = 0;
  int headReads = 0;
  const auto countReads = [&] {
    folderReads = 0;
    headReads = 0;
    SetFileFaultHook([&](FileOp op, const std::filesystem::path& path) {
      // A save lists the temp folder for the level states it carries; only the save folder counts.
      folderReads += op == FileOp::List && path.filename() == "save";
      headReads += op == FileOp::Read && path.parent_path().filename() == "save";
      return false;
    });
  };
  ListKnownSaves();
  EXPECT_EQ(g.saves.SaveListUpper, 2);
  struct Step {
    std::string Title;
    int16_t Hour;
  };
  // A new title, one in other letters than its save's, the same moment as another save, one that
  // lands on a slot below a listed one, and one saved over again.
  for (const Step& step :
       {Step{"first", 12}, Step{"UPPER", 13}, Step{"second", 12}, Step{"A", 14}, Step{"first", 15}}) {
    SCOPED_TRACE(step.Title);
    fake.clock.SetNow({2026, 12, 17, step.Hour, 0, 0});
    Draws(600);
    countReads();
    ListKnownSaves();
    SaveGame(step.Title);
    EXPECT_EQ(folderReads, 1);
    EXPECT_EQ(headReads, 0);
    countReads();
    ListKnownSaves();
    SetFileFaultHook({});
    EXPECT_EQ(folderReads, 1);
    EXPECT_EQ(headReads, 1);
    const auto known = listed();
    ListSaveGames();
    EXPECT_EQ(known, listed());
  }
  EXPECT_EQ(SaveFiles(), (std::vector<std::string>{"SAVE001.QXS", "save000.qxs", "save001.qxs", "save003.qxs",
                                                   "save004.qxs", "save005.qxs"}));
}

// Saves of one moment list in the order of their file names, whatever order the folder lists its
// files in: when the folder is read whole, when the check finds nothing changed (and reads no head),
// and when the check finds one file changed (and reads that head alone).
TEST_F(SaveGameTest, SavesOfOneMomentListInTheOrderOfTheirFileNames) {
  for (int16_t slot = 39; slot >= 0; --slot) WriteHead(SaveFileName(slot, ".qxs"), "same", 0.5, 46373);
  WriteHead("SAVE040.QXS", "same", 0.5, 46373);  // capitals come before small letters
  std::vector<int16_t> byName = {40};
  for (int16_t slot = 0; slot < 40; ++slot) byName.push_back(slot);
  const auto slots = [] {
    std::vector<int16_t> listed;
    for (const SaveListEntry& e : g.saves.SaveList) listed.push_back(e.Slot);
    return listed;
  };
  int headReads = 0;
  SetFileFaultHook([&](FileOp op, const std::filesystem::path& path) {
    headReads += op == FileOp::Read && path.parent_path().filename() == "save";
    return false;
  });
  ListSaveGames();
  EXPECT_EQ(slots(), byName);
  EXPECT_EQ(headReads, 41);
  headReads = 0;
  ListKnownSaves();
  EXPECT_EQ(slots(), byName);
  EXPECT_EQ(headReads, 0);
  // A longer title: the file's size changes, whatever the clock's grain.
  WriteHead("save017.qxs", "same, saved again", 0.5, 46373);
  ListKnownSaves();
  SetFileFaultHook({});
  EXPECT_EQ(slots(), byName);
  EXPECT_EQ(headReads, 1);
  EXPECT_EQ(g.saves.SaveList[18].Title, "same, saved again");
}

// The full listing keeps the folder as the check after it finds it: saves, a link to a save, a file
// shorter than its head, one whose reading failed, a pipe. Right after it, a check reads no head
// again and gives the same list; the save whose reading failed stays out, as its file is unchanged.
TEST_F(SaveGameTest, AFullListingIsWhatTheCheckRightAfterItFindsUnchanged) {
  WriteHead("save000.qxs", "first", 0.5, 46373);
  std::filesystem::create_symlink("save000.qxs", app.Native("data/save/save001.qxs"));
  app.Write("data/save/save002.qxs", {2, 65});
  WriteHead("save003.qxs", "unread", 0.5, 46373);
  PlantedPipe pipe(app.Native("data/save/save004.qxs"));
  WriteHead("save005.qxs", "later", 0.6, 46373);
  const auto titles = [] {
    std::vector<std::pair<int16_t, std::string>> rows;
    for (const SaveListEntry& e : g.saves.SaveList) rows.emplace_back(e.Slot, e.Title);
    return rows;
  };
  const decltype(titles()) expected = {{5, "later"}, {0, "first"}, {1, "first"}};
  int headReads = 0;
  SetFileFaultHook([&](FileOp op, const std::filesystem::path& path) {
    if (op != FileOp::Read || path.parent_path().filename() != "save") return false;
    ++headReads;
    return path.filename() == "save003.qxs";
  });
  ListSaveGames();
  EXPECT_EQ(titles(), expected);
  EXPECT_EQ(headReads, 5);  // each regular file once, the link's too; the pipe never
  headReads = 0;
  ListKnownSaves();
  EXPECT_EQ(titles(), expected);
  EXPECT_EQ(headReads, 0);
  SetFileFaultHook({});
  EXPECT_FALSE(pipe.Opened());
}

// Another program changes the save folder while the game runs: each quick save, quick load and
// emergency save first checks the saves it knows against the folder, so it acts on what a fresh
// listing shows. The folder holds an earlier game (save000) and the quick save (save001), both
// listed, when the other program changes it.
TEST_F(SaveGameTest, TheQuickAndEmergencySavesAndTheQuickLoadSeeWhatAnotherProgramChanged) {
  const std::string quick = "* Quicksave *";
  const std::string emergency = "* Nouzov\xFD save *";
  const std::filesystem::path aside = app.Native("aside.qxs");
  const auto titleOf = [&](const std::string& name) {
    const std::vector<uint8_t> bytes = app.Read("data/save/" + name);
    BinaryReader in(
        std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min<std::ptrdiff_t>(64, std::ssize(bytes))));
    return ReadSaveFileHead(in).Title;
  };
  const auto renumberedBySecondCopy = [&] {
    std::filesystem::remove(app.Native("data/save/save000.qxs"));
    PrepareSaveFolder();
  };
  enum class Key { QuickLoad, QuickSave, EmergencySave };
  enum class Load { None, TheQuickSave };
  app.MakeFolder("data/save");
  const struct {
    const char* name;
    std::function<void()> before;  // the folder as the game last listed it
    std::function<void()> change;  // what the other program does
    Key key;
    Load load;  // for the quick load: what the fade's end loads
    std::vector<std::string> files;
    std::vector<std::string> titles;  // of the files, in their order
  } cases[] = {
      {"a quick save deleted: the quick load does nothing",
       [] {},
       [&] { std::filesystem::remove(app.Native("data/save/save001.qxs")); },
       Key::QuickLoad,
       Load::None,
       {"save000.qxs"},
       {"earlier game"}},
      {"a quick save copied in: the quick load loads it",
       [&] {
         std::filesystem::rename(app.Native("data/save/save001.qxs"), aside);
         ListSaveGames();  // as the load screen reads the folder
       },
       [&] { std::filesystem::rename(aside, app.Native("data/save/save001.qxs")); },
       Key::QuickLoad,
       Load::TheQuickSave,
       {"save000.qxs", "save001.qxs"},
       {"earlier game", quick}},
      {"the quick save replaced by another: the quick load does nothing",
       [] {},
       [&] { WriteHead("save001.qxs", "another game", 0.3, 46373); },
       Key::QuickLoad,
       Load::None,
       {"save000.qxs", "save001.qxs"},
       {"earlier game", "another game"}},
      {"the quick save replaced by another: the quick save writes a file of its own",
       [] {},
       [&] { WriteHead("save001.qxs", "another game", 0.3, 46373); },
       Key::QuickSave,
       Load::None,
       {"save000.qxs", "save001.qxs", "save002.qxs"},
       {"earlier game", "another game", quick}},
      {"renumbered by a second copy: the quick load loads the quick save",
       [] {},
       renumberedBySecondCopy,
       Key::QuickLoad,
       Load::TheQuickSave,
       {"save000.qxs"},
       {quick}},
      {"renumbered by a second copy: the quick save replaces the quick save",
       [] {},
       renumberedBySecondCopy,
       Key::QuickSave,
       Load::None,
       {"save000.qxs"},
       {quick}},
      {"a file of the quick save's title copied in: the quick save replaces the newer of the two",
       [] {},
       [&] { WriteHead("save002.qxs", quick, 0.99, 46373); },
       Key::QuickSave,
       Load::None,
       {"save000.qxs", "save001.qxs", "save002.qxs"},
       {"earlier game", quick, quick}},
      {"a file of the emergency save's title copied in: the emergency save replaces it",
       [] {},
       [&] { WriteHead("save002.qxs", emergency, 0.2, 46373); },
       Key::EmergencySave,
       Load::None,
       {"save000.qxs", "save001.qxs", "save002.qxs"},
       {"earlier game", quick, emergency}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : SaveFiles()) std::filesystem::remove(app.Native("data/save/" + name));
    WriteHead("save000.qxs", "earlier game", 0.1, 46373);
    fake.clock.SetNow({2026, 12, 17, 12, 0, 0});
    g.rules.PartyGold = 500;
    Save(quick);
    c.before();
    g.shell.GameMode = kModePlay;
    g.screens.SaveNameText.clear();
    ListKnownSaves();
    c.change();
    g.rules.PartyGold = 1;
    fake.messages.Clear();
    g.covers.NoticeText.clear();
    fake.clock.SetNow({2026, 12, 17, 13, 0, 0});
    Draws(600);
    switch (c.key) {
      case Key::QuickLoad:
        kPlayScreen.key(kL, 0);
        if (!g.screens.SaveNameText.empty()) LoadGame(g.screens.SaveNameText);  // the fade's end
        EXPECT_EQ(g.screens.SaveNameText, c.load == Load::None ? "" : quick);
        EXPECT_EQ(g.rules.PartyGold, c.load == Load::None ? 1 : 500);
        break;
      case Key::QuickSave:
        kPlayScreen.key(kQ, 0);
        EXPECT_TRUE(g.covers.NoticeText.starts_with("Game saved.")) << g.covers.NoticeText;
        break;
      case Key::EmergencySave:
        ListKnownSaves();
        EXPECT_TRUE(SaveGame(emergency));
        break;
    }
    EXPECT_TRUE(fake.messages.Shown().empty()) << fake.messages.Shown().front().text;
    const bool sameFiles = SaveFiles() == c.files;
    EXPECT_TRUE(sameFiles) << ::testing::PrintToString(SaveFiles());
    for (size_t i = 0; sameFiles && i < c.files.size(); ++i)
      EXPECT_EQ(titleOf(c.files[i]), c.titles[i]) << c.files[i];
    // The save the key wrote is the whole game, where the other program's heads are not.
    if (c.key != Key::QuickLoad) {
      ListSaveGames();
      EXPECT_DOUBLE_EQ(g.saves.SaveList[0].SaveTime, 13.0 / 24) << "the newest save is the key's";
      const std::string file = SaveFileName(g.saves.SaveList[0].Slot, ".qxs");
      EXPECT_GT(app.Read("data/save/" + file).size(), 1000u) << file;
    }
  }
}

// A save that another program replaces between the quick load's key and the fade's end is not
// loaded in the listed one's place: the title the file holds is the one asked for, or the game
// goes on and says why.
TEST_F(SaveGameTest, AQuickSaveReplacedBeforeTheFadesEndIsNotLoaded) {
  g.rules.PartyGold = 500;
  Save("* Quicksave *");
  g.shell.GameMode = kModePlay;
  kPlayScreen.key(kL, 0);
  ASSERT_EQ(g.screens.SaveNameText, "* Quicksave *");
  g.rules.PartyGold = 1;
  Save("another game");
  std::filesystem::rename(app.Native("data/save/save001.qxs"), app.Native("data/save/save000.qxs"));
  LoadGame(g.screens.SaveNameText);
  EXPECT_EQ(g.rules.PartyGold, 1);
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_EQ(
      fake.messages.Shown()[0].text,
      "The saved game * Quicksave * has been moved or replaced since the saves were listed: nothing was "
      "loaded.");
}

TEST_F(SaveGameTest, ANewSaveNeverTakesASlotAFileAlreadyUses) {
  WriteHead("save001.qxs", "only", 0.1, 100);
  Save("next");
  EXPECT_TRUE(app.Exists("data/save/save002.qxs"));
  EXPECT_EQ(app.Read("data/save/save001.qxs").size(), 1u + 2 * 4 + 16);
}

// A pipe under a save's name holds nothing up and is never opened (opening it waits for a writer
// for good): the list leaves it out, a new save (a quick or an emergency one too) takes the next
// name that nothing holds, and a listed save that a pipe has replaced is refused as one that cannot
// be read.
TEST_F(SaveGameTest, APipeUnderASaveNameIsNoSaveNoFreeSlotAndNeverOpened) {
  Save("first");
  PlantedPipe atNextSlot(app.Native("data/save/save001.qxs"));
  Save("second");
  EXPECT_TRUE(app.Exists("data/save/save002.qxs"));
  ListSaveGames();
  EXPECT_EQ(g.saves.SaveListUpper, 1);
  std::filesystem::remove(app.Native("data/save/save000.qxs"));
  PlantedPipe inPlaceOfASave(app.Native("data/save/save000.qxs"));
  const size_t shown = fake.messages.Shown().size();
  LoadGame("first");
  ASSERT_EQ(fake.messages.Shown().size(), shown + 1);
  EXPECT_EQ(fake.messages.Shown().back().text, kRefusedSaveText);
  EXPECT_FALSE(atNextSlot.Opened());
  EXPECT_FALSE(inPlaceOfASave.Opened());
  EXPECT_TRUE(atNextSlot.StillThere());
}

// A file manager's copy of a save ("save000 (copy).qxs") is renumbered into a slot of its own and
// lists under the same title. The row the player chooses is the one loaded, saved over or deleted;
// a title that no row chose (typed, or the quick load's) takes the first listed save of it.
TEST_F(SaveGameTest, OfTwoSavesWithOneTitleTheChosenRowIsTheOneActedOn) {
  fake.clock.SetNow({2026, 12, 17, 12, 0, 0});
  g.rules.PartyGold = 100;
  Save("twin");
  app.Write("data/save/save000 (copy).qxs", app.Read("data/save/save000.qxs"));
  PrepareSaveFolder();
  // Played on and saved under the title again: the two files now differ, the newer listed first.
  fake.clock.SetNow({2026, 12, 17, 12, 5, 0});
  g.rules.PartyGold = 200;
  Save("twin");
  ASSERT_EQ(SaveFiles(), (std::vector<std::string>{"save000.qxs", "save001.qxs"}));
  const std::vector<uint8_t> files[2] = {app.Read("data/save/save000.qxs"),
                                         app.Read("data/save/save001.qxs")};
  const int32_t rowGold[2] = {200, 100};

  enum class Act { Load, Save, Delete };
  const struct {
    const char* name;
    Act act;
    int16_t row;  // the row chosen, -1 for a title that no row chose
    std::string title;
    int expectedRow;
  } cases[] = {
      {"load the second row", Act::Load, 1, "", 1},
      {"load the first row", Act::Load, 0, "", 0},
      {"load by the title alone", Act::Load, -1, "twin", 0},
      {"save over the second row", Act::Save, 1, "", 1},
      {"save under the title in other letters", Act::Save, -1, "TWIN", 0},
      {"delete the second row", Act::Delete, 1, "", 1},
      {"delete the first row", Act::Delete, 0, "", 0},
      {"delete by the title alone", Act::Delete, -1, "twin", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.Write("data/save/save000.qxs", files[0]);
    app.Write("data/save/save001.qxs", files[1]);
    fake.clock.SetNow({2026, 12, 17, 12, 10, 0});
    g.rules.PartyGold = 300;
    Draws(800);
    g.shell.GameMode = c.act == Act::Save ? kModeSaveList : kModeLoadList;
    ListSaveGames();
    ASSERT_EQ(g.saves.SaveListUpper, 1);
    const SaveListEntry rows[2] = {g.saves.SaveList[0], g.saves.SaveList[1]};
    ASSERT_EQ(rows[0].Title, rows[1].Title);
    if (c.row >= 0) {
      SelectSaveEntry(c.row);
    } else {
      g.screens.SaveNameText = c.title;
    }
    const SaveListEntry& acted = rows[c.expectedRow];
    const SaveListEntry& other = rows[1 - c.expectedRow];
    switch (c.act) {
      case Act::Load:
        LoadGame(g.screens.SaveNameText);
        ASSERT_EQ(g.shell.GameMode, kModePlay);
        EXPECT_EQ(g.rules.PartyGold, rowGold[c.expectedRow]);
        break;
      case Act::Save: {
        SaveGame(g.screens.SaveNameText);
        EXPECT_EQ(SaveFiles(), (std::vector<std::string>{"save000.qxs", "save001.qxs"}));
        EXPECT_NE(app.Read("data/save/" + SaveFileName(acted.Slot, ".qxs")), files[acted.Slot]);
        EXPECT_EQ(app.Read("data/save/" + SaveFileName(other.Slot, ".qxs")), files[other.Slot]);
        break;
      }
      case Act::Delete:
        DeleteSelectedSave();
        ASSERT_EQ(g.saves.SaveListUpper, 0);
        EXPECT_EQ(g.saves.SaveList[0].SaveTime, other.SaveTime);
        EXPECT_EQ(app.Read("data/save/save000.qxs"), files[other.Slot]);
        break;
    }
    for (const std::string& name : SaveFiles()) std::filesystem::remove(app.Native("data/save/" + name));
  }
}

// With every slot taken a new title is refused before anything is written or deleted, and a name
// longer than a slot's ("save1000.qxs", which an earlier version wrote as the thousand-and-first
// save) is no save of the list: read by its characters 5 to 7 it would stand for slot 100.
TEST_F(SaveGameTest, AThousandSavesTakeEverySlotAndANewTitleIsRefusedWithNothingWritten) {
  for (int slot = 0; slot < 1000; ++slot) {
    WriteHead(SaveFileName(slot, ".qxs"), "game " + std::to_string(slot), 0.5, 40000 + slot);
  }
  WriteHead("save1000.qxs", "stray", 0.5, 47000);
  WriteHead("save100.qxs.bak", "copy", 0.5, 47001);
  const std::vector<std::string> before = SaveFiles();
  const std::vector<uint8_t> slot100 = app.Read("data/save/save100.qxs");
  Save("one more");
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_EQ(fake.messages.Shown()[0].text, "The game cannot be saved: every save slot is taken.");
  EXPECT_EQ(SaveFiles(), before);
  EXPECT_EQ(app.Read("data/save/save100.qxs"), slot100);
  ASSERT_EQ(g.saves.SaveListUpper, 999);
  for (const SaveListEntry& entry : g.saves.SaveList) {
    EXPECT_EQ(entry.Title, "game " + std::to_string(entry.Slot)) << "slot " << entry.Slot;
  }

  // A slot freed in the middle is found though the list's end is the last slot.
  std::filesystem::remove(app.Native("data/save/save500.qxs"));
  Save("one more");
  EXPECT_EQ(fake.messages.Shown().size(), 1u);
  ListSaveGames();
  EXPECT_EQ(g.saves.SaveList[0].Title, "one more");
  EXPECT_EQ(g.saves.SaveList[0].Slot, 500);

  // A slot another program frees is found by the quick save too: the saves it knows are checked
  // against the folder first.
  std::filesystem::remove(app.Native("data/save/save300.qxs"));
  g.shell.GameMode = kModePlay;
  fake.clock.SetNow({2026, 12, 17, 23, 0, 0});
  Draws(600);
  kPlayScreen.key(kQ, 0);
  EXPECT_EQ(fake.messages.Shown().size(), 1u);
  ListSaveGames();
  EXPECT_EQ(g.saves.SaveList[0].Title, "* Quicksave *");
  EXPECT_EQ(g.saves.SaveList[0].Slot, 300);
}

// The first steps write the level in play into data/temp (a full temp folder), the last ones the
// save itself: either way the save says it cannot be written and the game goes on.
TEST_F(SaveGameTest, AFailedWriteAtAnyStepKeepsThePreviousSaveAndListsNothingNew) {
  Save("kept");
  const std::vector<uint8_t> before = app.Read("data/save/save000.qxs");
  for (const char* title : {"kept", "new"}) {
    SCOPED_TRACE(title);
    std::set<std::string> failedFiles;
    size_t shown = 0;
    const int failed = FailEachWriteStepInTurn(
        [&] {
          shown = fake.messages.Shown().size();
          g.covers.NoticeText.clear();
          EXPECT_NO_THROW(Save(title));
        },
        [&](const std::string& step) {
          SCOPED_TRACE(step);
          failedFiles.insert(step.substr(step.find(" on ") + 4));
          ASSERT_EQ(fake.messages.Shown().size(), shown + 1);
          EXPECT_THAT(fake.messages.Shown().back().text,
                      ::testing::HasSubstr("cannot be written: Input/output error."));
          EXPECT_TRUE(g.covers.NoticeText.empty());
          EXPECT_EQ(app.Read("data/save/save000.qxs"), before);
          EXPECT_EQ(SaveFiles(), (std::vector<std::string>{"save000.qxs"}));
          EXPECT_EQ(g.saves.SaveListUpper, 0);
          EXPECT_EQ(g.shell.GameRunning, -1);
          EXPECT_EQ(g.data.CurrentMapName, "mapa1");
        });
    // The level's state: made and filled, renamed (a working file, not flushed); the save: made and
    // filled, flushed, renamed.
    EXPECT_EQ(failed, 5);
    EXPECT_TRUE(
        std::ranges::any_of(failedFiles, [](const std::string& f) { return f.starts_with("_mapa1.qxm"); }));
  }
  // The save folder is flushed after the rename: until that is done the file is in place but not
  // known to be on the disk, and the game does not call it saved.
  const size_t shown = fake.messages.Shown().size();
  g.covers.NoticeText.clear();
  SetFileFaultHook([&](FileOp op, const std::filesystem::path& path) {
    return op == FileOp::Flush && path.filename() == "save";
  });
  Save("newest");
  SetFileFaultHook({});
  ASSERT_EQ(fake.messages.Shown().size(), shown + 1);
  EXPECT_THAT(fake.messages.Shown().back().text,
              ::testing::HasSubstr("cannot be written: Input/output error."));
  EXPECT_TRUE(g.covers.NoticeText.empty());
  EXPECT_EQ(g.saves.SaveListUpper, 1) << "the list takes the save only once it is on the disk";
}

// Saves kept on another disk: data/save is a link the player made, and saving and loading go
// through it as through a plain folder. data/temp is the game's own: a link there is removed as a
// link when the load clears the folder, nothing behind it is touched, and the loaded game's files
// go into a real folder.
TEST_F(SaveGameTest, ASaveFolderThatIsALinkKeepsWorkingATempFolderLinkGivesWayToARealOne) {
  const std::filesystem::path disk =
      std::filesystem::temp_directory_path() / ("velmorath-disk-" + std::to_string(::getpid()));
  std::filesystem::remove_all(app.Native("data/temp"));
  for (const char* folder : {"save", "temp"}) {
    std::filesystem::create_directories(disk / folder);
    std::filesystem::create_directory_symlink(disk / folder, app.Native(std::string("data/") + folder));
  }
  Save("far away");
  EXPECT_TRUE(std::filesystem::exists(disk / "save" / "save000.qxs"));
  const std::vector<uint8_t> stateBehindTheLink = app.Read("data/temp/_mapa1.qxm");
  g.rules.PartyGold = 1;
  Draws(400);
  ListSaveGames();
  LoadGame("far away");
  EXPECT_EQ(g.rules.PartyGold, 500);
  EXPECT_TRUE(g.covers.NoticeText.starts_with("Game loaded.")) << g.covers.NoticeText;
  EXPECT_FALSE(std::filesystem::is_symlink(app.Native("data/temp")));
  EXPECT_TRUE(app.Exists("data/temp/_mapa1.qxm"));
  EXPECT_EQ(ReadWholeFile(disk / "temp" / "_mapa1.qxm", SIZE_MAX).value_or(std::vector<uint8_t>{}),
            stateBehindTheLink);
  EXPECT_TRUE(std::filesystem::is_symlink(app.Native("data/save")));
  std::filesystem::remove_all(disk);
}

TEST_F(SaveGameTest, AValueTheFileCannotHoldRefusesTheSaveBeforeAnythingIsWritten) {
  // A name of 256 characters: its count is a Byte.
  g.party.Party[0].Name.assign(256, 'x');
  g.covers.NoticeText.clear();
  Save("too long");
  EXPECT_TRUE(SaveFiles().empty());
  EXPECT_EQ(g.saves.SaveListUpper, -1);
  EXPECT_TRUE(g.covers.NoticeText.empty());
  ASSERT_FALSE(fake.messages.Shown().empty());
}

TEST_F(SaveGameTest, LoadingBringsBackTheSavedGameWithItsTimersAndLevelStates) {
  g.party.Party[0].HasteTime = 30'000;
  g.party.Party[0].HasteStart = fake.clock.GetTickCount() - 10'000;
  g.rules.StoryFlags[4] = 9;
  g.story.DiaryLines = {"met the smith"};
  ResizeUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, 1);
  Save("here");
  g.rules.PartyGold = 1;
  g.party.Party[0].Name = "Other";
  g.rules.StoryFlags[4] = 0;
  app.Write("data/temp/_mapa9.qxm", LeftLevelState("mapa9"));  // a level visited after the save
  fake.clock.Advance(60'000);
  Draws(400);
  ListSaveGames();
  LoadGame("here");
  EXPECT_EQ(g.rules.PartyGold, 500);
  EXPECT_EQ(g.party.Party[0].Name, "Ilse");
  EXPECT_EQ(g.party.Party[0].Face, 2);
  EXPECT_EQ(g.party.Party[1].Face, -1);
  EXPECT_EQ(g.rules.HandItem, 77);
  EXPECT_EQ(g.rules.StoryFlags[4], 9);
  EXPECT_EQ(g.story.DiaryShown, 0);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.shell.GameRunning, -1);
  EXPECT_EQ(g.data.CurrentMapName, "mapa1");
  // 20 of the haste's 30 seconds are still to run.
  EXPECT_EQ(fake.clock.GetTickCount() - g.party.Party[0].HasteStart, 10'000);
  EXPECT_FALSE(app.Exists("data/temp/_mapa9.qxm"));
  EXPECT_TRUE(app.Exists("data/temp/_mapa1.qxm"));
  EXPECT_TRUE(g.covers.NoticeText.starts_with("Game loaded.")) << g.covers.NoticeText;
}

// The game in play stays as it was: nothing is cleared before the whole file has been read.
TEST_F(SaveGameTest, ADamagedOrForeignSaveIsShownWithItsMessageAndTheGameGoesOn) {
  Save("good");
  const std::vector<uint8_t> good = app.Read("data/save/save000.qxs");
  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::string message;
    // A damaged data file met on the way is named on standard error, as the level change would name
    // it; a damaged save has no such line.
    std::string line = "";
  };
  const std::string levelLine = std::string(kProgramTitle) + ": data/maps/mapa1.qxe: ";
  const std::vector<uint8_t> levelFile = app.Read("data/maps/mapa1.qxe");
  std::vector<uint8_t> noise(levelFile.size());
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 151 + 17);
  const size_t version = 1 + 2 * 4 + 16;
  const std::vector<Case> cases = {
      {"cut short",
       [&] {
         app.Write("data/save/save000.qxs", {good.begin(), good.end() - 3});
       },
       kRefusedSaveText},
      {"another version",
       [&] {
         std::vector<uint8_t> bytes = good;
         bytes[version] = 7;
         app.Write("data/save/save000.qxs", bytes);
       },
       "Saved by version (-7-)! this is -9-. Sorry."},
      {"a level that is not there", [&] { std::filesystem::remove(app.Native("data/maps/mapa1.qxe")); },
       kRefusedSaveText, levelLine + "missing\n"},
      {"a level cut short",
       [&] {
         app.Write("data/maps/mapa1.qxe", {levelFile.begin(), levelFile.end() - 3});
       },
       kRefusedSaveText, levelLine + "cut short\n"},
      {"an empty level", [&] { app.Write("data/maps/mapa1.qxe", {}); }, kRefusedSaveText,
       levelLine + "cut short\n"},
      {"a level of noise", [&] { app.Write("data/maps/mapa1.qxe", noise); }, kRefusedSaveText,
       levelLine + "a character code outside a byte\n"},
      {"the file gone", [&] { std::filesystem::remove(app.Native("data/save/save000.qxs")); },
       kRefusedSaveText},
      // Found only when the party walks into that level, it would end the game loaded from it.
      {"a damaged embedded level state",
       [&] {
         WriteLevel("mapa6");
         std::vector<uint8_t> state = LeftLevelState("mapa6");
         state.pop_back();
         app.Write("data/temp/_mapa6.qxm", state);
         Save("good");
         std::filesystem::remove(app.Native("data/temp/_mapa6.qxm"));
       },
       kRefusedSaveText},
  };
  // A state of the level in play that is not the one the save carries.
  const std::vector<uint8_t> inPlay = LeftLevelState("mapa1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draws(200);
    ListSaveGames();
    c.spoil();
    app.Write("data/temp/_mapa1.qxm", inPlay);
    g.rules.PartyGold = 321;
    const size_t shown = fake.messages.Shown().size();
    ::testing::internal::CaptureStderr();
    LoadGame("good");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
    ASSERT_EQ(fake.messages.Shown().size(), shown + 1);
    EXPECT_EQ(fake.messages.Shown().back().text, c.message);
    EXPECT_EQ(g.rules.PartyGold, 321);
    EXPECT_EQ(g.party.Party[0].Name, "Ilse");
    EXPECT_EQ(g.data.CurrentMapName, "mapa1");
    EXPECT_EQ(ListNames(app.Native("data/temp")), (std::vector<std::string>{"_mapa1.qxm"}));
    EXPECT_EQ(app.Read("data/temp/_mapa1.qxm"), inPlay);
    app.Write("data/save/save000.qxs", good);
    WriteLevel("mapa1");
  }
}

// A game in play with every saved list filled, saved, loaded and saved again at the same moment
// gives the same file: every field the file holds went into the running game and came back out,
// the level states and shop stocks of the temp folder included.
TEST_F(SaveGameTest, SavingTheLoadedGameAgainGivesTheSameFile) {
  // A door between cells 42 and 43 whose closing is pending.
  const nlohmann::json door = {
      {"wall", false}, {"kind", 5}, {"objects", {{{"kind", 1}, {"picture", "door.plx"}}}}};
  app.Write("data/maps/mapa1.qxe",
            datakit::BuildLevelFile({{"name", "mapa1"},
                                     {"backdrop", "b.plx"},
                                     {"layout", {"....", "....", "...."}},
                                     {"cells",
                                      {{{"at", {2, 1}}, {"sides", {{"east", door}}}},
                                       {{"at", {3, 1}}, {"sides", {{"west", door}}}}}}}));
  Draws(200);
  LoadMap("mapa1", -1);
  // As in play: the cells in sight are marked seen, which loading does again.
  RefreshViewLists();
  const int32_t now = fake.clock.GetTickCount();
  RulesState& r = g.rules;
  PartyMember& ilse = g.party.Party[0];
  ilse.Health = 12.5f;
  ilse.MaxHealth = 20;
  ilse.Experience = 345;
  ilse.Backpack[2] = 17;
  ilse.Weapon = 3;
  ilse.BlessTime = 40'000;
  ilse.BlessStart = now - 7'000;
  ilse.PoisonStrength = 0.5f;
  ilse.PoisonTime = 9'000;
  ilse.PoisonStart = now - 1'000;
  ilse.PoisonLastTick = now - 500;
  ilse.StatusEffects[0] = 4;
  ilse.StatusEffectCount = 1;
  r.HandHoldsItem = -1;
  r.HandItem = 21;
  r.ActiveMember = 0;
  g.party.MapRevealTime = 60'000;
  g.party.MapRevealStart = now - 2'000;
  g.data.Spells[3].Known = -1;
  g.data.Spells[3].Level = 2;
  MonsterInstance m;
  m.Cell = 42;
  m.Type = 1;
  m.Facing = 2;
  m.Health = 7.5f;
  m.MaxHealth = 11;
  m.Loot = {5, 6};
  m.LootUpper = 1;
  m.ActionTick = now - 300;
  m.RegenTick = now - 4'000;
  m.FrightenedTime = -1;
  m.ParalysisTime = 3'000;
  m.ParalysisStart = now - 1'500;
  MonsterInstance m2 = m;
  m2.Cell = 81;
  m2.Type = 2;
  m2.Loot.clear();
  m2.LootUpper = -1;
  g.level.Monsters = {m, m2};
  g.level.MonstersUpper = 1;
  g.shell.MapCells[42].MonsterIndex = 0;
  g.shell.MapCells[81].MonsterIndex = 1;
  // What a level load gives a monster of this run: its type's picture and the facing it shows.
  for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) {
    g.level.Monsters[i].PictureHandle = g.data.MonsterTypes[g.level.Monsters[i].Type].PictureHandle;
    UpdateMonsterViewFacing(i);
  }
  g.data.SpawnPoints = {{1, 83}};
  g.data.SpawnPointsUpper = 0;
  g.data.LevelEntryTick = now - 90'000;
  Projectile p;
  p.Owner = 1;
  p.Item = 5;
  p.Cell = 43;
  p.Kind = 2;
  p.LastStep = now - 100;
  p.Direction = 2;
  p.Power = 1.5f;
  g.engine.Projectiles = {p};
  g.engine.ProjectilesUpper = 0;
  g.level.Animations = {{40, 1, 0, now - 50, 1, 1, -1}};
  g.level.AnimationsUpper = 0;
  g.level.PendingDoorCloses = {{41, 42, kEast, 0, 43, kWest, 0}};
  g.level.PendingDoorClosesUpper = 0;
  g.engine.TimedEvents = {{7, 20'000, now - 5'000, -1}};
  g.engine.TimedEventsUpper = 0;
  g.data.FallenItems = {{9, 55, 2, "mapa6"}};
  g.data.FallenItemsUpper = 0;
  g.rules.StoryFlags[200] = -3;
  g.story.DiaryLines = {"met the smith", "the gate is shut"};
  g.story.DiaryLinesUpper = 1;
  WriteLevel("mapa6");
  app.Write("data/temp/_mapa6.qxm", LeftLevelState("mapa6"));  // a level visited before
  app.Write("data/temp/smith.tmp", datakit::BuildShopStateFile({{"name", "smith"}, {"stock", {{9, 2}}}}));
  Save("round");
  const std::vector<uint8_t> first = app.Read("data/save/save000.qxs");
  Draws(400);
  ListSaveGames();
  LoadGame("round");
  ASSERT_EQ(g.shell.GameMode, kModePlay);
  Save("round");
  EXPECT_EQ(SaveFiles(), std::vector<std::string>{"save000.qxs"});
  EXPECT_EQ(app.Read("data/save/save000.qxs"), first);
}

// A monster's arrow flies on after its shooter died and the list of monsters closed up behind it:
// the game saves the arrow with its shooter's old number, and the save loads with it in the air.
TEST_F(SaveGameTest, AnArrowWhoseShooterDiedInItsFlightIsSavedAndLoadedBack) {
  MonsterInstance m;
  m.Type = 1;
  m.Health = 5;
  m.MaxHealth = 5;
  m.Cell = 43;
  MonsterInstance shooter = m;
  shooter.Cell = 81;
  g.level.Monsters = {m, shooter};
  g.level.MonstersUpper = 1;
  g.shell.MapCells[43].MonsterIndex = 0;
  g.shell.MapCells[81].MonsterIndex = 1;
  Draws(20);
  // At the party, two cells north.
  LaunchProjectile(
      {.Direction = kNorth, .Cell = 81, .Owner = -2, .Kind = kShot, .DamageType = 3, .Power = 4});
  RemoveMonster(1);  // as its death does
  ASSERT_EQ(g.level.MonstersUpper, 0);
  Save("arrow");
  ASSERT_EQ(SaveFiles(), std::vector<std::string>{"save000.qxs"});
  g.engine.ProjectilesUpper = -1;
  Draws(400);
  ListSaveGames();
  LoadGame("arrow");
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(g.engine.Projectiles[0].Owner, -2);
  EXPECT_EQ(g.level.MonstersUpper, 0);
}

// Missiles all over an open level, most of them far behind and beside the party in a corner: each
// step places every one on the view, and the game flies them on and saves again.
TEST_F(SaveGameTest, ASavedGameWithMissilesAllOverAnOpenLevelFliesThemAndSavesAgain) {
  app.Write("data/maps/mapa1.qxe",
            datakit::BuildLevelFile({{"name", "mapa1"},
                                     {"backdrop", "b.plx"},
                                     {"layout", std::vector<std::string>(40, std::string(40, '.'))}}));
  Draws(200);
  LoadMap("mapa1", -1);
  EngineState& e = g.engine;
  e.PartyCell = 1599;
  e.PartyPosX = 39 * kUnitsPerCell;
  e.PartyPosY = 39 * kUnitsPerCell;
  e.PartyFacing = kEast;
  e.PartyRightDirection = kSouth;
  e.PartyLeftDirection = kNorth;
  const int32_t now = fake.clock.GetTickCount();
  for (int i = 0; i < 255; ++i) {
    Projectile p;
    p.Owner = kLevelOwner;
    p.Kind = kMissile18;
    p.Cell = static_cast<int16_t>(i * 6 % 1599);
    p.Direction = static_cast<int16_t>(i % 4);
    p.OffsetX = 7;
    p.OffsetY = 7;
    p.LandingCell = 200;
    p.LastStep = now - 100;
    p.Power = 1;
    e.Projectiles.push_back(p);
  }
  e.ProjectilesUpper = 254;
  Save("swarm");
  ASSERT_EQ(SaveFiles(), std::vector<std::string>{"save000.qxs"});
  Draws(400);
  ListSaveGames();
  LoadGame("swarm");
  ASSERT_EQ(g.shell.GameMode, kModePlay);
  ASSERT_EQ(e.ProjectilesUpper, 254);
  for (int pass = 0; pass < 20; ++pass) {
    fake.clock.Advance(11);
    Draws(100);
    ASSERT_NO_THROW(UpdateProjectiles()) << "pass " << pass;
  }
  const size_t shown = fake.messages.Shown().size();
  Save("swarm");
  EXPECT_EQ(fake.messages.Shown().size(), shown);
}

// The load screen's fade ends in the load; when the file cannot be loaded the screen stays, and its
// list must show the saves again rather than the empty list the load's reset leaves.
TEST_F(SaveGameTest, ASaveThatCannotBeLoadedLeavesTheLoadScreenWithItsList) {
  Save("good");
  const std::vector<uint8_t> good = app.Read("data/save/save000.qxs");
  app.Write("data/save/save000.qxs", {good.begin(), good.end() - 3});
  g.shell.GameMode = kModeLoadList;
  ListSaveGames();
  g.screens.SaveNameText = "good";
  StartScreenTransition({.Kind = 0, .AfterAction = 5});
  for (int frame = 0; frame < 100 && g.covers.TransitionActive != 0; ++frame) RunScreenTransition();
  EXPECT_EQ(fake.messages.Shown().back().text, kRefusedSaveText);
  EXPECT_EQ(g.shell.GameMode, kModeLoadList);
  ASSERT_EQ(g.saves.SaveListUpper, 0);
  EXPECT_EQ(g.saves.SaveList[0].Title, "good");
  EXPECT_TRUE(g.screens.SaveNameText.empty());
}

}  // namespace
