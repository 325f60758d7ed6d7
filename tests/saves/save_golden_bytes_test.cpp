// Golden bytes: one game described twice, as the game's records and as the datakit's readable
// manifest, written by the game's writer and by the datakit's own, must give the same bytes. Every
// field of a record holds a value no other field of it holds, so two fields swapped in either
// writer's order make the files differ.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "core/upper_list.h"
#include "datakit/level_state_writer.h"
#include "datakit/save_writer.h"
#include "datakit/shop_writer.h"
#include "saves/save_file.h"
#include "support/fake_platform.h"
#include "world/party_member.h"
#include "world/spell_record.h"
#include "world/world.h"

namespace {

using nlohmann::json;

// Fills a game record and a JSON manifest side by side, then compares the bytes two writers make
// of them. PinGame drives the filling through Pin, whose running count supplies the values, and
// leaves the nested parts to PinMember, PinMonster and PinProjectile. The fixture keeps one list
// of random draws and feeds it to both writers. GameWriter has to run before DatakitWriter, which
// compares its number of draws with the number GameWriter stored. The second test also sends the
// datakit's file through ReadSaveFile and writes the result again.
constexpr SaveClock kClock{5'000'000, 2'000};
// The moment the relative times are measured from: the clock's now less the frozen span.
constexpr int32_t kMoment = kClock.Now - kClock.FrozenFor;

// Sets a record's field and the manifest's key to the same value, the next of a running count.
class Pin {
 public:
  Pin(json& j, int first) : j_(j), next_(first) {}

  template <class T>
  void operator()(T& field, const char* key) {
    // The field gets the count cast to its own type, the manifest the plain int. A count too large
    // for the field would therefore leave the two descriptions unequal, so starting counts are
    // kept small.
    field = static_cast<T>(next_);
    j_[key] = next_++;
  }
  void Single(float& field, const char* key) {
    field = static_cast<float>(next_) + 0.25f;
    // A quarter is exact in binary, so at these small counts the float and the double made from it
    // are equal: count 20 gives 20.25 in both.
    j_[key] = static_cast<double>(field);
    ++next_;
  }
  // A tick stamp that lies a distinct span back; the manifest gives the span, as the file does.
  void Ago(int32_t& tick, const char* key) {
    const int32_t ago = Span();
    // kMoment is 5,000,000 - 2,000 = 4,998,000. The party's level entry comes at count 19, so its
    // span is 1,000 + 37 * 19 = 1,703 and its tick 4,996,297.
    tick = kMoment - ago;
    j_[key] = ago;
  }
  // A running timer: its duration and how long ago it started.
  void Timer(int32_t& duration, int32_t& start, json& pair) {
    // A timer uses two counts, one for the duration and one for the span. Member 0's haste takes
    // 49 and 50: duration 100,049, span 2,850, start 4,995,150.
    duration = 100'000 + next_++;
    const int32_t ago = Span();
    start = kMoment - ago;
    pair = {duration, ago};
  }
  // Each element of a list, and the manifest's list of the same values.
  template <class List>
  void Each(List& list, const char* key) {
    // The list must have its size before this call: an empty one gets no values and leaves the key
    // out of the manifest.
    for (auto& element : list) {
      element = static_cast<std::remove_reference_t<decltype(element)>>(next_);
      j_[key].push_back(next_++);
    }
  }
  int Next() { return next_++; }
  // The count only rises, so no two spans of one Pin are equal, and the base of 1,000 lifts them
  // above the plain counts used here.
  int32_t Span() { return 1'000 + 37 * next_++; }

 private:
  // A reference into the caller's manifest, where a null value becomes an object at the first key
  // written. It must stay valid for as long as the Pin is used.
  json& j_;
  int next_;
};

// The order of the calls decides which value a field gets, not where it lies in the file, since
// the manifest is keyed by name. A field added in the middle shifts the later values on both sides
// alike.
void PinMember(PartyMember& m, json& j, int first, const std::string& name) {
  Pin pin(j, first);
  m.Name = name;
  j["name"] = name;
  pin(m.Face, "face");
  pin(m.Race, "race");
  pin(m.BaseSpeed, "base_speed");
  pin(m.ActionDelay, "action_delay");
  pin(m.Strength, "strength");
  pin(m.Dexterity, "dexterity");
  pin(m.Wisdom, "wisdom");
  pin(m.Combat, "combat");
  pin(m.Magic, "magic");
  pin(m.Thievery, "thievery");
  pin.Single(m.AttackRating, "attack_rating");
  pin.Single(m.ArmourClass, "armour_class");
  pin.Single(m.Health, "health");
  pin.Single(m.MaxHealth, "max_health");
  pin.Single(m.Mana, "mana");
  pin.Single(m.MaxMana, "max_mana");
  pin(m.ResistLife, "resist_life");
  pin(m.ResistDeath, "resist_death");
  pin(m.ResistChaos, "resist_chaos");
  pin(m.ResistNature, "resist_nature");
  pin(m.ResistPierce, "resist_pierce");
  pin(m.ResistSlash, "resist_slash");
  pin(m.ResistBlunt, "resist_blunt");
  pin(m.Experience, "experience");
  pin(m.NextLevelExperience, "next_level_experience");
  pin(m.Level, "level");
  pin(m.SkillPoints, "skill_points");
  pin.Ago(m.HealthRegenTick, "health_regen_ago");
  pin.Ago(m.ManaRegenTick, "mana_regen_ago");
  pin.Single(m.PoisonStrength, "poison_strength");
  pin(m.PoisonTime, "poison_duration");
  pin.Ago(m.PoisonStart, "poison_start_ago");
  pin.Ago(m.PoisonLastTick, "poison_last_tick_ago");
  pin.Ago(m.ActionStartTick, "last_action_ago");
  pin.Ago(m.LastDamageTick, "damage_taken_ago");
  pin.Ago(m.LastHitTick, "damage_dealt_ago");
  pin.Single(m.LastDamage, "damage_taken");
  pin.Single(m.LastHitDamage, "damage_dealt");
  m.ReadiedSpell = static_cast<int16_t>(first % kSpellCount);  // the reader checks it names a spell
  j["readied_spell"] = m.ReadiedSpell;
  pin(m.ReadiedSpellCost, "readied_spell_cost");
  pin.Timer(m.HasteTime, m.HasteStart, j["haste"]);
  pin.Timer(m.SlowTime, m.SlowStart, j["slow"]);
  pin.Timer(m.DrunkTime, m.DrunkStart, j["drunk"]);
  pin.Timer(m.BlessTime, m.BlessStart, j["bless"]);
  pin(m.ParalysisDelay, "extra_action_delay");
  for (int i = 0; i < kItemEffects; ++i)
    pin.Timer(m.ItemEffectTime[i], m.ItemEffectStart[i], j["item_effects"][i]);
  for (WeaponEnchantment& e : m.WeaponEnchantments) {
    // The base of 200,000 keeps these durations apart from the 100,000 of the plain timers and the
    // 300,000 of the protections below.
    e.Time = 200'000 + pin.Next();
    e.MinDamage = static_cast<int16_t>(pin.Next());
    e.MaxDamage = static_cast<int16_t>(pin.Next());
    e.Kind = static_cast<int16_t>(pin.Next());
    const int32_t ago = pin.Span();
    e.Start = kMoment - ago;
    // This row has no keys, so its order carries the meaning: duration, least damage, greatest
    // damage, kind, then the span since the start.
    j["enchantments"].push_back({e.Time, e.MinDamage, e.MaxDamage, e.Kind, ago});
  }
  for (MagicProtection& p : m.MagicProtections) {
    p.Time = 300'000 + pin.Next();
    p.Amount = static_cast<int16_t>(pin.Next());
    const int32_t ago = pin.Span();
    p.Start = kMoment - ago;
    j["protections"].push_back({p.Time, p.Amount, ago});
  }
  // The starts 10, 13 and 16 give 10, 13 and 1 here, and effect counts of 11, 2 and 5 below, which
  // stay within 1 to 12.
  m.BackpackScroll = static_cast<int16_t>(first % 15);  // the reader checks both against the slots
  j["backpack_scroll"] = m.BackpackScroll;
  m.StatusEffectCount = static_cast<int16_t>(first % 12 + 1);
  j["status_effect_count"] = m.StatusEffectCount;
  pin.Each(m.StatusEffects, "status_effects");
  pin(m.Armour, "armour");
  pin(m.Boots, "boots");
  pin(m.Helm, "helm");
  pin(m.Necklace, "necklace");
  pin(m.Ring1, "ring1");
  pin(m.Ring2, "ring2");
  pin(m.Shield, "shield");
  pin(m.Weapon, "weapon");
  pin.Each(m.Backpack, "backpack");
}

MonsterInstance PinMonster(json& j, int first) {
  MonsterInstance m;
  Pin pin(j, first);
  pin(m.Cell, "cell");
  // Start 60 gives facings 0 and 1, start 130 gives 2 and 3, so the two differ within a monster as
  // well as between monsters.
  m.Facing = static_cast<int16_t>(first % 4);  // the reader checks both facings
  m.ViewFacing = static_cast<int16_t>((first + 1) % 4);
  j["facing"] = m.Facing;
  j["view_facing"] = m.ViewFacing;
  pin(m.Mirrored, "mirrored");
  pin(m.PictureHandle, "picture");
  pin.Ago(m.AttackTick, "attack_ago");
  pin.Ago(m.IdleTick, "idle_ago");
  pin(m.IdleOffsetX, "idle_offset_x");
  pin(m.IdleOffsetY, "idle_offset_y");
  pin(m.IdleInterval, "idle_interval");
  pin.Ago(m.HurtFlashTick, "hurt_flash_ago");
  pin.Ago(m.HurtTick, "hurt_ago");
  pin(m.SplashOffsetX, "splash_offset_x");
  pin(m.SplashOffsetY, "splash_offset_y");
  pin.Single(m.SplashAngle, "splash_angle");
  pin.Single(m.SplashScale, "splash_scale");
  pin(m.Type, "type");
  pin.Single(m.Health, "health");
  pin.Single(m.MaxHealth, "max_health");
  pin(m.Ammo, "ammo");
  // Unlike the ticks around it, this one goes into the manifest as its own value and not as a span
  // back from kMoment.
  pin(m.RegenTick, "regen_tick");
  pin.Ago(m.ActionTick, "action_ago");
  pin(m.CameFrom, "came_from");
  pin(m.PendingDir, "wanted_direction");
  pin(m.Aware, "hunting");
  pin(m.Active, "activated");
  pin(m.Spellbound, "spellbound");
  pin(m.JustAttacked, "just_attacked");
  pin(m.FrightenedTime, "frightened_time");
  pin.Ago(m.FrightenedStart, "frightened_ago");
  pin(m.LostAttacks, "lost_attacks");
  pin(m.ParalysisTime, "paralysis_time");
  pin.Ago(m.ParalysisStart, "paralysis_ago");
  // Sets the list and its upper bound together, and has to come before Each, which only overwrites
  // elements that exist.
  ResizeUpperList(m.Loot, m.LootUpper, 3);
  pin.Each(m.Loot, "loot");
  return m;
}

Projectile PinProjectile(json& j, int first) {
  Projectile p;
  Pin pin(j, first);
  pin(p.Owner, "owner");
  pin(p.Item, "item");
  pin(p.Reserved, "reserved");
  pin.Single(p.Scale, "scale");
  pin(p.ScreenX, "screen_x");
  pin(p.ScreenY, "screen_y");
  pin(p.Cell, "cell");
  pin.Ago(p.LastStep, "last_step_ago");
  pin(p.OffsetX, "offset_x");
  pin(p.OffsetY, "offset_y");
  // From start 100 the kind becomes 110 and the direction 112. LoadGame refuses such values, so
  // this game suits the writers and ReadSaveFile but not a full load.
  pin(p.Kind, "kind");
  pin(p.LandingCell, "landing_cell");
  pin(p.Direction, "direction");
  pin(p.Crossing, "crossing");
  pin(p.RelativeDirection, "relative_direction");
  pin(p.SpriteRow, "sprite_row");
  pin.Single(p.Power, "power");
  pin(p.DamageType, "damage_type");
  return p;
}

// The whole small game, as records (s) and as a manifest (j).
void PinGame(SaveSnapshot& s, json& j) {
  // This count serves the game's own fields. Members, monsters and the projectile each get a Pin
  // with a start of their own.
  Pin pin(j, 1);
  s.Title = "Golden";
  j["title"] = s.Title;
  s.SaveTime = 0.625;
  s.SaveDate = 45366;
  j["save_time"] = s.SaveTime;
  j["save_date"] = s.SaveDate;
  pin(s.PartyPosX, "party_x");
  pin(s.PartyPosY, "party_y");
  // The three directions agree with one another: facing 1 has 2 on its right and 0 on its left.
  s.PartyFacing = 1;
  s.PartyRightDirection = 2;
  s.PartyLeftDirection = 0;
  j["facing"] = 1;
  j["right_direction"] = 2;
  j["left_direction"] = 0;
  // A shuffled order, so that quarters written in another sequence would show.
  s.QuadrantMap = {3, 0, 2, 1};
  j["quadrants"] = s.QuadrantMap;
  pin(s.PartyCell, "cell");
  for (int i = 0; i < 3; ++i)
    PinMember(s.Party[i], j["members"][i], 10 + 3 * i, "Member " + std::to_string(i));
  // The fourth slot is left out of the manifest: it must be the empty slot the game's reset makes.
  g.party.Party[3] = PartyMember{};
  // The reset takes an index into the game in play, so the slot is made in g and then copied to
  // the snapshot. Starting from a fresh PartyMember keeps earlier contents out of it.
  ResetPartyMember(3);
  s.Party[3] = g.party.Party[3];
  pin(s.HandHoldsItem, "hand_holds_item");
  pin(s.HandItem, "hand_item");
  pin(s.PartyGold, "gold");
  s.ActiveMember = 2;
  j["active_member"] = 2;
  for (int i = 0; i < kSpellCount; ++i) {
    s.SpellKnown[i] = static_cast<int16_t>(400 + i);
    s.SpellLevel[i] = static_cast<int16_t>(i + 1);
    j["spells"].push_back({s.SpellKnown[i], s.SpellLevel[i]});
  }
  pin.Timer(s.Effects.PartyInvisibleTime, s.Effects.PartyInvisibleStart, j["invisibility"]);
  pin.Timer(s.Effects.MapRevealTime, s.Effects.MapRevealStart, j["map_reveal"]);
  pin.Timer(s.Effects.MonsterSenseTime, s.Effects.MonsterSenseStart, j["monster_sense"]);
  pin.Timer(s.Effects.LightEffectTime, s.Effects.LightEffectStart, j["light_effect"]);
  pin(s.Effects.AwarenessItemFlag, "awareness_item");
  pin(s.Effects.SeeInvisible, "see_invisible");
  pin(s.Effects.ReflectMissiles, "reflect_missiles");
  // Quarters are exact as float and as double, so the manifest's numbers narrow to the same three
  // values.
  s.LightTintRed = 0.25f;
  s.LightTintGreen = 0.5f;
  s.LightTintBlue = 0.75f;
  j["light_tint"] = {0.25, 0.5, 0.75};
  s.LevelName = "mapa5";
  j["level"] = "mapa5";
  // Two visited levels whose states list no cell: the reader takes them as they are.
  for (const std::string level : {"mapa5", "mapa1"}) {
    // Both writers are handed these finished bytes, so the comparison covers how a save embeds a
    // level state, not how one is built.
    const std::vector<uint8_t> state = datakit::BuildLevelStateFile({{"name", level}});
    s.LevelStates.push_back({"_" + level + ".qxm", state});
    j["level_states"].push_back({{"name", "_" + level + ".qxm"}, {"bytes", state}});
  }
  // Growing the array may move its elements, so the reference to one is used only until PinMonster
  // returns. A monster takes 31 counts and its loot, so starts 70 apart do not overlap.
  for (int i = 0; i < 2; ++i) s.Monsters.push_back(PinMonster(j["monsters"][i], 60 + 70 * i));
  s.SpawnPoints = {{2, 401}, {3, 402}};
  j["spawn_points"] = {{2, 401}, {3, 402}};
  pin(s.MapMonsterInterval, "monster_interval");
  pin.Ago(s.LevelEntryTick, "in_level_for");
  s.Projectiles.push_back(PinProjectile(j["projectiles"][0], 100));
  // Only the fourth value differs between the two forms: the record holds the tick 4,996,500, the
  // manifest the span 1,500.
  s.Animations = {{129, 1, 2, kMoment - 1'500, 3, 4, 5}};
  j["animations"] = {{129, 1, 2, 1'500, 3, 4, 5}};
  s.PendingDoorCloses = {{130, 131, 2, 3, 132, 4, 5}};
  j["door_closes"] = {{130, 131, 2, 3, 132, 4, 5}};
  s.TimedEvents = {{11, 20'000, kMoment - 2'500, -1}};
  j["timed_events"] = {{11, 20'000, 2'500, -1}};
  s.FallenItems = {{9, 55, 2, "mapa6"}, {10, 56, 3, "mapa1"}};
  j["fallen_items"] = {{9, 55, 2, "mapa6"}, {10, 56, 3, "mapa1"}};
  const std::vector<uint8_t> stock = datakit::BuildShopStateFile({{"name", "smith"}, {"stock", {{9, 8}}}});
  s.ShopStocks = {{"smith.tmp", stock}};
  j["shop_stocks"] = {{{"name", "smith.tmp"}, {"bytes", stock}}};
  // Flag 17 needs a sign and flag 255 more than one byte. The flags not named in the manifest must
  // come out as the snapshot's defaults.
  s.StoryFlags[0] = 7;
  s.StoryFlags[17] = -1;
  s.StoryFlags[255] = 300;
  j["story_flags"] = json::object({{"0", 7}, {"17", -1}, {"255", 300}});
  s.DiaryLines = {"first line", "second line"};
  j["diary"] = s.DiaryLines;
  pin(s.DiaryNewEntry, "diary_new_entry");
}

class SaveGoldenBytesTest : public ::testing::Test {
 protected:
  SaveGoldenBytesTest() {
    // The tests write to the global game, so each one starts from a fresh world.
    g = World{};
    // 7919 shares no factor with 1000, so each run of 1,000 draws holds every thousandth from 0 to
    // 0.999 once, in scattered order: 0, 0.919, 0.838 and so on.
    for (int i = 0; i < 3000; ++i) draws.push_back(static_cast<float>(i * 7919 % 1000) / 1000.0f);
  }
  // Both writers take their masking keys from the same draws, in the order they come.
  std::vector<uint8_t> GameWriter(const SaveSnapshot& s) {
    for (float d : draws) fake.random.Push(d);
    std::vector<uint8_t> bytes = WriteSaveFile(s, kClock);
    // Counted before the leftover draws are removed. Emptying the queue afterwards lets a second
    // call start again from the first draw and get the same keys.
    used = draws.size() - fake.random.Remaining();
    while (fake.random.Remaining() > 0) fake.random.Rnd();
    return bytes;
  }
  std::vector<uint8_t> DatakitWriter(const json& j) {
    size_t next = 0;
    // The bounds check of at() turns a writer that asks for more than 3,000 draws into an
    // exception instead of a read past the end.
    std::vector<uint8_t> bytes = datakit::BuildSaveFile(j, [&] { return draws.at(next++); });
    // An ASSERT cannot be used in a function that returns a value, so a wrong count is reported
    // and the bytes are still returned.
    EXPECT_EQ(next, used) << "the two writers drew a different number of keys";
    return bytes;
  }

  FakePlatform fake;
  std::vector<float> draws;
  size_t used = 0;
};

TEST_F(SaveGoldenBytesTest, TheGamesWriterAndTheDatakitsGiveTheSameBytes) {
  SaveSnapshot s;
  json j;
  PinGame(s, j);
  const std::vector<uint8_t> game = GameWriter(s);
  const std::vector<uint8_t> datakit = DatakitWriter(j);
  // Equal sizes are required first because the loop indexes both files by the length of one.
  ASSERT_EQ(game.size(), datakit.size());
  for (size_t i = 0; i < game.size(); ++i) {
    ASSERT_EQ(game[i], datakit[i]) << "first difference at byte " << i;
  }
}

// The reader takes each field back to its own record field: a file read and written again at the
// same moment is the same file.
TEST_F(SaveGoldenBytesTest, TheDatakitsFileReadsBackIntoTheSameGame) {
  SaveSnapshot s;
  json j;
  PinGame(s, j);
  // The bytes are dropped; the call is needed for the number of draws it stores, which
  // DatakitWriter checks.
  GameWriter(s);
  const std::vector<uint8_t> datakit = DatakitWriter(j);
  BinaryReader in(datakit);
  // The limits leave room for the pinned numbers: monster types 74 and 144 lie under 256, the
  // projectile's item 101 under 1,000. Whatever level is asked for, the function returns a full
  // grid of default cells.
  const SaveTables tables{1000, 256, [](const std::string&) { return std::vector<MapCell>(kMapCellCount); }};
  // The moment must be the one kClock gives. With another, the spans would turn into other ticks,
  // and writing them again with kClock would give different spans.
  const SaveSnapshot read = ReadSaveFile(in, kMoment, tables);
  EXPECT_EQ(read.Party[0].Name, "Member 0");
  EXPECT_EQ(read.Party[3].Face, -1);
  EXPECT_EQ(read.Monsters[1].Loot, s.Monsters[1].Loot);
  EXPECT_EQ(read.FallenItems[1].TargetMap, "mapa1");
  // GameWriter refills the queue from the first draw, so the masking keys match those in the
  // datakit's file and a difference in bytes comes from the contents.
  EXPECT_EQ(GameWriter(read), datakit);
}

}  // namespace
