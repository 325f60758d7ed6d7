// One entry of the monster type table, as the monster database gives it. A flag holds -1 for yes
// and 0 for no.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The monster type that walks by flipping its picture at each step and turn.
constexpr int16_t kTypeWalksByFlipping = 2;

struct MonsterType {
  std::string Name;
  std::string SoundName;  // stem of "mons\mon_" + SoundName + "_hit" and the like
  std::vector<int16_t> CarriedItems;
  int16_t CarriedItemsUpper = -1;
  int16_t DamageKind = 0;
  int16_t TargetRule = 0;
  int16_t ForgetDistance = 0;
  int16_t DrawOffsetY = 0;
  int16_t CreatureClass = 0;
  std::string PictureName;
  int16_t PictureHandle = -1;  // -1 until a level loads the picture
  int16_t FrameHeight = 0;
  int16_t FrameWidth = 0;
  int16_t RangedAttack = 0;
  int16_t RangedItem = 0;  // negative: a plain missile
  int16_t Ammunition = 0;
  int16_t CastsSpells = 0;
  int16_t SpellKind = 0;
  int16_t SpellPower = 0;
  int16_t Regenerates = 0;
  float RegenerationAmount = 0;
  int16_t Poisons = 0;
  int16_t PoisonChance = 0;
  float PoisonStrength = 0;
  int16_t Disarms = 0;
  int16_t DisarmMode = 0;
  int16_t SensesByDistance = 0;
  int16_t SenseDistance = 0;
  int16_t EvadesMissiles = 0;
  int16_t Ghost = 0;
  // The database's second flag of its third group: the movement rules let such a monster step
  // onto pits.
  int16_t CrossesPits = 0;
  int16_t StartsActive = 0;
  int16_t DestroysArmour = 0;
  int16_t Frightenable = 0;
  int16_t Slows = 0;
  int16_t EnchantmentImmune = 0;
  int16_t SeesInvisible = 0;
  int16_t ParalysisImmune = 0;
  int16_t ImmuneToSpell17 = 0;
  int16_t ImmuneToSpell11 = 0;
  int16_t CanBeDazzled = 0;
  int16_t EffectImmune = 0;
  int16_t HealthMax = 0;
  int16_t HealthMin = 0;
  int16_t DamageMax = 0;
  int16_t DamageMin = 0;
  float AttackRating = 0;
  float ArmourClass = 0;
  int16_t ResistDeath = 0;
  int16_t ResistChaos = 0;
  int16_t ResistLife = 0;
  int16_t ResistNature = 0;
  int16_t ResistPierce = 0;
  int16_t ResistSlash = 0;
  int16_t ResistBlunt = 0;
  int32_t Experience = 0;
  int16_t HasHitSound = 0;
  int16_t HasMissSound = 0;
  int16_t HasHurtSound = 0;
  int16_t RandomSoundCount = 0;
};
