// The starting point of the data files' tests: fresh doubles, a throw-away program folder, the
// level cells as start-up leaves them, a string table whose text 0 is known, and the datakit's
// writers for the fixtures.
#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/files.h"
#include "core/program_end.h"
#include "support/fake_platform.h"
#include "world/level_model.h"
#include "world/world.h"

using nlohmann::json;

inline const std::string kDamagedText = "This data file is damaged.";
// A refused saved game shows the damaged-file text too, and the game goes on.
inline const std::string& kRefusedSaveText = kDamagedText;
// Text 1 is no message of a failure: a failure that shows it shows the wrong text.
inline const std::string kTextOne = "Text 1, which no failure shows.";

class DataFilesTest : public ::testing::Test {
 protected:
  DataFilesTest() { StartWorld(); }
  // The world as every test of the data files begins, on the same program folder.
  void StartWorld() {
    g = World{};
    g.shell.AppPath = app.Path();
    g.shell.ColourMagenta = static_cast<int32_t>(0xFFFF00FF);
    g.data.StringTable = {kDamagedText, kTextOne};
    InitMapCells();
  }
  ~DataFilesTest() override { SetFileFaultHook({}); }

  // Runs body and expects the damaged-file rule: text 0 in a message box, then the program's end
  // through the unload with a status that tells a fault.
  void ExpectDamaged(const std::function<void()>& body) {
    const size_t shownBefore = fake.messages.Shown().size();
    try {
      body();
      ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnd& end) {
      EXPECT_NE(end.exitCode, 0);
    }
    ASSERT_EQ(fake.messages.Shown().size(), shownBefore + 1);
    EXPECT_EQ(fake.messages.Shown().back().text, kDamagedText);
  }

  // The names in the program folder: the game may write only under data.
  std::vector<std::string> TopLevelNames() const { return ListNames(app.Native("")); }

  static std::vector<std::string> ListNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  FakePlatform fake;
  TempAppPath app;
};

// Item types with a class each, for tables that levels and shops index.
inline std::vector<ItemType> ItemsOfClasses(const std::vector<int16_t>& classes) {
  std::vector<ItemType> items(classes.size());
  for (size_t i = 0; i < classes.size(); ++i) {
    items[i].Class = classes[i];
    items[i].Name = "item " + std::to_string(i);
  }
  return items;
}
