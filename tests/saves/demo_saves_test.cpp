// The demo's saved games, built by the datakit from demo/saves.json and the demo's scripts: each
// reads back whole through the game's reader against the demo's items, monsters and levels, stands
// on open cells of a demo level, and shows every word of its diary; there are more of them than the
// save list shows at once, one of them of another version.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "datafiles/level_file.h"
#include "datakit/demo_builder.h"
#include "saves/game_snapshot.h"
#include "saves/save_file.h"
#include "screens/diary_screen.h"
#include "support/fake_platform.h"
#include "world/world.h"

namespace {

using nlohmann::json;

const std::filesystem::path kDemo = std::filesystem::path(VELMORATH_SOURCE_DIR) / "demo";

json DemoSource(const std::string& name) {
  std::ifstream in(kDemo / name);
  EXPECT_TRUE(in) << name;
  return json::parse(in);
}

// The cells a level's layout leaves open, as the datakit reads them: '.' is a floor.
bool OpenCell(const std::string& level, int16_t cell) {
  const json layout = DemoSource("levels/" + level + ".json").at("layout");
  const size_t row = static_cast<size_t>(cell / 40);
  const size_t column = static_cast<size_t>(cell % 40);
  if (row >= layout.size()) return false;
  const std::string line = layout[row].get<std::string>();
  return column < line.size() && line[column] == '.';
}

// The demo's saves, built from the manifest and the scripts their diaries come from, each handed to
// check once the game's reader has read it; counts those read and those of another version.
struct ReadSaves {
  int readable = 0;
  int otherVersion = 0;
};

ReadSaves ForEachDemoSave(const std::function<void(const SaveSnapshot&)>& check) {
  TempAppPath source, output;
  for (const char* name : {"saves.json", "saves", "script_archives.json", "scripts.json"}) {
    std::filesystem::copy(kDemo / name, source.Native(name));
  }
  datakit::BuildDemo(source.Path(), output.Path());
  g = World{};
  g.shell.AppPath = output.Path();
  const LevelTableSizes sizes{DemoSource("items.json").at("items").size(),
                              DemoSource("monsters.json").at("types").size()};
  const SaveTables tables{sizes.Items, sizes.MonsterTypes,
                          [&sizes](const std::string& level) { return ReadWallObjectCells(level, sizes); }};
  ReadSaves read;
  for (const auto& file : std::filesystem::directory_iterator(output.Native("data/save"))) {
    SCOPED_TRACE(file.path().filename().string());
    std::ifstream in(file.path(), std::ios::binary);
    BinaryReader reader(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    try {
      const SaveSnapshot game = ReadSaveFile(reader, 1'000'000'000, tables);
      ++read.readable;
      check(game);
    } catch (const SaveVersionError& e) {
      ++read.otherVersion;
      EXPECT_NE(e.Found, 9);
    } catch (const ReadError& e) {
      ADD_FAILURE() << "damaged: " << e.what();
    }
  }
  return read;
}

TEST(DemoSaves, EverySaveReadsBackOnAnOpenCellAndTheListHasMoreThanOnePage) {
  const ReadSaves read = ForEachDemoSave([](const SaveSnapshot& game) {
    EXPECT_TRUE(std::filesystem::exists(kDemo / "levels" / (game.LevelName + ".json"))) << game.LevelName;
    EXPECT_TRUE(OpenCell(game.LevelName, game.PartyCell)) << "the party's cell " << game.PartyCell;
    EXPECT_EQ(game.PartyPosX, game.PartyCell % 40 * 15);
    EXPECT_EQ(game.PartyPosY, game.PartyCell / 40 * 15);
    for (const MonsterInstance& m : game.Monsters) {
      EXPECT_TRUE(OpenCell(game.LevelName, m.Cell)) << "a monster's cell " << m.Cell;
      EXPECT_NE(m.Cell, game.PartyCell);
    }
  });
  EXPECT_GT(read.readable, 8) << "the save list shows eight rows; the demo's saves should scroll it";
  EXPECT_EQ(read.otherVersion, 1);
}

// The diary draws a word only when a blank follows it: every glyph of every entry must be drawn.
TEST(DemoSaves, EveryDiaryEntryShowsItsLastWord) {
  FakePlatform fake;
  const ReadSaves read = ForEachDemoSave([&fake](const SaveSnapshot& game) {
    RestoreStory(game);
    EXPECT_FALSE(game.DiaryLines.empty());
    for (size_t entry = 0; entry < game.DiaryLines.size(); ++entry) {
      const std::string& text = game.DiaryLines[entry];
      g.story.DiaryShown = static_cast<int16_t>(entry);
      fake.graphics.Clear();
      DrawDiaryText();
      const auto glyphs =
          std::count_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
      EXPECT_EQ(fake.graphics.Calls("DrawImageCell").size(), static_cast<size_t>(glyphs)) << text;
    }
  });
  EXPECT_GT(read.readable, 0);
}

}  // namespace
