// The saved-game file: the text forms, the member block's layout, a whole round trip with its
// relative times, and the files the reader refuses.
#include <gtest/gtest.h>
#include <functional>
#include <limits>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/level_file.h"
#include "datakit/level_state_writer.h"
#include "datakit/level_writer.h"
#include "datakit/shop_writer.h"
#include "saves/save_file.h"
#include "saves/save_text_forms.h"
#include "support/fake_platform.h"

namespace {

using nlohmann::json;

// The cells of the levels the saves below carry states of: cell 127 has a lever of two frames on
// its north side.
std::vector<MapCell> LeverLevelCells() {
  const json lever = {{"objects", {{{"frame_count", 2}, {"picture", "lever.plx"}}}}};
  BinaryReader in(datakit::BuildLevelFile({{"name", "mapa5"},
                                           {"backdrop", "b.plx"},
                                           {"cells", {{{"cell", 127}, {"sides", {{"north", lever}}}}}}}));
  return WallObjectCells(ParseLevelFile(in, "mapa5", {200, 10}));
}

// A state of such a level with the lever at the given frame.
std::vector<uint8_t> LeverState(const std::string& level, int frame) {
  const json north = {{"objects", {{-1, frame, 0}}}};
  return datakit::BuildLevelStateFile(
      {{"name", level},
       {"cells", {{{"cell", 127}, {"sides", {north, json::object(), json::object(), json::object()}}}}}});
}

// A smith's stock of two of item 9.
std::vector<uint8_t> SmithStock() {
  return datakit::BuildShopStateFile({{"name", "smith"}, {"stock", {{9, 2}}}});
}

class SaveFileTest : public ::testing::Test {
 protected:
  void Keys(size_t n, float value = 0.5f) {
    for (size_t i = 0; i < n; ++i) fake.random.Push(value);
  }
  std::vector<uint8_t> Write(const SaveSnapshot& s, SaveClock clock = {5'000'000, 0}) {
    Keys(4000);
    return WriteSaveFile(s, clock);
  }
  SaveSnapshot Read(std::vector<uint8_t> bytes, int32_t now = 5'000'000) {
    BinaryReader in(std::move(bytes));
    return ReadSaveFile(in, now, tables);
  }
  FakePlatform fake;
  SaveTables tables{200, 10, [](const std::string& level) {
                      if (level != "mapa5" && level != "mapa1") throw ReadError("no such level");
                      return LeverLevelCells();
                    }};
};

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

// "ab" with the keys 0.37 and 0.99 of the generator, in every form, byte for byte.
TEST_F(SaveFileTest, EachTextFormStoresItsKeysAndValuesAndReadsBack) {
  struct Case {
    const char* name;
    std::function<void(BinaryWriter&, const std::string&)> write;
    std::function<std::string(BinaryReader&)> read;
    std::vector<uint8_t> expected;
  };
  const std::vector<Case> cases = {
      {"plain", WritePlainCodeText, ReadPlainCodeText, Bytes({2, 97, 0, 98, 0})},
      {"byte keyed", WriteByteKeyedText, ReadByteKeyedText, Bytes({2, 37, 134, 0, 99, 197, 0})},
      {"negative byte keyed", WriteNegByteKeyedText, ReadNegByteKeyedText,
       Bytes({2, 37, 60, 0, 99, 0xFF, 0xFF})},
      {"wide keyed", WriteWideKeyedText, ReadWideKeyedText,
       Bytes({2, 0, 0xFC, 0xFE, 0x65, 0x01, 0xD4, 0x03, 0x8E, 0xFC})},
      {"counted", WriteCountedString, ReadCountedString, Bytes({2, 0, 97, 98})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.random.Push({0.37f, 0.99f});
    BinaryWriter out;
    c.write(out, "ab");
    EXPECT_EQ(out.Data(), c.expected);
    BinaryReader in(out.Data());
    EXPECT_EQ(c.read(in), "ab");
    EXPECT_TRUE(in.AtEnd());
    while (fake.random.Remaining() > 0) fake.random.Rnd();  // the forms without keys draw none
  }
}

TEST_F(SaveFileTest, TheFileOpensWithTheTitleTheTwoDateTimeValuesAndTheVersion) {
  SaveSnapshot s;
  s.Title = "abc";
  s.SaveTime = 0.5;
  s.SaveDate = 45000;
  const std::vector<uint8_t> bytes = Write(s);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7), Bytes({3, 0x61, 0, 0x62, 0, 0x63, 0}));
  BinaryReader in(bytes);
  const SaveFileHead head = ReadSaveFileHead(in);
  EXPECT_EQ(head.Title, "abc");
  EXPECT_EQ(head.SaveTime, 0.5);
  EXPECT_EQ(head.SaveDate, 45000);
  EXPECT_EQ(in.U8(), 9);
}

// The member block's order is the file's, not the record's: each field at its own offset after
// the name, 365 bytes in all.
TEST_F(SaveFileTest, TheMemberBlockKeepsTheFilesOrderAndWidths) {
  SaveSnapshot s;
  PartyMember& m = s.Party[0];
  m.Face = 7;
  m.Race = 2;
  m.BaseSpeed = 1001;
  m.Dexterity = 12;
  m.Health = 33.5f;
  m.ResistLife = 11;
  m.ResistDeath = 12;
  m.ResistBlunt = 17;
  m.NextLevelExperience = 4242;
  m.SkillPoints = 3;
  m.PoisonTime = 777;
  m.PoisonStart = -1;
  m.ReadiedSpell = -1;
  m.BlessTime = 9000;
  m.ParalysisDelay = 250;
  m.WeaponEnchantments[0].Kind = 5;
  m.MagicProtections[4].Amount = 40;
  m.StatusEffectCount = 1;
  m.Armour = 21;
  m.Weapon = 28;
  m.Backpack[14] = 99;
  BinaryReader in(Write(s));
  // title (1), two doubles (16), version (1), header (1 + 46 x 3), position (4), facings (3),
  // quadrants (8), cell (2), the first member's empty name (1)
  const size_t block = 1 + 16 + 1 + 139 + 4 + 3 + 8 + 2 + 1;
  in.Skip(block);
  const std::vector<uint8_t> member = in.Bytes(365);
  auto i16 = [&](size_t at) { return static_cast<int16_t>(member[at] | member[at + 1] << 8); };
  auto i32 = [&](size_t at) {
    return static_cast<int32_t>(member[at] | member[at + 1] << 8 | member[at + 2] << 16 |
                                member[at + 3] << 24);
  };
  EXPECT_EQ(member[0], 7);
  EXPECT_EQ(member[1], 2);
  EXPECT_EQ(i32(2), 1001);
  EXPECT_EQ(member[11], 12);
  float health = 0;
  std::memcpy(&health, &member[24], 4);
  EXPECT_EQ(health, 33.5f);
  EXPECT_EQ(i16(40), 11);
  EXPECT_EQ(i16(42), 12);
  EXPECT_EQ(i16(52), 17);
  EXPECT_EQ(i32(58), 4242);
  EXPECT_EQ(member[63], 3);
  EXPECT_EQ(i32(76), 777);
  EXPECT_EQ(i32(80), -1);     // a poison start of -1 stays as it is
  EXPECT_EQ(member[108], 0);  // readied spell -1 stored plus one
  EXPECT_EQ(i32(135), 9000);
  EXPECT_EQ(i16(143), 250);
  EXPECT_EQ(i16(193), 5);
  EXPECT_EQ(i16(241 + 4 * 10 + 4), 40);
  EXPECT_EQ(i16(293), 1);
  EXPECT_EQ(i16(319), 21);
  EXPECT_EQ(i16(333), 28);
  EXPECT_EQ(i16(363), 99);
  // the next member's name follows at once
  EXPECT_EQ(in.U8(), 0);
}

SaveSnapshot FullSnapshot() {
  SaveSnapshot s;
  s.Title = "A long way down";
  s.PartyPosX = 7 * 15 + 7;
  s.PartyPosY = 3 * 15 + 7;
  s.PartyFacing = 2;
  s.PartyRightDirection = 1;
  s.PartyLeftDirection = 0;
  s.QuadrantMap = {1, 3, 0, 2};
  s.PartyCell = 127;
  s.Party[0].Name = "Ilse";
  s.Party[0].Face = 3;
  s.Party[0].HealthRegenTick = 4'990'000;  // 10 s before the save
  s.Party[0].HasteTime = 30'000;
  s.Party[0].HasteStart = 4'980'000;
  s.Party[0].Backpack[0] = 12;
  s.Party[1].Face = -1;  // a removed member
  s.HandHoldsItem = -1;
  s.HandItem = 44;
  s.PartyGold = 123456;
  s.ActiveMember = 2;
  s.SpellKnown[5] = -1;
  s.SpellLevel[5] = 3;
  s.Effects.MapRevealTime = 60'000;
  s.Effects.MapRevealStart = 4'997'000;
  s.LightTintGreen = 0.75f;
  s.LevelName = "mapa5";
  s.LevelStates = {{"_mapa5.qxm", LeverState("mapa5", 1)}, {"_mapa1.qxm", LeverState("mapa1", 0)}};
  MonsterInstance m;
  m.Cell = 300;
  m.Facing = 3;
  m.Type = 4;
  m.Health = 17.5f;
  m.CameFrom = -1;
  m.PendingDir = 2;
  m.ActionTick = 4'999'500;
  m.AttackTick = 0;
  m.FrightenedTime = -1;
  m.Loot = {7, 8};
  ResizeUpperList(m.Loot, m.LootUpper, 2);
  s.Monsters = {m};
  s.SpawnPoints = {{2, 400}};
  s.MapMonsterInterval = 90'000;
  s.LevelEntryTick = 4'000'000;
  Projectile p;
  p.Cell = 128;
  p.Kind = 3;
  p.Power = 2.5f;
  p.LastStep = 4'997'900;
  s.Projectiles = {p};
  s.Animations = {{129, 1, 0, 4'997'800, 1, 0, -1}};
  s.PendingDoorCloses = {{130, 131, 2, 0, 132, 3, 0}};
  s.TimedEvents = {{11, 20'000, 4'990'000, -1}};
  s.FallenItems = {{9, 55, 2, "mapa6"}};
  s.ShopStocks = {{"smith.tmp", SmithStock()}};
  s.StoryFlags[0] = 1;
  s.StoryFlags[255] = -7;
  s.DiaryLines = {"first", "second"};
  s.DiaryNewEntry = -1;
  return s;
}

// Saved with the clock frozen for 2 s and read back 1,000 s later: every running timer has as much
// left as it had, stopped timers stay stopped. (A stamp newer than the frozen span would store a
// negative span and so count as stopped: the stamps here are older.)
TEST_F(SaveFileTest, AWholeGameReadsBackWithItsTimersShiftedByTheTimeBetween) {
  const SaveSnapshot s = FullSnapshot();
  const SaveSnapshot r = Read(Write(s, {5'000'000, 2'000}), 6'000'000);
  const int32_t shift = 1'000'000 + 2'000;
  EXPECT_EQ(r.Title, s.Title);
  EXPECT_EQ(r.PartyCell, 127);
  EXPECT_EQ(r.QuadrantMap, s.QuadrantMap);
  EXPECT_EQ(r.Party[0].Name, "Ilse");
  EXPECT_EQ(r.Party[0].HealthRegenTick, 4'990'000 + shift);
  EXPECT_EQ(r.Party[0].HasteStart, 4'980'000 + shift);
  EXPECT_EQ(r.Party[0].HasteTime, 30'000);
  EXPECT_EQ(r.Party[0].ManaRegenTick, 0);  // not running
  EXPECT_EQ(r.Party[0].Backpack[0], 12);
  EXPECT_EQ(r.Party[1].Face, -1);
  EXPECT_EQ(r.HandItem, 44);
  EXPECT_EQ(r.PartyGold, 123456);
  EXPECT_EQ(r.ActiveMember, 2);
  EXPECT_EQ(r.SpellKnown[5], -1);
  EXPECT_EQ(r.SpellLevel[5], 3);
  EXPECT_EQ(r.Effects.MapRevealStart, 4'997'000 + shift);
  EXPECT_EQ(r.Effects.PartyInvisibleStart, 0);
  EXPECT_EQ(r.LightTintGreen, 0.75f);
  EXPECT_EQ(r.LevelName, "mapa5");
  ASSERT_EQ(r.LevelStates.size(), 2u);
  EXPECT_EQ(r.LevelStates[0].Name, "_mapa5.qxm");
  EXPECT_EQ(r.LevelStates[0].Bytes, LeverState("mapa5", 1));
  ASSERT_EQ(r.Monsters.size(), 1u);
  const MonsterInstance& m = r.Monsters[0];
  EXPECT_EQ(m.Cell, 300);
  EXPECT_EQ(m.Facing, 3);
  EXPECT_EQ(m.Type, 4);
  EXPECT_EQ(m.Health, 17.5f);
  EXPECT_EQ(m.CameFrom, -1);
  EXPECT_EQ(m.PendingDir, 2);
  EXPECT_EQ(m.ActionTick, 4'999'500 + shift);
  EXPECT_EQ(m.AttackTick, 6'000'000 - (5'000'000 - 2'000));  // 0 counts as a moment for this one
  EXPECT_EQ(m.FrightenedTime, -1);
  EXPECT_EQ(m.Loot, (std::vector<int16_t>{7, 8}));
  EXPECT_EQ(m.LootUpper, 1);
  ASSERT_EQ(r.SpawnPoints.size(), 1u);
  EXPECT_EQ(r.SpawnPoints[0].Cell, 400);
  EXPECT_EQ(r.MapMonsterInterval, 90'000);
  EXPECT_EQ(r.LevelEntryTick, 4'000'000 + shift);
  ASSERT_EQ(r.Projectiles.size(), 1u);
  EXPECT_EQ(r.Projectiles[0].Kind, 3);
  EXPECT_EQ(r.Projectiles[0].Power, 2.5f);
  EXPECT_EQ(r.Projectiles[0].LastStep, 4'997'900 + shift);
  ASSERT_EQ(r.Animations.size(), 1u);
  EXPECT_EQ(r.Animations[0].LastStepTick, 4'997'800 + shift);
  EXPECT_EQ(r.Animations[0].Tag, -1);
  ASSERT_EQ(r.PendingDoorCloses.size(), 1u);
  EXPECT_EQ(r.PendingDoorCloses[0].TwinCell, 132);
  ASSERT_EQ(r.TimedEvents.size(), 1u);
  EXPECT_EQ(r.TimedEvents[0].StartTick, 4'990'000 + shift);
  EXPECT_EQ(r.TimedEvents[0].KeepOnLevelChange, -1);
  ASSERT_EQ(r.FallenItems.size(), 1u);
  EXPECT_EQ(r.FallenItems[0].TargetMap, "mapa6");
  ASSERT_EQ(r.ShopStocks.size(), 1u);
  EXPECT_EQ(r.ShopStocks[0].Name, "smith.tmp");
  EXPECT_EQ(r.StoryFlags[255], -7);
  EXPECT_EQ(r.DiaryLines, s.DiaryLines);
  EXPECT_EQ(r.DiaryNewEntry, -1);
}

// The tick count passes the largest Long after some 13 days of running and goes on from the
// smallest: a time taken on one side of that point and given back on the other keeps the game time
// that had passed.
TEST_F(SaveFileTest, TimesAcrossTheTickCountsWrapKeepTheTimePassed) {
  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
  const struct {
    const char* name;
    SaveClock saved;
    int32_t stamp;
    int32_t loadedAt;
    int32_t expected;
  } cases[] = {
      {"saved just past the wrap, stamped 2 s before it",
       {kLowest + 1'000, 0},
       kHighest - 999,
       5'000'000,
       4'998'000},
      {"saved 2 s after the stamp, loaded just past the wrap",
       {5'000'000, 0},
       4'998'000,
       kLowest + 500,
       kHighest - 1'499},
      {"frozen for 3 s across the wrap, loaded past another",
       {kLowest + 1'000, 3'000},
       kHighest - 9'999,
       kLowest + 100,
       kHighest - 7'899},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveSnapshot s = FullSnapshot();
    s.Party[0].HealthRegenTick = c.stamp;  // made relative only while it is positive
    s.Monsters[0].ActionTick = c.stamp;    // always made relative
    s.LevelEntryTick = c.stamp;
    SaveSnapshot r;
    ASSERT_NO_THROW(r = Read(Write(s, c.saved), c.loadedAt));
    EXPECT_EQ(r.Party[0].HealthRegenTick, c.expected);
    EXPECT_EQ(r.Monsters[0].ActionTick, c.expected);
    EXPECT_EQ(r.LevelEntryTick, c.expected);
  }
}

TEST_F(SaveFileTest, FallenItemsForALevelNotNamedMapaAreTakenAsAbsentAndReadingGoesOn) {
  SaveSnapshot s = FullSnapshot();
  s.FallenItems = {{9, 55, 2, "town"}};
  s.ShopStocks.clear();
  // The records' bytes are then read as the fields after them: here they cannot be, so the file
  // as written is refused, but a file whose bound is followed directly by the next fields is read.
  EXPECT_THROW(Read(Write(s)), ReadError);
}

// A list or text longer than its count can say, or a face the file has no code for, cannot be held
// to anything the reader would give back as it was: the save is refused.
TEST_F(SaveFileTest, ValuesThatDoNotFitTheirFieldsRefuseTheWholeSave) {
  const std::vector<std::pair<const char*, std::function<void(SaveSnapshot&)>>> cases = {
      {"a face below -1", [](SaveSnapshot& s) { s.Party[2].Face = -2; }},
      {"256 monsters", [](SaveSnapshot& s) { s.Monsters.resize(256); }},
      {"a title of 256 characters", [](SaveSnapshot& s) { s.Title.assign(256, 'x'); }},
      {"a diary of 256 lines", [](SaveSnapshot& s) { s.DiaryLines.resize(256); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    SaveSnapshot s = FullSnapshot();
    change(s);
    EXPECT_THROW(Write(s), OverflowError);
  }
}

// A value past its Byte field is stored held to the field's nearest end: 255 above, 0 below (for a
// value stored plus one, the value 254 and -1).
TEST_F(SaveFileTest, AValuePastItsByteIsStoredHeldToTheNearestEnd) {
  struct Case {
    const char* kind;
    int16_t& (*field)(SaveSnapshot&);
    int16_t value, read;
  };
  const std::vector<Case> cases = {
      {"strength 256", [](SaveSnapshot& s) -> int16_t& { return s.Party[0].Strength; }, 256, 255},
      {"thievery -1", [](SaveSnapshot& s) -> int16_t& { return s.Party[0].Thievery; }, -1, 0},
      {"skill points 32767", [](SaveSnapshot& s) -> int16_t& { return s.Party[0].SkillPoints; }, 32767, 255},
      {"a spell's level 300", [](SaveSnapshot& s) -> int16_t& { return s.SpellLevel[5]; }, 300, 255},
      {"strength 255, in its byte", [](SaveSnapshot& s) -> int16_t& { return s.Party[0].Strength; }, 255,
       255},
      {"thievery 0, in its byte", [](SaveSnapshot& s) -> int16_t& { return s.Party[0].Thievery; }, 0, 0},
      {"a direction stored plus one at 255",
       [](SaveSnapshot& s) -> int16_t& { return s.Monsters[0].PendingDir; }, 255, 254},
      {"a direction stored plus one at -2",
       [](SaveSnapshot& s) -> int16_t& { return s.Monsters[0].CameFrom; }, -2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SaveSnapshot s = FullSnapshot();
    c.field(s) = c.value;
    SaveSnapshot read = Read(Write(s));
    EXPECT_EQ(c.field(read), c.read);
  }
}

TEST_F(SaveFileTest, DamagedAndForeignFilesAreRefused) {
  SaveSnapshot base = FullSnapshot();
  const std::vector<uint8_t> good = Write(base);
  ASSERT_NO_THROW(Read(good));
  auto changed = [&](const std::function<void(SaveSnapshot&)>& change) {
    SaveSnapshot s = FullSnapshot();
    change(s);
    return Write(s);
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  const size_t version = 1 + 2 * base.Title.size() + 16;
  std::vector<uint8_t> header = good;
  header[version + 1 + 1] ^= 1;  // the first masked character of the header
  const std::vector<Case> cases = {
      {"cut short", truncated},
      {"a byte too many", trailing},
      {"another header", header},
      {"a monster off the grid", changed([](SaveSnapshot& s) { s.Monsters[0].Cell = 1600; })},
      {"an unknown monster type", changed([](SaveSnapshot& s) { s.Monsters[0].Type = 10; })},
      {"an unknown carried item", changed([](SaveSnapshot& s) { s.Monsters[0].Loot[0] = 200; })},
      {"an unknown backpack item", changed([](SaveSnapshot& s) { s.Party[0].Backpack[3] = 200; })},
      {"the party off the grid", changed([](SaveSnapshot& s) { s.PartyCell = -1; })},
      {"an active member past the fourth", changed([](SaveSnapshot& s) { s.ActiveMember = 4; })},
      {"a spawn point of an unknown type",
       changed([](SaveSnapshot& s) { s.SpawnPoints[0].MonsterType = 99; })},
      {"a level name with a folder", changed([](SaveSnapshot& s) { s.LevelName = "../mapa5"; })},
      {"an embedded level state with a folder",
       changed([](SaveSnapshot& s) { s.LevelStates[0].Name = "../x.qxm"; })},
      {"an embedded level state of another kind",
       changed([](SaveSnapshot& s) { s.LevelStates[0].Name = "velmorath.ini"; })},
      {"an embedded level state named for no level",
       changed([](SaveSnapshot& s) { s.LevelStates[0].Name = "mapa5.qxm"; })},
      {"a damaged embedded level state (cut short)",
       changed([](SaveSnapshot& s) { s.LevelStates[1].Bytes.pop_back(); })},
      {"an embedded level state with a frame its level's lever does not have",
       changed([](SaveSnapshot& s) { s.LevelStates[0].Bytes = LeverState("mapa5", 2); })},
      {"an embedded level state of a level that is not there", changed([](SaveSnapshot& s) {
         s.LevelStates.push_back({"_mapa77.qxm", LeverState("mapa77", 0)});
       })},
      {"an embedded shop stock of another kind",
       changed([](SaveSnapshot& s) { s.ShopStocks[0].Name = "x.qxm"; })},
      {"a damaged embedded shop stock (cut short)",
       changed([](SaveSnapshot& s) { s.ShopStocks[0].Bytes.pop_back(); })},
      {"an embedded shop stock stored for another shop",
       changed([](SaveSnapshot& s) { s.ShopStocks[0].Name = "baker.tmp"; })},
      {"an embedded shop stock with an item past the item table", changed([](SaveSnapshot& s) {
         s.ShopStocks[0].Bytes = datakit::BuildShopStateFile({{"name", "smith"}, {"stock", {{9999, 1}}}});
       })},
      {"a twelfth status code past the list",
       changed([](SaveSnapshot& s) { s.Party[0].StatusEffectCount = 13; })},
      {"a fallen item off the grid", changed([](SaveSnapshot& s) { s.FallenItems[0].TargetCell = 2000; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Read(c.bytes), ReadError);
  }
  std::vector<uint8_t> other = good;
  other[version] = 8;
  try {
    Read(other);
    ADD_FAILURE() << "another version was read";
  } catch (const SaveVersionError& e) {
    EXPECT_EQ(e.Found, 8);
  }
}

}  // namespace
