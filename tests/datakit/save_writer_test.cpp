// The datakit's saved games: the save moment as date-time values, the empty slots and lists a
// short manifest leaves, and the values the format cannot hold refused.
#include "datakit/save_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/binary_io.h"

using nlohmann::json;

namespace {

float NoKey() { return 0.0f; }

TEST(SaveWriter, TheSaveMomentIsStoredAsTimeOfDayThenWholeDays) {
  const std::vector<uint8_t> bytes = datakit::BuildSaveFile(
      json{{"title", "ab"}, {"saved_at", "2024-03-15 18:00:00"}, {"level", "mapa1"}}, NoKey);
  BinaryReader in(bytes);
  EXPECT_EQ(in.U8(), 2);
  EXPECT_EQ(in.I16(), 'a');
  EXPECT_EQ(in.I16(), 'b');
  EXPECT_EQ(in.F64(), 0.75);
  EXPECT_EQ(in.F64(), 45366.0);
  EXPECT_EQ(in.U8(), 9);
}

// With every key 0 the masked texts read as their codes, so offsets can be counted by hand: a
// manifest with no members, lists or flags gives four empty slots and empty lists.
TEST(SaveWriter, AShortManifestGivesEmptySlotsAndEmptyLists) {
  const std::vector<uint8_t> bytes = datakit::BuildSaveFile(json{{"level", "mapa1"}}, NoKey);
  const size_t head = 1 + 16 + 1 + (1 + 46 * 3) + 4 + 3 + 8 + 2;
  const size_t member = 1 + 365;
  // The saved game's format fixes 24 spells, and this writer reads it apart from the game.
  const size_t party = 2 + 2 + 4 + 1 + 24 * 3 + 4 * 8 + 3 * 2 + 3 * 4 + (1 + 5 * 3);
  const size_t lists = 2 + 1 + 1 + 4 + 4 + 1 + 1 + 1 + 1 + 2 + 2;
  const size_t story = 2 + 256 * 2 + 1 + 2;
  ASSERT_EQ(bytes.size(), head + 4 * member + party + lists + story);
  BinaryReader in(bytes);
  in.Skip(head + 1);
  EXPECT_EQ(in.U8(), 255);  // an empty slot's face
  in.Skip(member - 2);
  in.Skip(1);
  EXPECT_EQ(in.U8(), 255);
}

TEST(SaveWriter, ValuesTheFormatCannotHoldAreRefused) {
  const std::vector<std::pair<const char*, json>> cases = {
      {"a strength of 256", json{{"members", json::array({json::object({{"strength", 256}})})}}},
      {"a face of 255, which means an empty slot",
       json{{"members", json::array({json::object({{"face", 255}})})}}},
      {"256 monsters", json{{"monsters", json::array_t(256, json::object())}}},
      {"a title of 256 characters", json{{"title", std::string(256, 'x')}}},
      {"a fraction where a whole number goes", json{{"gold", 1.5}}},
      {"no such day", json{{"saved_at", "2024-02-30 10:00:00"}}},
      {"a story flag past the last", json{{"story_flags", json::object({{"256", 1}})}}},
  };
  for (const auto& [name, manifest] : cases) {
    SCOPED_TRACE(name);
    EXPECT_ANY_THROW(datakit::BuildSaveFile(manifest, NoKey));
  }
}

}  // namespace
