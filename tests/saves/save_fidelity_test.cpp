// Every field a saved game carries comes back: a game in play with a distinct value in each of them
// is saved, the world is wiped, the save is loaded, and the whole state is compared field by field
// with what was saved. A field that the copy into the save or back out of it forgets, or that the
// file's own lists leave out, shows here by name; a second save could not show it, as a field lost
// both ways is lost alike.
#include <string>
#include <type_traits>
#include <vector>

#include "core/upper_list.h"
#include "datafiles/datafiles_fixture.h"
#include "datakit/level_state_writer.h"
#include "datakit/level_writer.h"
#include "datakit/shop_writer.h"
#include "datakit/spell_database_writer.h"
#include "engine/directions.h"
#include "engine/projectiles.h"
#include "levels/level_change.h"
#include "rules/live_monsters.h"
#include "saves/load_game.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "world/game_modes.h"

namespace {

// Gives each field it visits the next value of a count, kept inside the field's range and away
// from what a wiped world holds there.
struct Filler {
  int next = 1;
  template <class T>
  void operator()(const char*, T& field, T&, int low = 1, int high = 30000) {
    const int n = next++;
    if constexpr (std::is_same_v<T, std::string>) {
      field = "text" + std::to_string(n);
    } else if constexpr (std::is_floating_point_v<T>) {
      field = static_cast<T>(low + n % (high - low + 1)) + T{0.25};
    } else {
      field = static_cast<T>(low + n % (high - low + 1));
    }
  }
};

struct Comparer {
  template <class T>
  void operator()(const char* name, const T& saved, const T& loaded, int = 0, int = 0) {
    EXPECT_EQ(saved, loaded) << name;
  }
};

constexpr int kLastItem = 49;

// The fields of the running game that a saved game carries, this test's own list: visited in
// pairs, the game as saved and the game as loaded (the same game when filling).
template <class V>
void MemberFields(V& v, PartyMember& a, PartyMember& b) {
  v("Name", a.Name, b.Name);
  v("Face", a.Face, b.Face, 1, 14);
  v("Race", a.Race, b.Race, 1, 255);
  v("BaseSpeed", a.BaseSpeed, b.BaseSpeed);
  v("ActionDelay", a.ActionDelay, b.ActionDelay);
  // Halved by drink: sobering up doubles them within their byte.
  v("Strength", a.Strength, b.Strength, 1, 127);
  v("Dexterity", a.Dexterity, b.Dexterity, 1, 127);
  v("Wisdom", a.Wisdom, b.Wisdom, 1, 127);
  v("Combat", a.Combat, b.Combat, 1, 255);
  v("Magic", a.Magic, b.Magic, 1, 255);
  v("Thievery", a.Thievery, b.Thievery, 1, 255);
  v("AttackRating", a.AttackRating, b.AttackRating);
  v("ArmourClass", a.ArmourClass, b.ArmourClass);
  v("Health", a.Health, b.Health);
  v("MaxHealth", a.MaxHealth, b.MaxHealth);
  v("Mana", a.Mana, b.Mana);
  v("MaxMana", a.MaxMana, b.MaxMana);
  v("ResistDeath", a.ResistDeath, b.ResistDeath);
  v("ResistChaos", a.ResistChaos, b.ResistChaos);
  v("ResistNature", a.ResistNature, b.ResistNature);
  v("ResistLife", a.ResistLife, b.ResistLife);
  v("ResistPierce", a.ResistPierce, b.ResistPierce);
  v("ResistSlash", a.ResistSlash, b.ResistSlash);
  v("ResistBlunt", a.ResistBlunt, b.ResistBlunt);
  v("Experience", a.Experience, b.Experience);
  v("NextLevelExperience", a.NextLevelExperience, b.NextLevelExperience);
  v("Level", a.Level, b.Level, 1, 40);  // a level whose least experience fits 32 bits
  v("SkillPoints", a.SkillPoints, b.SkillPoints, 1, 255);
  v("HealthRegenTick", a.HealthRegenTick, b.HealthRegenTick);
  v("ManaRegenTick", a.ManaRegenTick, b.ManaRegenTick);
  v("PoisonStrength", a.PoisonStrength, b.PoisonStrength);
  v("PoisonTime", a.PoisonTime, b.PoisonTime);
  v("PoisonLastTick", a.PoisonLastTick, b.PoisonLastTick);
  v("PoisonStart", a.PoisonStart, b.PoisonStart);
  v("Helm", a.Helm, b.Helm, 1, kLastItem);
  v("Weapon", a.Weapon, b.Weapon, 1, kLastItem);
  v("Armour", a.Armour, b.Armour, 1, kLastItem);
  v("Boots", a.Boots, b.Boots, 1, kLastItem);
  v("Shield", a.Shield, b.Shield, 1, kLastItem);
  v("Necklace", a.Necklace, b.Necklace, 1, kLastItem);
  v("Ring1", a.Ring1, b.Ring1, 1, kLastItem);
  v("Ring2", a.Ring2, b.Ring2, 1, kLastItem);
  for (int i = 0; i < kBackpackSlots; ++i) v("Backpack", a.Backpack[i], b.Backpack[i], 1, kLastItem);
  v("BackpackScroll", a.BackpackScroll, b.BackpackScroll, 1, kBackpackSlots - 1);
  for (int i = 0; i < kStatusEffectSlots; ++i) v("StatusEffects", a.StatusEffects[i], b.StatusEffects[i]);
  v("StatusEffectCount", a.StatusEffectCount, b.StatusEffectCount, 1, kStatusEffectSlots);
  v("ActionStartTick", a.ActionStartTick, b.ActionStartTick);
  v("LastDamageTick", a.LastDamageTick, b.LastDamageTick);
  v("LastDamage", a.LastDamage, b.LastDamage);
  v("LastHitTick", a.LastHitTick, b.LastHitTick);
  v("LastHitDamage", a.LastHitDamage, b.LastHitDamage);
  v("ReadiedSpell", a.ReadiedSpell, b.ReadiedSpell, 1, kSpellCount - 1);
  v("ReadiedSpellCost", a.ReadiedSpellCost, b.ReadiedSpellCost);
  v("HasteTime", a.HasteTime, b.HasteTime);
  v("HasteStart", a.HasteStart, b.HasteStart);
  v("SlowTime", a.SlowTime, b.SlowTime);
  v("SlowStart", a.SlowStart, b.SlowStart);
  v("DrunkTime", a.DrunkTime, b.DrunkTime);
  v("DrunkStart", a.DrunkStart, b.DrunkStart);
  v("BlessTime", a.BlessTime, b.BlessTime);
  v("BlessStart", a.BlessStart, b.BlessStart);
  for (int i = 0; i < kItemEffects; ++i) {
    v("ItemEffectTime", a.ItemEffectTime[i], b.ItemEffectTime[i]);
    v("ItemEffectStart", a.ItemEffectStart[i], b.ItemEffectStart[i]);
  }
  v("ParalysisDelay", a.ParalysisDelay, b.ParalysisDelay);
  for (int i = 0; i < kWeaponEnchantments; ++i) {
    WeaponEnchantment& x = a.WeaponEnchantments[i];
    WeaponEnchantment& y = b.WeaponEnchantments[i];
    v("WeaponEnchantment.Time", x.Time, y.Time);
    v("WeaponEnchantment.Start", x.Start, y.Start);
    v("WeaponEnchantment.MinDamage", x.MinDamage, y.MinDamage);
    v("WeaponEnchantment.MaxDamage", x.MaxDamage, y.MaxDamage);
    v("WeaponEnchantment.Kind", x.Kind, y.Kind);
  }
  for (int i = 0; i < kMagicProtections; ++i) {
    MagicProtection& x = a.MagicProtections[i];
    MagicProtection& y = b.MagicProtections[i];
    v("MagicProtection.Time", x.Time, y.Time);
    v("MagicProtection.Start", x.Start, y.Start);
    v("MagicProtection.Amount", x.Amount, y.Amount);
  }
}

template <class V>
void MonsterFields(V& v, MonsterInstance& a, MonsterInstance& b) {
  v("Facing", a.Facing, b.Facing, 1, 3);
  v("ViewFacing", a.ViewFacing, b.ViewFacing, 1, 3);
  v("Mirrored", a.Mirrored, b.Mirrored);
  v("PictureHandle", a.PictureHandle, b.PictureHandle);
  v("AttackTick", a.AttackTick, b.AttackTick);
  v("IdleTick", a.IdleTick, b.IdleTick);
  v("IdleOffsetX", a.IdleOffsetX, b.IdleOffsetX);
  v("IdleOffsetY", a.IdleOffsetY, b.IdleOffsetY);
  v("IdleInterval", a.IdleInterval, b.IdleInterval);
  v("HurtFlashTick", a.HurtFlashTick, b.HurtFlashTick);
  v("HurtTick", a.HurtTick, b.HurtTick);
  v("SplashOffsetX", a.SplashOffsetX, b.SplashOffsetX);
  v("SplashOffsetY", a.SplashOffsetY, b.SplashOffsetY);
  v("SplashAngle", a.SplashAngle, b.SplashAngle);
  v("SplashScale", a.SplashScale, b.SplashScale);
  v("Type", a.Type, b.Type, 1, 3);
  v("Health", a.Health, b.Health);
  v("MaxHealth", a.MaxHealth, b.MaxHealth);
  v("Ammo", a.Ammo, b.Ammo);
  v("RegenTick", a.RegenTick, b.RegenTick);
  v("ActionTick", a.ActionTick, b.ActionTick);
  v("CameFrom", a.CameFrom, b.CameFrom, 1, 200);
  v("PendingDir", a.PendingDir, b.PendingDir, 1, 200);
  v("Aware", a.Aware, b.Aware);
  v("Active", a.Active, b.Active);
  v("Spellbound", a.Spellbound, b.Spellbound);
  v("JustAttacked", a.JustAttacked, b.JustAttacked);
  v("FrightenedTime", a.FrightenedTime, b.FrightenedTime);
  v("FrightenedStart", a.FrightenedStart, b.FrightenedStart);
  v("LostAttacks", a.LostAttacks, b.LostAttacks);
  v("ParalysisTime", a.ParalysisTime, b.ParalysisTime);
  v("ParalysisStart", a.ParalysisStart, b.ParalysisStart);
  v("LootUpper", a.LootUpper, b.LootUpper, a.LootUpper, a.LootUpper);
  for (int i = 0; i <= a.LootUpper; ++i) v("Loot", a.Loot[i], b.Loot[i], 1, kLastItem);
}

template <class V>
void ProjectileFields(V& v, Projectile& a, Projectile& b) {
  v("Owner", a.Owner, b.Owner, 1, kPartySize - 1);
  v("Item", a.Item, b.Item, 1, kLastItem);
  v("Reserved", a.Reserved, b.Reserved);
  v("Scale", a.Scale, b.Scale);
  v("ScreenX", a.ScreenX, b.ScreenX);
  v("ScreenY", a.ScreenY, b.ScreenY);
  v("LastStep", a.LastStep, b.LastStep);
  v("OffsetX", a.OffsetX, b.OffsetX);
  v("OffsetY", a.OffsetY, b.OffsetY);
  v("Kind", a.Kind, b.Kind, 1, kParalysingMissile);
  v("LandingCell", a.LandingCell, b.LandingCell);
  v("Direction", a.Direction, b.Direction, 1, 3);
  v("Crossing", a.Crossing, b.Crossing);
  v("RelativeDirection", a.RelativeDirection, b.RelativeDirection, 1, 3);
  v("SpriteRow", a.SpriteRow, b.SpriteRow);
  v("Power", a.Power, b.Power);
  v("DamageType", a.DamageType, b.DamageType);
}

// The live part of a list kept with an upper bound: the bounds first, then each record.
template <class V, class T, class Each>
void ListFields(V& v, const char* name, std::vector<T>& a, int16_t& aUpper, std::vector<T>& b,
                int16_t& bUpper, Each each) {
  v(name, aUpper, bUpper, aUpper, aUpper);
  if (aUpper != bUpper) return;
  for (int i = 0; i <= aUpper; ++i) each(a[i], b[i]);
}

template <class V>
void SavedFields(V& v, World& a, World& b) {
  EngineState& ae = a.engine;
  EngineState& be = b.engine;
  v("PartyPosX", ae.PartyPosX, be.PartyPosX);
  v("PartyPosY", ae.PartyPosY, be.PartyPosY);
  v("PartyFacing", ae.PartyFacing, be.PartyFacing, 1, 3);
  v("PartyRightDirection", ae.PartyRightDirection, be.PartyRightDirection, 1, 3);
  v("PartyLeftDirection", ae.PartyLeftDirection, be.PartyLeftDirection, 1, 3);
  for (size_t i = 0; i < ae.QuadrantMap.size(); ++i)
    v("QuadrantMap", ae.QuadrantMap[i], be.QuadrantMap[i], 1, 3);
  v("PartyCell", ae.PartyCell, be.PartyCell, 41, 42);
  for (int m = 0; m < kPartySize; ++m) MemberFields(v, a.party.Party[m], b.party.Party[m]);
  RulesState& ar = a.rules;
  RulesState& br = b.rules;
  v("HandItem", ar.HandItem, br.HandItem, 1, kLastItem);
  v("PartyGold", ar.PartyGold, br.PartyGold);
  v("ActiveMember", ar.ActiveMember, br.ActiveMember, 1, kPartySize - 1);
  for (int i = 0; i < kSpellCount; ++i) {
    v("Spell.Known", a.data.Spells[i].Known, b.data.Spells[i].Known);
    v("Spell.Level", a.data.Spells[i].Level, b.data.Spells[i].Level, 1, 255);
  }
  v("PartyInvisibleTime", a.party.PartyInvisibleTime, b.party.PartyInvisibleTime);
  v("PartyInvisibleStart", a.party.PartyInvisibleStart, b.party.PartyInvisibleStart);
  v("MapRevealTime", a.party.MapRevealTime, b.party.MapRevealTime);
  v("MapRevealStart", a.party.MapRevealStart, b.party.MapRevealStart);
  v("MonsterSenseTime", a.party.MonsterSenseTime, b.party.MonsterSenseTime);
  v("MonsterSenseStart", a.party.MonsterSenseStart, b.party.MonsterSenseStart);
  v("LightEffectTime", a.party.LightEffectTime, b.party.LightEffectTime);
  v("LightEffectStart", a.party.LightEffectStart, b.party.LightEffectStart);
  v("AwarenessItemFlag", a.party.AwarenessItemFlag, b.party.AwarenessItemFlag);
  v("SeeInvisible", a.party.SeeInvisible, b.party.SeeInvisible);
  v("ReflectMissiles", a.party.ReflectMissiles, b.party.ReflectMissiles);
  v("LightTintRed", a.shell.LightTintRed, b.shell.LightTintRed);
  v("LightTintGreen", a.shell.LightTintGreen, b.shell.LightTintGreen);
  v("LightTintBlue", a.shell.LightTintBlue, b.shell.LightTintBlue);

  ListFields(v, "Monsters", a.level.Monsters, a.level.MonstersUpper, b.level.Monsters, b.level.MonstersUpper,
             [&v](MonsterInstance& x, MonsterInstance& y) { MonsterFields(v, x, y); });
  ListFields(v, "SpawnPoints", a.data.SpawnPoints, a.data.SpawnPointsUpper, b.data.SpawnPoints,
             b.data.SpawnPointsUpper, [&v](SpawnPoint& x, SpawnPoint& y) {
               v("SpawnPoint.MonsterType", x.MonsterType, y.MonsterType, 1, 3);
               v("SpawnPoint.Cell", x.Cell, y.Cell, 1, kMapCellCount - 1);
             });
  v("MapMonsterInterval", a.data.MapMonsterInterval, b.data.MapMonsterInterval);
  v("LevelEntryTick", a.data.LevelEntryTick, b.data.LevelEntryTick);
  ListFields(v, "Projectiles", ae.Projectiles, ae.ProjectilesUpper, be.Projectiles, be.ProjectilesUpper,
             [&v](Projectile& x, Projectile& y) { ProjectileFields(v, x, y); });
  ListFields(v, "Animations", a.level.Animations, a.level.AnimationsUpper, b.level.Animations,
             b.level.AnimationsUpper, [&v](Animation& x, Animation& y) {
               v("Animation.Side", x.Side, y.Side);
               v("Animation.ObjectIndex", x.ObjectIndex, y.ObjectIndex);
               v("Animation.LastStepTick", x.LastStepTick, y.LastStepTick);
               v("Animation.Mode", x.Mode, y.Mode, 1, kAnimationOnceBackward);
               v("Animation.Kind", x.Kind, y.Kind);
               v("Animation.Tag", x.Tag, y.Tag);
             });
  ListFields(v, "PendingDoorCloses", a.level.PendingDoorCloses, a.level.PendingDoorClosesUpper,
             b.level.PendingDoorCloses, b.level.PendingDoorClosesUpper,
             [&v](PendingDoorClose& x, PendingDoorClose& y) {
               v("Door.Doorway", x.Doorway, y.Doorway, 1, kMapCellCount - 1);
               v("Door.DoorCell", x.DoorCell, y.DoorCell, 1, kMapCellCount - 1);
               v("Door.DoorSide", x.DoorSide, y.DoorSide);
               v("Door.DoorObject", x.DoorObject, y.DoorObject);
               v("Door.TwinCell", x.TwinCell, y.TwinCell);
               v("Door.TwinSide", x.TwinSide, y.TwinSide);
               v("Door.TwinObject", x.TwinObject, y.TwinObject);
             });
  ListFields(v, "TimedEvents", a.engine.TimedEvents, a.engine.TimedEventsUpper, b.engine.TimedEvents,
             b.engine.TimedEventsUpper, [&v](TimedEvent& x, TimedEvent& y) {
               v("TimedEvent.EventId", x.EventId, y.EventId);
               v("TimedEvent.Delay", x.Delay, y.Delay);
               v("TimedEvent.StartTick", x.StartTick, y.StartTick);
               v("TimedEvent.KeepOnLevelChange", x.KeepOnLevelChange, y.KeepOnLevelChange);
             });
  ListFields(v, "FallenItems", a.data.FallenItems, a.data.FallenItemsUpper, b.data.FallenItems,
             b.data.FallenItemsUpper, [&v](FallenItem& x, FallenItem& y) {
               v("FallenItem.Item", x.Item, y.Item, 1, kLastItem);
               v("FallenItem.TargetCell", x.TargetCell, y.TargetCell, 1, kMapCellCount - 1);
               v("FallenItem.Spot", x.Spot, y.Spot, 1, 3);
             });
  for (size_t i = 0; i < a.rules.StoryFlags.size(); ++i)
    v("StoryFlags", a.rules.StoryFlags[i], b.rules.StoryFlags[i]);
  ListFields(v, "DiaryLines", a.story.DiaryLines, a.story.DiaryLinesUpper, b.story.DiaryLines,
             b.story.DiaryLinesUpper, [&v](std::string& x, std::string& y) { v("DiaryLine", x, y); });
  v("DiaryNewEntry", a.story.DiaryNewEntry, b.story.DiaryNewEntry);
}

class SaveFidelityTest : public DataFilesTest {
 protected:
  SaveFidelityTest() {
    nlohmann::json spells = nlohmann::json::array();
    for (int s = 0; s < kSpellCount; ++s) spells.push_back({{"mana_cost", 5}, {"difficulty", 10}});
    app.Write("data/xdat/spells.dat", datakit::BuildSpellDatabase({{"spells", spells}}));
    // A door between cells 42 and 43, whose closing the game has pending.
    const nlohmann::json door = {
        {"wall", false}, {"kind", 5}, {"objects", {{{"kind", 1}, {"picture", "door.plx"}}}}};
    for (const char* level : {"mapa1", "mapa6"}) {
      app.Write(std::string("data/maps/") + level + ".qxe",
                datakit::BuildLevelFile({{"name", level},
                                         {"backdrop", "b.plx"},
                                         {"layout", {"....", "....", "...."}},
                                         {"cells",
                                          {{{"at", {2, 1}}, {"sides", {{"east", door}}}},
                                           {{"at", {3, 1}}, {"sides", {{"west", door}}}}}}}));
    }
    LoadProgramData();
    Draws(200);
    LoadMap("mapa1", -1);
    g.shell.GameMode = kModePlay;
    fake.clock.SetNow({2026, 12, 17, 12, 0, 0});
  }
  // What the program has from its start and its data folder, which a saved game does not carry.
  void LoadProgramData() {
    g.shell.AppPath = app.Path();
    g.shell.ColourMagenta = static_cast<int32_t>(0xFFFF00FF);
    InitMapCells();
    g.data.StringTable.assign(100, "");
    g.data.StringTable[0] = kDamagedText;
    g.data.StringTable[88] = "Game saved.";
    g.data.StringTable[89] = "Game loaded.";
    g.data.Items = ItemsOfClasses(std::vector<int16_t>(kLastItem + 1, 0));
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 4);
    for (int16_t t = 0; t <= 3; ++t) g.data.MonsterTypes[t].PictureHandle = static_cast<int16_t>(60 + t);
    g.shell.GuiImages[kGuiCursor1] = 77;
  }
  void Draws(size_t n) {
    for (size_t i = 0; i < n; ++i) fake.random.Push(0.5f);
  }
  // Two records in each list, then a distinct value in every field, and what a level load of this
  // run gives a monster: its type's picture and the facing it shows.
  void FillTheGame() {
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 2);
    for (MonsterInstance& m : g.level.Monsters) ResizeUpperList(m.Loot, m.LootUpper, 2);
    ResizeUpperList(g.data.SpawnPoints, g.data.SpawnPointsUpper, 2);
    ResizeUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, 2);
    ResizeUpperList(g.level.Animations, g.level.AnimationsUpper, 2);
    ResizeUpperList(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper, 2);
    ResizeUpperList(g.engine.TimedEvents, g.engine.TimedEventsUpper, 2);
    ResizeUpperList(g.data.FallenItems, g.data.FallenItemsUpper, 2);
    ResizeUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, 2);
    Filler fill;
    SavedFields(fill, g, g);
    g.rules.HandHoldsItem = -1;
    // A fallen item whose level is no "mapa" level would be taken for a file without the list.
    g.data.FallenItems[0].TargetMap = "mapa6";
    g.data.FallenItems[1].TargetMap = "mapa7";
    for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) {
      MonsterInstance& m = g.level.Monsters[i];
      m.Cell = static_cast<int16_t>(80 + i);
      g.shell.MapCells[m.Cell].MonsterIndex = i;
      m.PictureHandle = g.data.MonsterTypes[m.Type].PictureHandle;
      UpdateMonsterViewFacing(i);
    }
    // The level state carries the pending closes too, and its reader wants their doors to be there.
    g.level.PendingDoorCloses[0] = {41, 42, kEast, 0, 43, kWest, 0};
    g.level.PendingDoorCloses[1] = {44, 43, kWest, 0, 42, kEast, 0};
    for (size_t i = 0; i < g.engine.Projectiles.size(); ++i)
      g.engine.Projectiles[i].Cell = static_cast<int16_t>(43 + i);
    for (size_t i = 0; i < g.level.Animations.size(); ++i)
      g.level.Animations[i].Cell = static_cast<int16_t>(40 + i);
  }
  // The level state of a level left before, and a shop's stock.
  static std::vector<uint8_t> LeftLevel() { return datakit::BuildLevelStateFile({{"name", "mapa6"}}); }
  static std::vector<uint8_t> SmithStock() {
    return datakit::BuildShopStateFile({{"name", "smith"}, {"stock", {{9, 2}}}});
  }
  // A game filled as above, with the temp folder's files, and the clock's fields as the load gives
  // them back: what the game loaded must equal.
  World FilledGameAsLoaded() {
    FillTheGame();
    const int32_t now = fake.clock.GetTickCount();
    // A regeneration stamp ahead of the clock comes back as now; one behind it as it was.
    g.level.Monsters[0].RegenTick = now + 5'000;
    g.level.Monsters[1].RegenTick = now - 4'000;
    // The level's own state, a level left before and a shop's stock travel in the temp folder.
    g.shell.MapCells[41].FloorItems = {{7, 2, 3, -1}};
    g.shell.MapCells[41].FloorItemLast = 0;
    app.Write("data/temp/_mapa6.qxm", LeftLevel());
    app.Write("data/temp/smith.tmp", SmithStock());
    World saved = g;
    saved.level.Monsters[0].RegenTick = now;
    return saved;
  }
  // Saves the game in play, wipes the world to what the program has from its start, and loads.
  void SaveWipeAndLoad() {
    Draws(600);
    ListSaveGames();
    SaveGame("fidelity");
    g = World{};
    LoadProgramData();
    Draws(600);
    ListSaveGames();
    LoadGame("fidelity");
    ASSERT_EQ(g.shell.GameMode, kModePlay);
    ASSERT_EQ(g.data.CurrentMapName, "mapa1");
  }
};

TEST_F(SaveFidelityTest, EveryFieldASavedGameCarriesComesBack) {
  World saved = FilledGameAsLoaded();
  SaveWipeAndLoad();
  Comparer compare;
  SavedFields(compare, saved, g);
  ASSERT_EQ(g.shell.MapCells[41].FloorItemLast, 0);
  EXPECT_EQ(g.shell.MapCells[41].FloorItems[0].Item, 7);
  EXPECT_EQ(g.shell.MapCells[41].FloorItems[0].OffsetX, 3);
  EXPECT_EQ(app.Read("data/temp/_mapa6.qxm"), LeftLevel());
  EXPECT_EQ(app.Read("data/temp/smith.tmp"), SmithStock());
}

// The rules take a statistic, skill or spell level past the byte a saved game keeps it in: the save
// stores it held to the byte's nearest end, and that is what comes back; every other field comes back
// exactly.
TEST_F(SaveFidelityTest, AValuePastItsByteComesBackHeldToTheNearestEnd) {
  struct Case {
    int16_t& (*in)(World&);
    int16_t beyond, held;
  };
  const std::vector<Case> cases = {
      {[](World& w) -> int16_t& { return w.party.Party[0].Strength; }, 300, 255},
      {[](World& w) -> int16_t& { return w.party.Party[1].Dexterity; }, -2, 0},
      {[](World& w) -> int16_t& { return w.party.Party[2].Wisdom; }, 256, 255},
      {[](World& w) -> int16_t& { return w.party.Party[3].Combat; }, 257, 255},
      {[](World& w) -> int16_t& { return w.party.Party[0].Magic; }, 256, 255},
      {[](World& w) -> int16_t& { return w.party.Party[1].Thievery; }, -1, 0},
      {[](World& w) -> int16_t& { return w.party.Party[2].Race; }, 256, 255},
      {[](World& w) -> int16_t& { return w.party.Party[3].SkillPoints; }, 256, 255},
      {[](World& w) -> int16_t& { return w.data.Spells[4].Level; }, 256, 255},
      {[](World& w) -> int16_t& { return w.level.Monsters[0].CameFrom; }, 255, 254},
      {[](World& w) -> int16_t& { return w.level.Monsters[1].PendingDir; }, -2, -1},
  };
  World saved = FilledGameAsLoaded();
  for (const Case& c : cases) {
    c.in(g) = c.beyond;
    c.in(saved) = c.held;
  }
  SaveWipeAndLoad();
  Comparer compare;
  SavedFields(compare, saved, g);
}

}  // namespace
