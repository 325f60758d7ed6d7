// The party member record with its weapon enchantments and magic protections.
#pragma once

#include <cstdint>
#include <string>

constexpr int kPartySize = 4;
constexpr int kBackpackSlots = 15;
constexpr int kStatusEffectSlots = 12;
constexpr int kItemEffects = 5;
constexpr int kWeaponEnchantments = 4;
constexpr int kMagicProtections = 5;

// The two races: the hardy one gains more health and strikes harder, the gifted one gains more
// mana and casts more surely.
constexpr int16_t kRaceHardy = 0;
constexpr int16_t kRaceGifted = 1;

// The further timed effects that food starts (ItemEffectTime by index).
constexpr int16_t kEffectBlocksCasting = 0;  // every cast fails while it runs
// No haste takes and no Paralyse can be cast while it runs; the party's invisibility lasts longer.
constexpr int16_t kEffectSteadied = 1;
constexpr int16_t kEffectQuickRecovery = 2;  // health and mana come back sooner
constexpr int16_t kEffectHalvesManaCost = 3;

// Schools 0 life, 1 death, 2 chaos, 3 nature; the extra damage is of kind school + 3.
struct WeaponEnchantment {
  int32_t Time = 0;  // -1: not enchanted
  int32_t Start = 0;
  int16_t MinDamage = 0;
  int16_t MaxDamage = 0;
  int16_t Kind = 0;
};

// Protections 0 life, 1 death, 2 chaos, 3 nature, 4 all four schools.
struct MagicProtection {
  int32_t Time = 0;  // -1: not running
  int32_t Start = 0;
  int16_t Amount = 0;
};

// A slot is empty while Face is -1; a member is alive while Health > 0. Ticks are tick-count
// moments (0: none unless said otherwise); times are spans in milliseconds, -1 when not running.
struct PartyMember {
  std::string Name;
  int16_t Face = 0;
  int16_t Race = 0;
  int32_t BaseSpeed = 0;
  int32_t ActionDelay = 0;
  int16_t Strength = 0;
  int16_t Dexterity = 0;
  int16_t Wisdom = 0;
  int16_t Combat = 0;
  int16_t Magic = 0;
  int16_t Thievery = 0;
  float AttackRating = 0;
  float ArmourClass = 0;
  float Health = 0;
  float MaxHealth = 0;
  float Mana = 0;
  float MaxMana = 0;
  int16_t ResistDeath = 0;
  int16_t ResistChaos = 0;
  int16_t ResistNature = 0;
  int16_t ResistLife = 0;
  int16_t ResistPierce = 0;
  int16_t ResistSlash = 0;
  int16_t ResistBlunt = 0;
  int32_t Experience = 0;
  int32_t NextLevelExperience = 0;
  int16_t Level = 0;
  int16_t SkillPoints = 0;
  int32_t HealthRegenTick = 0;
  int32_t ManaRegenTick = 0;
  float PoisonStrength = 0;
  int32_t PoisonTime = 0;
  int32_t PoisonLastTick = 0;
  int32_t PoisonStart = 0;
  int16_t Helm = 0;
  int16_t Weapon = 0;
  int16_t Armour = 0;
  int16_t Boots = 0;
  int16_t Shield = 0;
  int16_t Necklace = 0;
  int16_t Ring1 = 0;
  int16_t Ring2 = 0;
  int16_t Backpack[kBackpackSlots] = {};
  int16_t BackpackScroll = 0;
  int16_t StatusEffects[kStatusEffectSlots] = {};
  int16_t StatusEffectCount = 0;
  int32_t ActionStartTick = 0;
  int32_t LastDamageTick = 0;
  float LastDamage = 0;
  int32_t LastHitTick = 0;
  float LastHitDamage = 0;
  int16_t ReadiedSpell = 0;
  int16_t ReadiedSpellCost = 0;
  int32_t HasteTime = 0;
  int32_t HasteStart = 0;
  int32_t SlowTime = 0;
  int32_t SlowStart = 0;
  int32_t DrunkTime = 0;
  int32_t DrunkStart = 0;
  int32_t BlessTime = 0;
  int32_t BlessStart = 0;
  int32_t ItemEffectTime[kItemEffects] = {};
  int32_t ItemEffectStart[kItemEffects] = {};
  int16_t ParalysisDelay = 0;
  WeaponEnchantment WeaponEnchantments[kWeaponEnchantments];
  MagicProtection MagicProtections[kMagicProtections];
};

// Empties party slot Index (0-3): Face -1, Level 1, every item slot, condition and timed effect
// empty or stopped. Name, health, mana, their regeneration ticks and the backpack window stay.
void ResetPartyMember(int16_t Index);
// The member in party slot Member (0 to 3) of the game in play.
PartyMember& MemberAt(int16_t Member);
// Alive while Health is above 0; an empty slot keeps whatever health it had.
inline bool IsAlive(const PartyMember& m) { return m.Health > 0; }
