// Saved games whose values pass the reader's counts and cells but that the game could not run with:
// each is refused with the damaged-file message before anything of the game in play changes.
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "datafiles/datafiles_fixture.h"
#include "datafiles/level_file.h"
#include "datakit/level_state_writer.h"
#include "datakit/level_writer.h"
#include "datakit/save_writer.h"
#include "datakit/spell_database_writer.h"
#include "levels/level_change.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/hand_and_backpack.h"
#include "saves/load_game.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "saves/save_value_checks.h"
#include "spellcasting/belt_item_use.h"
#include "world/game_modes.h"
#include "world/inventory_slots.h"
#include "world/item_numbers.h"
#include "world/spell_record.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class SaveValueChecksTest : public DataFilesTest {
 protected:
  SaveValueChecksTest() {
    g.data.Items.resize(50);
    g.data.MonsterTypes.resize(3);
    g.data.MonsterTypesUpper = 2;
    g.data.StringTable.resize(100);
    json spells = json::array();
    for (int i = 0; i < kSpellCount; ++i) spells.push_back({{"mana_cost", 5}, {"difficulty", 10}});
    app.Write("data/xdat/spells.dat", datakit::BuildSpellDatabase({{"spells", spells}}));
    // A door on the east side of cell 42 (row 1, column 2).
    const json door = {{"wall", false}, {"kind", 5}, {"objects", {{{"kind", 1}, {"picture", "door.plx"}}}}};
    app.Write("data/maps/mapa1.qxe",
              datakit::BuildLevelFile({{"name", "mapa1"},
                                       {"backdrop", "b.plx"},
                                       {"layout", {"....", "....", "...."}},
                                       {"cells", {{{"at", {2, 1}}, {"sides", {{"east", door}}}}}}}));
    for (int i = 0; i < 200; ++i) fake.random.Push(0.5f);
    LoadMap("mapa1", -1);
    g.engine.PartyCell = 41;
    g.party.Party[0].Name = "Ilse";
    g.party.Party[0].Face = 2;
    for (int m = 1; m < 4; ++m) g.party.Party[m].Face = -1;
    g.rules.PartyGold = 321;
    g.shell.GameMode = kModePlay;
  }

  // A small sound game on mapa1: one member, a monster, a thrown item in flight and an item
  // falling to another level.
  static json GoodGame() {
    return {
        {"title", "good"},
        {"save_time", 0.5},
        {"save_date", 46373},
        {"party_x", 15},
        {"party_y", 15},
        {"cell", 41},
        {"quadrants", {0, 1, 2, 3}},
        {"members",
         {{{"name", "Ilse"},
           {"face", 2},
           {"base_speed", 1000},
           {"strength", 12},
           {"attack_rating", 40},
           {"armour_class", 20},
           {"health", 40},
           {"max_health", 50},
           {"mana", 10},
           {"max_mana", 20},
           {"experience", 100},
           {"next_level_experience", 272},
           {"status_effects", {3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
           {"status_effect_count", 1}}}},
        {"gold", 500},
        {"level", "mapa1"},
        {"monsters", {{{"cell", 43}, {"type", 1}, {"health", 8}, {"max_health", 10}, {"splash_scale", 0.5}}}},
        {"projectiles",
         {{{"owner", 0},
           {"kind", 0},
           {"item", 7},
           {"cell", 42},
           {"direction", 1},
           {"scale", 1},
           {"power", 5}}}},
        {"fallen_items", {{7, 100, 2, "mapa2"}}}};
  }

  void WriteSave(const json& game) {
    app.Write("data/save/save000.qxs", datakit::BuildSaveFile(game));
    for (int i = 0; i < 400; ++i) fake.random.Push(0.5f);
    ListSaveGames();
  }
};

// The base of every case below passes the checks: each refusal is its one value's.
TEST_F(SaveValueChecksTest, TheSoundGamePassesTheChecks) {
  BinaryReader in(datakit::BuildSaveFile(GoodGame()));
  const LevelTableSizes sizes{g.data.Items.size(), g.data.MonsterTypes.size()};
  const SaveTables tables{sizes.Items, sizes.MonsterTypes,
                          [&sizes](const std::string& level) { return ReadWallObjectCells(level, sizes); }};
  const SaveSnapshot game = ReadSaveFile(in, 1'000'000'000, tables);
  EXPECT_NO_THROW(CheckSavedValues(game, tables));
}

// One kind of value per row: the path of the field in the manifest and what it holds, and a second
// field where the fault lies in the two together.
TEST_F(SaveValueChecksTest, AValueTheGameCannotRunWithIsRefusedAndTheGameGoesOn) {
  struct Case {
    const char* kind;
    const char* path;
    json value;
    const char* otherPath = nullptr;
    json otherValue = nullptr;
  };
  const std::vector<Case> cases = {
      {"a health that is not a number", "/members/0/health", kNaN},
      {"an infinite maximum health", "/members/0/max_health", kInfinity},
      {"mana below 0", "/members/0/mana", -1},
      {"health whose bar passes 16 bits", "/members/0/health", 1e6},
      {"health past 32 bits", "/members/0/health", 1e10, "/members/0/max_health", 2e9},
      {"an attack rating past 32 bits", "/members/0/attack_rating", 1e30},
      {"an infinite armour class", "/members/0/armour_class", -kInfinity},
      {"a poison strength that is not a number", "/members/0/poison_strength", kNaN},
      {"damage taken past 64 bits", "/members/0/damage_taken", 1e30},
      {"a tint that is not a number", "/light_tint", {1, kNaN, 1}},
      {"a monster's health that is not a number", "/monsters/0/health", kNaN},
      {"an infinite splash scale", "/monsters/0/splash_scale", kInfinity},
      {"a projectile's power that is not a number", "/projectiles/0/power", kNaN},
      {"a party far off the grid", "/party_x", 30000},
      {"a party below the grid", "/party_y", -15},
      {"a floor quarter past 3", "/quadrants/2", 7},
      {"a monster off the grid", "/monsters/0/cell", 1600},
      {"a projectile kind past the kinds", "/projectiles/0/kind", 9},
      {"a projectile of a member past the party", "/projectiles/0/owner", 4},
      {"a projectile of a monster past what a level holds", "/projectiles/0/owner", -1601},
      {"a thrown item that is none", "/projectiles/0/item", -1},
      {"a projectile direction past 3", "/projectiles/0/direction", 4},
      {"a fallen item's floor quarter past 3", "/fallen_items/0/2", 4},
      {"gold the rules cannot add to", "/gold", 2147483647},
      {"a base speed that slowed and drunk passes 32 bits", "/members/0/base_speed", 2147483647},
      {"experience past every level", "/members/0/experience", 2147483647},
      {"a next level's experience of 0", "/members/0/next_level_experience", 0},
      {"a next level's experience below 0, not yet reached", "/members/0/next_level_experience", -5,
       "/members/0/experience", -10},
      {"a next level's experience that 1.35 leaves at 1", "/members/0/next_level_experience", 1,
       "/members/0/level", 9},
      // The inventory's level bar starts from the least experience of the level.
      {"a level whose least experience passes 32 bits", "/members/0/level", 127},
      {"a level raised at the next gain to one whose least experience passes 32 bits",
       "/members/0/experience", 1'000'000'000, "/members/0/level", 40},
      {"the level named in other letters", "/level", "MAPA1"},
      {"an animation of a wall object the level lacks", "/animations", {{42, 1, 3, 0, 1, 0, 0}}},
      {"a waiting door the level lacks", "/door_closes", {{42, 41, 1, 0, 0, 0, 0}}},
      // Counted on forever, the frame would leave its byte and no later save could be written.
      {"an animation of no mode", "/animations", {{42, 0, 0, 0, 3, 1, 0}}},
  };
  app.Write("data/temp/_mapa1.qxm", datakit::BuildLevelStateFile({{"name", "mapa1"}}));
  const std::vector<uint8_t> inPlay = app.Read("data/temp/_mapa1.qxm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    json game = GoodGame();
    game[json::json_pointer(c.path)] = c.value;
    if (c.otherPath != nullptr) game[json::json_pointer(c.otherPath)] = c.otherValue;
    WriteSave(game);
    const std::vector<uint8_t> saved = app.Read("data/save/save000.qxs");
    const size_t shown = fake.messages.Shown().size();
    LoadGame("good");
    ASSERT_EQ(fake.messages.Shown().size(), shown + 1);
    EXPECT_EQ(fake.messages.Shown().back().text, kRefusedSaveText);
    EXPECT_EQ(g.rules.PartyGold, 321);
    EXPECT_EQ(g.party.Party[0].Name, "Ilse");
    EXPECT_EQ(g.level.MonstersUpper, -1);
    EXPECT_EQ(g.engine.ProjectilesUpper, -1);
    EXPECT_EQ(g.engine.PartyCell, 41);
    EXPECT_EQ(g.data.CurrentMapName, "mapa1");
    EXPECT_EQ(ListNames(app.Native("data/temp")), (std::vector<std::string>{"_mapa1.qxm"}));
    EXPECT_EQ(app.Read("data/temp/_mapa1.qxm"), inPlay);
    EXPECT_EQ(app.Read("data/save/save000.qxs"), saved);
  }
}

// An embedded level state is read against its own level's cells: one that leaves out a cell of the
// level naming one of the level's monsters, while it lists none, is refused before anything changes.
TEST_F(SaveValueChecksTest, AnEmbeddedStateLeavingAMonsterOfItsLevelUnlistedIsRefused) {
  app.Write("data/maps/mapa2.qxe", datakit::BuildLevelFile({{"name", "mapa2"},
                                                            {"backdrop", "b.plx"},
                                                            {"layout", {"..."}},
                                                            {"cells", {{{"cell", 1}, {"monster_number", 1}}}},
                                                            {"monsters", {{{"cell", 1}}}}}));
  json game = GoodGame();
  game["level_states"] = {{{"name", "_mapa2.qxm"}, {"level_state", {{"name", "mapa2"}}}}};
  WriteSave(game);
  LoadGame("good");
  ASSERT_FALSE(fake.messages.Shown().empty());
  EXPECT_EQ(fake.messages.Shown().back().text, kRefusedSaveText);
  EXPECT_EQ(g.rules.PartyGold, 321);
}

// States the game itself reaches, and moments no calendar holds: each is listed and loads, and after
// a while of play the game saves it again.
TEST_F(SaveValueChecksTest, AStateTheGameReachesLoadsAndSavesAgain) {
  struct Case {
    const char* kind;
    const char* path;
    json value;
  };
  const std::vector<Case> cases = {
      // A weapon that wounds its wielder lowers the maximum by a point a blow, and a strong death
      // resistance leaves the health almost whole.
      {"health above a maximum lowered under it", "/members/0/health", 60},
      // The list closes up behind a monster that dies while its missile flies on.
      {"a missile of a monster that died in its flight", "/projectiles/0/owner", -2},
      {"a missile of the last monster a level can hold", "/projectiles/0/owner", -1600},
      {"an infinite save time", "/save_time", kInfinity},
      {"a save date that is not a number", "/save_date", kNaN},
      {"a monster's idle tick the largest time ago", "/monsters/0/idle_ago", 2147483647},
      {"a monster's idle tick the largest time ahead", "/monsters/0/idle_ago", -2147483648LL},
      // Play stops a resistance only at the ends of its 16 bits.
      {"a resistance at the top of its 16 bits", "/members/0/resist_nature", 32767},
      {"a resistance at the foot of its 16 bits", "/members/0/resist_life", -32768},
      // The next raise takes the points past their byte: the save holds them at its top.
      {"skill points at the top of their byte", "/members/0/skill_points", 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    json game = GoodGame();
    game[json::json_pointer(c.path)] = c.value;
    WriteSave(game);
    g.rules.PartyGold = 321;
    const size_t shown = fake.messages.Shown().size();
    LoadGame("good");
    if (g.saves.SaveListUpper != 0 || fake.messages.Shown().size() != shown) {
      ADD_FAILURE() << (g.saves.SaveListUpper != 0 ? "not listed" : "refused");
      continue;
    }
    EXPECT_EQ(g.shell.GameMode, kModePlay);
    EXPECT_EQ(g.rules.PartyGold, 500);
    fake.clock.Advance(40);
    for (int i = 0; i < 400; ++i) fake.random.Push(0.5f);
    SaveGame("good");
    EXPECT_EQ(fake.messages.Shown().size(), shown);
  }
}

// The member the games below are about.
const PartyMember& Ilse() { return g.party.Party[0]; }

// A state at the ends of a byte or of what the load once took, then one action of the player or the
// story that takes a value past the byte a saved game keeps it in: the action gives what the rule
// gives, the game saves, and it loads again with that value held to the byte's nearest end (a 16-bit
// value comes back as it was).
TEST_F(SaveValueChecksTest, AnActionAtTheEdgesLeavesAGameThatSavesAndLoadsItHeld) {
  struct Case {
    const char* kind;
    std::vector<std::pair<const char*, json>> fields;
    std::function<void()> action;
    std::function<void()> played;  // right after the action
    std::function<void()> loaded;  // after the save and the load
  };
  // Spell 3 known at level 255, the others unknown.
  json spells(static_cast<size_t>(kSpellCount), {0, 0});
  spells[3] = {-1, 255};
  const std::vector<Case> cases = {
      {"a skill point on a skill at 255",
       {{"/members/0/combat", 255}, {"/members/0/skill_points", 1}},
       [] { SpendSkillPoint(kSkillCombat); },
       [] { EXPECT_EQ(Ilse().Combat, 256); },
       [] {
         EXPECT_EQ(Ilse().Combat, 255);
         EXPECT_EQ(Ilse().SkillPoints, 0);
       }},
      {"a book of a spell at 255",
       {{"/spells", spells}, {"/members/0/backpack", {5}}},
       [] {
         UseQuickSlotItem(0);
         for (int frame = 0; frame < 26 && g.spells.ItemUsePending == -1; ++frame) DrawItemUseAnimation();
       },
       [] { EXPECT_EQ(g.data.Spells[3].Level, 256); },
       [] {
         EXPECT_EQ(g.data.Spells[3].Level, 255);
         EXPECT_EQ(Ilse().Backpack[0], -1);
       }},
      {"every spell learnt with one at 255",
       {{"/spells", spells}},
       [] { LearnAllSpells(); },
       [] { EXPECT_EQ(g.data.Spells[3].Level, 256); },
       [] { EXPECT_EQ(g.data.Spells[3].Level, 255); }},
      {"a ring taken off whose bonus is more than the statistic",
       {{"/members/0/dexterity", 1}, {"/members/0/ring1", 122}},
       [] { ClickCharacterSlot(kSlotRing1); },
       [] { EXPECT_EQ(Ilse().Dexterity, -1); },
       [] {
         EXPECT_EQ(Ilse().Dexterity, 0);
         EXPECT_EQ(g.rules.HandItem, 122);
       }},
      {"a drinker of 200 drinking",
       {{"/members/0/face", 1}, {"/members/0/strength", 200}},
       [] { MakeMemberDrunk(0, 20); },
       [] { EXPECT_EQ(Ilse().Strength, 300); },
       [] { EXPECT_EQ(Ilse().Strength, 255); }},
      {"an amulet taken off that scales a resistance past the old range",
       {{"/members/0/resist_nature", 24636}, {"/members/0/necklace", kItemAmuletOfLife}},
       [] { ClickCharacterSlot(kSlotNecklace); },
       [] { EXPECT_EQ(Ilse().ResistNature, 32766); },
       [] { EXPECT_EQ(Ilse().ResistNature, 32766); }},
      {"a protection whose end takes more than the resistance holds",
       {{"/members/0/protections", {{60000, 30000, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}}},
       [] { TickMemberEffectTimers(0, -1); },
       [] { EXPECT_EQ(Ilse().ResistLife, -30000); },
       [] {
         EXPECT_EQ(Ilse().ResistLife, -30000);
         EXPECT_EQ(Ilse().MagicProtections[0].Time, -1);
       }},
  };
  g.data.Items.resize(300);
  g.data.Items[5].Param[0] = 3;  // a book of spell 3
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    json game = GoodGame();
    for (const auto& [path, value] : c.fields) game[json::json_pointer(path)] = value;
    WriteSave(game);
    const size_t shown = fake.messages.Shown().size();
    const auto refused = [&](const char* step) {
      if (fake.messages.Shown().size() == shown) return false;
      ADD_FAILURE() << step << " is refused: " << fake.messages.Shown().back().text;
      return true;
    };
    LoadGame("good");
    if (refused("the state at the edges")) continue;
    c.action();
    c.played();
    for (int i = 0; i < 400; ++i) fake.random.Push(0.5f);
    SaveGame("good");
    if (refused("the save after the action")) continue;
    g.rules.PartyGold = 321;
    LoadGame("good");
    if (refused("the load of that save")) continue;
    EXPECT_EQ(g.rules.PartyGold, 500);
    c.loaded();
  }
}

}  // namespace
