// The item, monster and spell databases: every field read back from files the datakit writes, the
// optional groups of a monster record, empty tables and the fixed spell count.
#include "datafiles/databases.h"

#include "datafiles_fixture.h"
#include "datakit/item_database_writer.h"
#include "datakit/monster_database_writer.h"
#include "datakit/spell_database_writer.h"
#include "world/spell_record.h"

namespace {

// Each test turns JSON into a database file with a datakit writer, stores it in the temporary
// program folder, runs the game's loader and checks the tables in the global world `g`. Writer and
// loader are therefore tested as a pair: a field has to survive the whole trip. The base fixture
// resets `g` for each test, so a test that needs earlier contents, such as an item table or used
// spell records, must set them before it calls the loader.
class DatabasesTest : public DataFilesTest {};

// The sword gives every field a value that differs from its neighbours, so two swapped fields
// would show up. The second item leaves out its sizes and sheet position and gives only two of the
// ten params, which covers records with missing keys.
const json kItems = {
    {"items",
     {{{"name", "Rusty sword"},
       {"note", "never shown"},
       {"class", 2},
       {"price", 40},
       {"width", 28},
       {"height", 60},
       {"view_sprite_x", 140},
       {"view_sprite_y", 60},
       {"sheet", 3},
       {"sheet_x", 200},
       {"sheet_y", 255},
       {"params", {1, 2, 3, 4, 5, 6, 7, 8, 9, -10}}},
      {{"name", "Bag of chance"}, {"class", 33}, {"price", -1}, {"sheet", 8}, {"params", {0, -1}}}}}};

TEST_F(DatabasesTest, ItemsReadEveryFieldAndReadingTwiceGivesTheSameTable) {
  app.Write("data/xdat/items.dat", datakit::BuildItemDatabase(kItems));
  // The second pass loads over a filled table. A loader that appended instead of replacing would
  // leave four items here and fail the size check.
  for (int pass = 0; pass < 2; ++pass) {
    LoadItemDatabase();
    ASSERT_EQ(g.data.Items.size(), 2u);
    const ItemType& sword = g.data.Items[0];
    EXPECT_EQ(sword.Name, "Rusty sword");
    EXPECT_EQ(sword.Class, 2);
    EXPECT_EQ(sword.Price, 40);
    EXPECT_EQ(sword.Width, 28);
    EXPECT_EQ(sword.Height, 60);
    EXPECT_EQ(sword.ViewSpriteX, 140);
    EXPECT_EQ(sword.ViewSpriteY, 60);
    EXPECT_EQ(sword.Sheet, 3);
    EXPECT_EQ(sword.SheetX, 200);
    EXPECT_EQ(sword.SheetY, 255);
    EXPECT_EQ(sword.Param, (std::array<int16_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, -10}));
    EXPECT_EQ(g.data.Items[1].Price, -1);
    // The array initialiser names two values and C++ zeroes the other eight, so this also checks
    // that params missing from the source read as 0.
    EXPECT_EQ(g.data.Items[1].Param, (std::array<int16_t, 10>{0, -1}));
  }
}

TEST_F(DatabasesTest, AnItemFileWithLastIndexMinusOneHasNoItems) {
  // The table starts with two items because an empty one would pass the final check even if the
  // loader did nothing.
  g.data.Items = ItemsOfClasses({1, 2});
  app.Write("data/xdat/items.dat", datakit::BuildItemDatabase({{"items", json::array()}}));
  LoadItemDatabase();
  EXPECT_TRUE(g.data.Items.empty());
}

// A monster whose group flags (poisons, casts_spells, ranged_attack, disarms, senses_by_distance,
// regenerates) are all true, so each optional group is present in its record. Tests copy it and
// change single keys to drop a group.
json FullMonster() {
  return {{"name", "Cave rat"},        {"sound_name", "rat"},     {"picture_name", "rat.plx"},
          {"frame_width", 120},        {"frame_height", 90},      {"draw_offset_y", 14},
          {"creature_class", 2},       {"starts_active", true},   {"crosses_pits", -1},
          {"evades_missiles", true},   {"ghost", false},          {"destroys_armour", true},
          {"frightenable", true},      {"slows", true},           {"poisons", true},
          {"poison_chance", 35},       {"poison_strength", 1.5},  {"sees_invisible", true},
          {"paralysis_immune", true},  {"enchantment_immune", 3}, {"immune_to_spell17", true},
          {"immune_to_spell11", true}, {"can_be_dazzled", 1},     {"effect_immune", true},
          {"casts_spells", true},      {"spell_kind", 2},         {"spell_power", 7},
          {"ranged_attack", true},     {"ranged_item", -12},      {"ammunition", 5},
          {"disarms", true},           {"disarm_mode", 2},        {"senses_by_distance", true},
          {"sense_distance", 4},       {"regenerates", true},     {"regeneration_amount", 0.25},
          {"damage_min", 2},           {"damage_max", 9},         {"damage_kind", 5},
          {"armour_class", 12.5},      {"attack_rating", 40.75},  {"resist_pierce", 1},
          {"resist_slash", 2},         {"resist_blunt", 3},       {"resist_death", 4},
          {"resist_chaos", 5},         {"resist_nature", 6},      {"resist_life", 7},
          {"health_min", 10},          {"health_max", 20},        {"target_rule", 3},
          {"forget_distance", 8},      {"experience", 70000},     {"carried_items", {0, 1}},
          {"has_hit_sound", true},     {"has_miss_sound", false}, {"has_hurt_sound", true},
          {"random_sound_count", 3}};
}

TEST_F(DatabasesTest, MonstersReadEveryFieldInFileOrder) {
  // Two items are in place before the monsters load, so the carried items 0 and 1 both name an
  // existing entry.
  g.data.Items = ItemsOfClasses({1, 2});
  app.Write("data/xdat/monsters.dat", datakit::BuildMonsterDatabase({{"types", {FullMonster()}}}));
  LoadMonsterDatabase();
  // The upper bound is the last index, not a count: one type gives 0. The assertion stops the test
  // before `at(0)` could throw on an empty table.
  ASSERT_EQ(g.data.MonsterTypesUpper, 0);
  const MonsterType& m = g.data.MonsterTypes.at(0);
  EXPECT_EQ(m.Name, "Cave rat");
  EXPECT_EQ(m.SoundName, "rat");
  EXPECT_EQ(m.PictureName, "rat.plx");
  // The source has no key for the handle; -1 is what a freshly loaded type holds.
  EXPECT_EQ(m.PictureHandle, -1);
  EXPECT_EQ((std::vector<int16_t>{m.FrameWidth, m.FrameHeight, m.DrawOffsetY, m.CreatureClass}),
            (std::vector<int16_t>{120, 90, 14, 2}));
  // A JSON true comes back as -1 and a false as 0, while crosses_pits, written as the number -1,
  // reads the same as a true.
  EXPECT_EQ((std::vector<int16_t>{m.StartsActive, m.CrossesPits, m.EvadesMissiles, m.Ghost, m.DestroysArmour,
                                  m.Frightenable, m.Slows}),
            (std::vector<int16_t>{-1, -1, -1, 0, -1, -1, -1}));
  EXPECT_EQ(m.Poisons, -1);
  EXPECT_EQ(m.PoisonChance, 35);
  EXPECT_FLOAT_EQ(m.PoisonStrength, 1.5f);
  EXPECT_EQ((std::vector<int16_t>{m.SeesInvisible, m.ParalysisImmune, m.EnchantmentImmune, m.ImmuneToSpell17,
                                  m.ImmuneToSpell11, m.CanBeDazzled, m.EffectImmune}),
            (std::vector<int16_t>{-1, -1, 3, -1, -1, 1, -1}));
  EXPECT_EQ((std::vector<int16_t>{m.CastsSpells, m.SpellKind, m.SpellPower}),
            (std::vector<int16_t>{-1, 2, 7}));
  EXPECT_EQ((std::vector<int16_t>{m.RangedAttack, m.RangedItem, m.Ammunition}),
            (std::vector<int16_t>{-1, -12, 5}));
  EXPECT_EQ((std::vector<int16_t>{m.Disarms, m.DisarmMode, m.SensesByDistance, m.SenseDistance}),
            (std::vector<int16_t>{-1, 2, -1, 4}));
  EXPECT_EQ(m.Regenerates, -1);
  EXPECT_FLOAT_EQ(m.RegenerationAmount, 0.25f);
  EXPECT_EQ((std::vector<int16_t>{m.DamageMin, m.DamageMax, m.DamageKind}), (std::vector<int16_t>{2, 9, 5}));
  EXPECT_FLOAT_EQ(m.ArmourClass, 12.5f);
  EXPECT_FLOAT_EQ(m.AttackRating, 40.75f);
  EXPECT_EQ((std::vector<int16_t>{m.ResistPierce, m.ResistSlash, m.ResistBlunt, m.ResistDeath, m.ResistChaos,
                                  m.ResistNature, m.ResistLife}),
            (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ((std::vector<int16_t>{m.HealthMin, m.HealthMax, m.TargetRule, m.ForgetDistance}),
            (std::vector<int16_t>{10, 20, 3, 8}));
  // 70000 is above 32767, the largest 16-bit signed value; a field cut to 16 bits would read 4464.
  EXPECT_EQ(m.Experience, 70000);
  EXPECT_EQ(m.CarriedItemsUpper, 1);
  EXPECT_EQ(m.CarriedItems, (std::vector<int16_t>{0, 1}));
  EXPECT_EQ((std::vector<int16_t>{m.HasHitSound, m.HasMissSound, m.HasHurtSound, m.RandomSoundCount}),
            (std::vector<int16_t>{-1, 0, -1, 3}));
}

TEST_F(DatabasesTest, AFlagOtherThanMinusOneSkipsItsGroup) {
  // Poisons 1 (not -1): no chance or strength follows, the next field is SeesInvisible.
  json rat = FullMonster();
  // The rat keeps its poison_chance of 35 and poison_strength of 1.5 in the JSON, so the zeros
  // expected below show that the group was really left out and not merely empty in the source.
  rat["poisons"] = 1;
  rat["casts_spells"] = 0;
  // Like the 1 above, 5 is non-zero but not -1: a loader that tested for any non-zero value would
  // read an amount that is not there and shift every later field.
  rat["regenerates"] = 5;
  rat["carried_items"] = json::array();
  json second = FullMonster();
  second["name"] = "Second";
  g.data.Items = ItemsOfClasses({1, 2});
  app.Write("data/xdat/monsters.dat", datakit::BuildMonsterDatabase({{"types", {rat, second}}}));
  LoadMonsterDatabase();
  ASSERT_EQ(g.data.MonsterTypes.size(), 2u);
  const MonsterType& m = g.data.MonsterTypes[0];
  EXPECT_EQ(m.Poisons, 1);
  EXPECT_EQ(m.PoisonChance, 0);
  EXPECT_EQ(m.PoisonStrength, 0);
  EXPECT_EQ(m.SeesInvisible, -1);
  EXPECT_EQ(m.CastsSpells, 0);
  EXPECT_EQ(m.SpellKind, 0);
  EXPECT_EQ(m.Regenerates, 5);
  EXPECT_EQ(m.RegenerationAmount, 0);
  // With no carried items the last index is -1, the same convention as for an empty type table.
  EXPECT_EQ(m.CarriedItemsUpper, -1);
  EXPECT_TRUE(m.CarriedItems.empty());
  // The second record is the alignment check. If the first were read with a group too many or too
  // few, this name, and the experience far behind it, would come from the wrong bytes.
  EXPECT_EQ(g.data.MonsterTypes[1].Name, "Second");
  EXPECT_EQ(g.data.MonsterTypes[1].Experience, 70000);
}

TEST_F(DatabasesTest, AMonsterFileWithLastIndexMinusOneSetsTheUpperBoundToMinusOne) {
  app.Write("data/xdat/monsters.dat", datakit::BuildMonsterDatabase({{"types", json::array()}}));
  LoadMonsterDatabase();
  EXPECT_EQ(g.data.MonsterTypesUpper, -1);
  EXPECT_TRUE(g.data.MonsterTypes.empty());
}

// Costs rise and difficulties fall with the index, so a record read from the wrong place is
// noticed: spell 4 costs 14, has difficulty 46 and target 0. Odd spells get -1, except spell 3,
// which gets 5.
json Spells() {
  json spells = json::array();
  for (int s = 0; s < kSpellCount; ++s) {
    spells.push_back(
        {{"mana_cost", 10 + s}, {"difficulty", 50 - s}, {"targets_front", s == 3 ? 5 : (s % 2 ? -1 : 0)}});
  }
  return {{"spells", spells}};
}

TEST_F(DatabasesTest, TheDatabaseHoldsARecordPerSpellAndEachStartsUnknownAtLevelZero) {
  // Old values are put into every record first; in a fresh world the zeros expected for Known and
  // Level could simply be left from start-up.
  for (SpellRecord& s : g.data.Spells) s = {-1, 4, 0, 0, 0};
  std::vector<uint8_t> bytes = datakit::BuildSpellDatabase(Spells());
  // Six extra bytes follow the last record, so the load must stop after the fixed number of spells
  // and accept a longer file.
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 6});  // ignored
  app.Write("data/xdat/spells.dat", bytes);
  LoadSpellDatabase();
  for (int s = 0; s < kSpellCount; ++s) {
    // Adds the spell's index to any failure message, which would otherwise not tell which pass of
    // the loop failed.
    SCOPED_TRACE(s);
    const SpellRecord& spell = g.data.Spells[static_cast<size_t>(s)];
    EXPECT_EQ(spell.ManaCost, 10 + s);
    EXPECT_EQ(spell.Difficulty, 50 - s);
    // A target value of 5 reads as -1 like any other non-zero value.
    EXPECT_EQ(spell.TargetsFront, s == 3 || s % 2 ? -1 : 0);
    EXPECT_EQ(spell.Known, 0);
    EXPECT_EQ(spell.Level, 0);
  }
}

}  // namespace
