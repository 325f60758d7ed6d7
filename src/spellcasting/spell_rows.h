// One row per spell: its name, school and place in the school, where the magic book shows it, whom it
// acts on, its effect, its animation and its sounds. Casting, the animation's start and its frames
// and the magic book read the row, so a new spell of an existing kind is one row and its data.
#pragma once

#include <array>
#include <cstdint>

#include "spellcasting/cast_context.h"
#include "world/hotspot_rects.h"
#include "world/particle.h"

enum SpellSchool : int16_t {
  kSchoolLife = 0,
  kSchoolDeath = 1,
  kSchoolChaos = 2,
  kSchoolNature = 3,
};

enum class SpellTarget : uint8_t {
  Party,     // acts at once on members or the whole party; its animation plays over the portraits
  Monsters,  // acts on the monsters ahead when its animation, played over the view, ends
};

constexpr int16_t kNoEndlessVariant = -1;

// How a spell's animation is laid out at its start and drawn each frame.
struct SpellAnimationRow {
  // Lays out particle Index of the animation's variant; none: the particles stay as reset.
  void (*LayParticle)(Particle& p, int Index, int16_t Variant, int32_t Now) = nullptr;
  // The sparks laid at the start, each by LaySpark.
  int16_t Sparks = 0;
  void (*LaySpark)(Particle& spark, int Index, int16_t Variant) = nullptr;
  void (*DrawFrame)() = nullptr;
  // The variant whose animation never comes to an end by itself (its flash would never fade);
  // kNoEndlessVariant for none.
  int16_t EndlessVariant = kNoEndlessVariant;
};

// Whose portrait rows a spell on the party marks with its icon.
enum class PortraitRows : uint8_t {
  Target,   // the member the cast chose
  AllFour,  // every member
  Living,   // every member with health left
};

constexpr int16_t kNoSecondIcon = -1;

// How a spell on the party marks the portraits, by the animation's variant.
struct PortraitMarks {
  std::array<PortraitRows, 3> Rows = {PortraitRows::Target, PortraitRows::Target, PortraitRows::Target};
  // The spell whose icon marks the variant 20 pixels below the spell's own (a strike's tier,
  // Rejuvenation's cure); kNoSecondIcon for none.
  std::array<int16_t, 3> SecondIcon = {kNoSecondIcon, kNoSecondIcon, kNoSecondIcon};
  // Whether every marked member is healed by the spell's value on each frame of the animation.
  bool Heals = false;
};

constexpr int16_t kNoRefusingWeapon = -1;
constexpr int16_t kNoTargetRequest = 0;

// How a healing spell heals: a member it asks for, or the whole party from power 8, which from
// power 12 is cured of half its poison instead unless the spell works by touch; a healing by touch
// heals half as much over the whole party.
struct HealingRow {
  // The amount is a draw between these multiples of the caster's power.
  int16_t LeastTimes = 0;
  int16_t MostTimes = 0;
  bool ByTouch = false;
};

// Whom a spell on the party refuses, and how strong its weapon strike is.
struct PartyEffectRow {
  // A member in spell-immune armour is refused.
  bool RefusedBySpellImmuneArmour = false;
  // A member holding this weapon is refused; kNoRefusingWeapon for none.
  int16_t RefusingWeapon = kNoRefusingWeapon;
  // A weapon strike's highest damage as a multiple of the caster's power, by the strike's tier.
  std::array<int16_t, 3> StrikeDamageTimes = {5, 5, 5};
  HealingRow Healing = {};
  // What SpellTargetMember holds while the cast waits for a portrait click, one code from -2 to -15
  // for each spell that asks (the pointer shows the spell's icon meanwhile); kNoTargetRequest for a
  // spell that never asks.
  int16_t TargetRequest = kNoTargetRequest;
  // The click must choose a dead member.
  bool TargetsTheDead = false;
};

// What names a spell and where it stands.
struct SpellIdentity {
  // The name the magic book shows, as the game has always spelt it ("Ressurection" among them).
  const char* Name;
  SpellSchool School;
  // Its place among its school's spells, from 0: each place on makes it 10 harder to cast.
  int16_t PlaceInSchool;
  // The top left corner of its icon in the magic book.
  FramePoint BookPlace;
};

struct SpellRow {
  SpellIdentity Identity;
  SpellTarget Target;
  // The spell's effect in one call of CastSpell: a spell on monsters starts its animation on the
  // first call and applies itself on the call its animation's end makes.
  EffectEnd (*Effect)(CastContext& cast);
  SpellAnimationRow Animation;
  // The sound the animation starts with, by variant ("" for none).
  std::array<const char*, 3> Sounds;
  PortraitMarks Portrait;
  PartyEffectRow Party;
  // A spell that costs a share of the caster's greatest mana rather than its price: the greatest
  // mana divided by the first number, by the second while the caster's costs are halved. 0: the
  // spell costs its price.
  std::array<int16_t, 2> ManaShareDivisors = {0, 0};
};

// The row of Spell, a number from 0 to kSpellCount - 1.
const SpellRow& SpellRowOf(int16_t Spell);
bool IsSpellNumber(int16_t Spell);
// The spell whose cast waits on Request for a portrait click, or -1 when none does.
int16_t SpellWaitingOn(int16_t Request);
// Whether the spell acts on the monsters ahead once its animation has ended.
bool ActsOnMonsters(int16_t Spell);
// The sound that starts the animation of Spell in Variant.
const char* SpellSound(int16_t Spell, int16_t Variant);
