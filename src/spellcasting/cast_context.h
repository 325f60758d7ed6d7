// What one call of CastSpell knows while a spell's effect runs, and the helpers every effect
// shares: the power thresholds, the target request and the report of spell-immune armour.
#pragma once

#include <cstdint>

struct PartyMember;

struct CastContext {
  int16_t Source = 0;  // 0 the caster's readied spell, -1 an item's spell
  // The item that casts (the scroll read, else the held weapon); -1 for a readied spell.
  int16_t Item = -1;
  int16_t Caster = 0;
  int16_t Spell = 0;
  int16_t Level = 0;  // the spell's level; items cast at 0
  int16_t Magic = 0;  // the caster's Magic skill
  // The monsters the spell touched, woken at the end of the cast.
  int16_t MonsterAhead = -1;
  int16_t MonsterTwoAhead = -1;
  bool HitAllVisible = false;

  // Power tiers: a caster reaches threshold 4, 8, 12 or 16 when its skill is within the spell's
  // level of it.
  bool Reaches(int16_t threshold) const { return Magic >= threshold - Level; }
  bool FromItem(int16_t item) const { return Source == -1 && Item == item; }
  PartyMember& CasterMember() const;
};

// How an effect left the cast.
enum class EffectEnd {
  TargetRequested,  // waits for a portrait click: nothing else happens in this call
  Started,          // a spell on monsters started its animation; the animation's end applies it
  Applied,          // applied, refused or changed nothing: the cast closes (monsters woken, mana)
};

// Asks the player for a member to cast on, with the spell's target request, when none is chosen
// yet; true when it asked.
bool AskForTarget(const CastContext& cast);
// The member chosen for the waiting spell.
int16_t ChosenTarget();
bool WearsSpellImmuneArmour(int16_t member);
// The notice and sound that tell a member's armour kept a spell off.
void ReportSpellImmunity(const CastContext& cast);
// A single target refused for its armour: reported, and the spell has no target any more.
void RefuseTarget(const CastContext& cast);
int32_t CurrentTick();
