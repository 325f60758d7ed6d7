// The spells on party members and the whole party: healing, curing, raising the dead, the weapon
// strikes, the magic protections, haste and invisibility, and the end of the protections.
#include <cstdint>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/monster_tick.h"
#include "rules/sixteen_bit_stops.h"
#include "rules/status_texts.h"
#include "spellcasting/spell_animation.h"
#include "spellcasting/spell_effects.h"
#include "spellcasting/spell_numbers.h"
#include "spellcasting/spell_rows.h"
#include "world/item_numbers.h"
#include "world/random_helpers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Applies the spells that change party members. A spell for one member calls AskForTarget first
// and returns TargetRequested while no one is chosen; the call that finds a target changes the
// member, starts the animation and returns Applied. Enchantments, protections and haste are stored
// as a time and a start tick, with -1 as the time of one that is not running, and a matching
// condition is added when one begins. Protections also raise resistances, so their stored amount
// must stay equal to what was added, or RemoveMagicProtections takes back the wrong number.
constexpr int16_t kTextSlowResists = 78;
constexpr int16_t kTextSlowEnds = 79;
constexpr int16_t kProtectionOfMagic = 4;

int16_t Tier(bool reached) { return reached ? 1 : 0; }

void ShowSpell(const CastContext& cast, int16_t variant) {
  StartSpellAnimationWithSound(cast.Spell, variant);
}

}  // namespace

// Healing touch and Rejuvenation hand out their amount during the animation, a fiftieth a frame.
EffectEnd CastHealing(CastContext& cast) {
  // Only works out the amount and the variant; the member's health is not touched here. Below
  // power 8 one member is chosen, above it the whole party is treated, and a spell that is not by
  // touch also eases poison from power 12.
  const int16_t m = cast.Magic;
  const HealingRow& row = SpellRowOf(cast.Spell).Party.Healing;
  const bool touch = row.ByTouch;
  // Drawn before the target is asked for, so the call that only requests one uses up a draw, and
  // the completing call draws afresh.
  float amount =
      RandomRange(static_cast<int16_t>(m * row.LeastTimes), static_cast<int16_t>(m * row.MostTimes));
  int16_t variant = 0;
  if (!cast.Reaches(8)) {
    if (AskForTarget(cast)) return EffectEnd::TargetRequested;
    // Unlike RefuseTarget in the other spells, the report does not end the cast: the animation
    // still starts with its amount.
    if (WearsSpellImmuneArmour(ChosenTarget())) ReportSpellImmunity(cast);
  } else if (touch || !cast.Reaches(12)) {
    // One immune member is enough for the report, and the break keeps it from being repeated for
    // the others.
    for (int16_t i = 0; i < kPartySize; ++i) {
      if (IsAlive(MemberAt(i)) && WearsSpellImmuneArmour(i)) {
        ReportSpellImmunity(cast);
        break;
      }
    }
    if (touch) amount /= 2;
    variant = 1;
  } else {
    for (int16_t i = 0; i < kPartySize; ++i) {
      if (!IsAlive(MemberAt(i))) continue;
      PartyMember& target = MemberAt(i);
      if (WearsSpellImmuneArmour(i)) {
        ReportSpellImmunity(cast);
      } else if (target.PoisonTime >= 0) {
        // Halving never takes the time below 0, so the poison keeps running: 5 becomes 2.5 and
        // rounds to the even 2, and 1 becomes 0.
        target.PoisonTime = RoundHalfEven<int32_t>(target.PoisonTime / 2.0);
        target.PoisonStrength /= 2;
      }
    }
    variant = 2;
  }
  // An amount of 100 gives 2 a frame, or 1 when a party-wide touch has halved it to 50.
  g.spells.SpellEffectValue = amount / 50;
  ShowSpell(cast, variant);
  return EffectEnd::Applied;
}

EffectEnd CastCurePoison(CastContext& cast) {
  int16_t variant = 0;
  // In the party-wide cure an immune member is reported and passed over while the others are still
  // cured. With a single target, immunity ends the cast before the animation.
  if (cast.Reaches(12)) {
    for (int16_t i = 0; i < kPartySize; ++i) {
      if (!IsAlive(MemberAt(i))) continue;
      if (WearsSpellImmuneArmour(i)) {
        ReportSpellImmunity(cast);
      } else if (MemberAt(i).PoisonTime >= 0) {
        EndPoison(i);
      }
    }
    variant = 1;
  } else {
    if (AskForTarget(cast)) return EffectEnd::TargetRequested;
    const int16_t target = ChosenTarget();
    if (WearsSpellImmuneArmour(target)) {
      RefuseTarget(cast);
      return EffectEnd::Applied;
    }
    if (MemberAt(target).PoisonTime >= 0) {
      // Too weak to cure: the poison only loses half its strength.
      if (cast.Reaches(4)) {
        EndPoison(target);
      } else {
        MemberAt(target).PoisonStrength /= 2;
      }
    }
  }
  ShowSpell(cast, variant);
  return EffectEnd::Applied;
}

// On a living member nothing changes, though the animation still plays and the cast counts as
// applied.
EffectEnd CastResurrection(CastContext& cast) {
  if (AskForTarget(cast)) return EffectEnd::TargetRequested;
  const int16_t target = ChosenTarget();
  if (WearsSpellImmuneArmour(target)) {
    RefuseTarget(cast);
    return EffectEnd::Applied;
  }
  PartyMember& m = MemberAt(target);
  if (!IsAlive(m)) {
    // The scroll restores 1 health and leaves experience alone. A cast below power 12 gives 1
    // health and resets experience, 12 to 15 gives full health but still resets it, and 16 gives
    // full health and keeps it.
    const bool scroll = cast.FromItem(kItemScrollOfResurrection);
    const bool full = !scroll && cast.Reaches(12);
    m.Health = full ? m.MaxHealth : 1;
    // Brought back below the top power, the member starts its present level again.
    if (!scroll && !cast.Reaches(16)) m.Experience = ExperienceForLevel(m.Level, m.Race);
  }
  ShowSpell(cast, 0);
  return EffectEnd::Applied;
}

namespace {

// Variant: the tier the strike's school gives the caster's power.
EffectEnd WeaponStrike(const CastContext& cast, int16_t variant) {
  const SpellRow& row = SpellRowOf(cast.Spell);
  // The school picks both the enchantment slot and its condition, so strikes of different schools
  // can run side by side on one weapon.
  const int16_t slot = row.Identity.School;
  if (AskForTarget(cast)) return EffectEnd::TargetRequested;
  const int16_t target = ChosenTarget();
  if (row.Party.RefusedBySpellImmuneArmour && WearsSpellImmuneArmour(target)) {
    RefuseTarget(cast);
    return EffectEnd::Applied;
  }
  WeaponEnchantment& e = MemberAt(target).WeaponEnchantments[slot];
  // Must come before the time is set below: a running enchantment already has its condition, and
  // only a time of -1 asks for a new one.
  if (e.Time == -1) AddCondition(target, static_cast<int16_t>(kConditionEnchantment + slot));
  e.Start = CurrentTick();
  if (cast.FromItem(kItemScrollOfChaosStrike)) {
    // The scroll's values are fixed and ignore the caster: they equal a cast with Magic 9 and a
    // damage factor of 5. The kind is left as it was.
    e.Time = 9000 * 5;
    e.MinDamage = 9;
    e.MaxDamage = 45;
    StartSpellAnimation(cast.Spell, 0);
    return EffectEnd::Applied;
  }
  const int16_t m = cast.Magic;
  e.Time = int32_t{m} * 5000;
  e.MinDamage = m;
  // With Magic 10 and a factor of 3 the damage runs from 10 to 30. The at() call throws if a
  // variant has no factor in the row.
  e.MaxDamage = static_cast<int16_t>(m * row.Party.StrikeDamageTimes.at(static_cast<size_t>(variant)));
  // The lowest tier keeps the kind a running enchantment of this school gave.
  if (variant > 0) e.Kind = variant;
  ShowSpell(cast, variant);
  return EffectEnd::Applied;
}

// The resistance a protection of this slot raises (slot 4 raises all four, handled apart).
int16_t& ResistanceOfSlot(PartyMember& m, int16_t slot) {
  // Returns a reference so that the caller changes the member directly. Slot 3 is reached through
  // the default.
  switch (slot) {
    case 0:
      return m.ResistLife;
    case 1:
      return m.ResistDeath;
    case 2:
      return m.ResistChaos;
    default:
      return m.ResistNature;
  }
}

// A negative amount takes resistance back, which is how a protection ends. Slot 4 matches every k,
// so all four resistances move together.
void RaiseResistances(int16_t member, int16_t slot, int32_t by) {
  PartyMember& m = MemberAt(member);
  for (int16_t k = 0; k < kProtectionOfMagic; ++k) {
    if (slot != kProtectionOfMagic && slot != k) continue;
    AddWithin16Bits(ResistanceOfSlot(m, k), by);
  }
}

// A fresh protection: its time, its amount and the resistances it raises.
void Protect(int16_t member, int16_t slot, int16_t amount, int32_t time) {
  // Overwrites the slot without taking back an earlier amount, so callers run
  // RemoveMagicProtections first.
  MagicProtection& p = MemberAt(member).MagicProtections[slot];
  p.Time = time;
  p.Start = CurrentTick();
  p.Amount = amount;
  RaiseResistances(member, slot, amount);
  AddCondition(member, static_cast<int16_t>(kConditionProtection + slot));
}

bool RefusesProtection(const CastContext& cast, int16_t member) {
  const PartyEffectRow& refusal = SpellRowOf(cast.Spell).Party;
  if (refusal.RefusingWeapon != kNoRefusingWeapon && MemberAt(member).Weapon == refusal.RefusingWeapon)
    return true;
  return refusal.RefusedBySpellImmuneArmour && WearsSpellImmuneArmour(member);
}

}  // namespace

EffectEnd CastStrikeOfLife(CastContext& cast) { return WeaponStrike(cast, Tier(cast.Reaches(8))); }
// Death and nature have three tiers, split at powers 8 and 12. Life has two, split at 8, and chaos
// two, split at 12.
EffectEnd CastStrikeOfDeath(CastContext& cast) {
  return WeaponStrike(cast, cast.Reaches(12) ? int16_t{2} : Tier(cast.Reaches(8)));
}
EffectEnd CastStrikeOfChaos(CastContext& cast) { return WeaponStrike(cast, Tier(cast.Reaches(12))); }
EffectEnd CastStrikeOfNature(CastContext& cast) {
  return WeaponStrike(cast, cast.Reaches(12) ? int16_t{2} : Tier(cast.Reaches(8)));
}

// Below power 4 the caster protects himself, and from 4 or with the scroll a member is chosen.
// Below 8 the new protection replaces all the target holds; from 8 or with the scroll it stands
// beside those of other schools.
EffectEnd CastSchoolProtection(CastContext& cast) {
  const int16_t slot = SpellRowOf(cast.Spell).Identity.School;
  const int16_t m = cast.Magic;
  const bool scroll = cast.FromItem(kItemScrollOfDeathProtection);
  int16_t target = cast.Caster;
  if (scroll || cast.Reaches(4)) {
    if (AskForTarget(cast)) return EffectEnd::TargetRequested;
    target = ChosenTarget();
  }
  if (RefusesProtection(cast, target)) {
    RefuseTarget(cast);
    return EffectEnd::Applied;
  }
  int16_t variant = 0;
  if (scroll || cast.Reaches(8)) {
    // Strong enough to add to what the member holds; a running one of this school is refreshed,
    // the resistance following the new amount so that its end takes back what was added.
    MagicProtection& p = MemberAt(target).MagicProtections[slot];
    const int16_t amount = scroll ? int16_t{50} : static_cast<int16_t>(m * 5);
    if (p.Time == -1) {
      AddCondition(target, static_cast<int16_t>(kConditionProtection + slot));
      RaiseResistances(target, slot, amount);
    } else {
      // Only the difference is applied: with 30 running and 50 new, 20 is added, and a weaker
      // recast lowers the resistance. This has to happen before p.Amount is overwritten.
      RaiseResistances(target, slot, amount - p.Amount);
    }
    p.Amount = amount;
    p.Time = scroll ? 50000 : int32_t{m} * 5000;
    p.Start = CurrentTick();
    variant = 1;
  } else {
    // Below power 4 no target was asked for, so the caster is entered as the chosen member here.
    g.spells.SpellTargetMember = target;
    RemoveMagicProtections(target);
    Protect(target, slot, static_cast<int16_t>(m * 5), int32_t{m} * 5000);
  }
  ShowSpell(cast, variant);
  return EffectEnd::Applied;
}

EffectEnd CastProtectionFromMagic(CastContext& cast) {
  const int16_t m = cast.Magic;
  const int32_t time = int32_t{m} * 5000;
  int16_t variant = 0;
  if (!cast.Reaches(12)) {
    if (AskForTarget(cast)) return EffectEnd::TargetRequested;
    const int16_t target = ChosenTarget();
    // Clears the school protections as well, not just an older protection of magic.
    RemoveMagicProtections(target);
    Protect(target, kProtectionOfMagic, static_cast<int16_t>(m * 5), time);
  } else {
    // Power 16 gives a flat 100 whatever the Magic; below it Magic 10 gives 50.
    const int16_t amount = cast.Reaches(16) ? int16_t{100} : static_cast<int16_t>(m * 5);
    for (int16_t i = 0; i < kPartySize; ++i) {
      if (!IsAlive(MemberAt(i))) continue;
      // One protection of magic at a time: the old one gives back what it added first.
      RemoveMagicProtections(i);
      Protect(i, kProtectionOfMagic, amount, time);
    }
    variant = cast.Reaches(16) ? 2 : 1;
  }
  ShowSpell(cast, variant);
  return EffectEnd::Applied;
}

namespace {

// A recast restarts the time instead of adding to it, and adds no second condition. The stats are
// recalculated last so that they see the new haste.
void Hasten(int16_t member, int32_t time) {
  PartyMember& m = MemberAt(member);
  if (m.HasteTime == -1) AddCondition(member, kConditionHasted);
  m.HasteTime = time;
  m.HasteStart = CurrentTick();
  RecalcMemberDerivedStats(member);
}

}  // namespace

EffectEnd CastHaste(CastContext& cast) {
  if (cast.CasterMember().ItemEffectTime[kEffectSteadied] >= 0) {
    PlaySound("gui_spellf", 0);
    return EffectEnd::Applied;
  }
  const int32_t m = cast.Magic;
  // The party-wide haste lasts half as long as the single one, 25000 against 50000 with Magic 10.
  // It passes over slowed and steadied members and never lifts a slow.
  if (cast.Reaches(8)) {
    for (int16_t i = 0; i < kPartySize; ++i) {
      const PartyMember& member = MemberAt(i);
      if (!IsAlive(member) || member.SlowTime != -1 || member.ItemEffectTime[kEffectSteadied] != -1) continue;
      Hasten(i, m * 2500);
      StartSpellAnimation(kSpellHaste, 1);
    }
    PlaySound(SpellSound(kSpellHaste, 1), 0);
    return EffectEnd::Applied;
  }
  if (AskForTarget(cast)) return EffectEnd::TargetRequested;
  const int16_t target = ChosenTarget();
  PartyMember& t = MemberAt(target);
  if (t.ItemEffectTime[kEffectSteadied] >= 0) {
    PlaySound("gui_spellf", 0);
    return EffectEnd::Applied;
  }
  // A slowed member resists on draws above 0.6, about 4 times in 10. Otherwise the slow is ended
  // first and the haste follows. The draw is made only for a slowed member.
  if (t.SlowTime >= 0 && platform().Rng->Rnd() > 0.6) {
    ShowMemberNotice(kTextSlowResists, cast.Caster, 1200);
  } else {
    if (t.SlowTime >= 0) {
      ShowMemberNotice(kTextSlowEnds, cast.Caster, 1200);
      EndSlow(target, -1);
    }
    Hasten(target, m * 5000);
    StartSpellAnimation(kSpellHaste, 0);
  }
  // Played on both outcomes, so a resisted haste is heard as well.
  PlaySound(SpellSound(kSpellHaste, 0), 0);
  return EffectEnd::Applied;
}

EffectEnd CastInvisibility(CastContext& cast) {
  // A recast while the party is invisible only renews the time, without adding conditions again or
  // looking at the monsters.
  if (g.party.PartyInvisibleTime == -1) {
    for (int16_t i = 0; i < kPartySize; ++i) {
      if (IsAlive(MemberAt(i))) AddCondition(i, kConditionInvisible);
    }
    for (int16_t k = 0; k <= g.level.MonstersUpper; ++k) {
      // Runs before PartyInvisibleTime is set further down, so awareness is updated while the
      // party still counts as visible. MonstersUpper is the last valid index, hence the <=.
      UpdateMonsterAwareness(k);
      // A monster that saw the party vanish keeps hunting it.
      if (g.level.Monsters[k].Aware == -1) g.level.Monsters[k].KeepsTrack = -1;
    }
  }
  const PartyMember& caster = cast.CasterMember();
  int32_t seconds = int32_t{cast.Magic} * 15;
  // Two rings double the time just once, and the steadied factor comes on top: Magic 10 gives 150
  // seconds, 300 with a ring and 480 with both.
  if (caster.Ring1 == kItemInvisibilityRing || caster.Ring2 == kItemInvisibilityRing) seconds *= 2;
  if (caster.ItemEffectTime[kEffectSteadied] >= 0) seconds = RoundHalfEven<int32_t>(seconds * 1.6);
  g.party.PartyInvisibleTime = seconds * 1000;
  g.party.PartyInvisibleStart = CurrentTick();
  ShowSpell(cast, 0);
  return EffectEnd::Applied;
}

// Ends every running protection of the member and does nothing for idle slots, so it may be called
// when none is held.
void RemoveMagicProtections(int16_t Member) {
  for (int16_t slot = 0; slot < kMagicProtections; ++slot) {
    MagicProtection& p = g.party.Party[Member].MagicProtections[slot];
    if (p.Time < 0) continue;
    // Has to come before Amount is cleared below, since that is the only record of how much was
    // added.
    RaiseResistances(Member, slot, -p.Amount);
    p.Time = -1;
    p.Start = 0;
    p.Amount = 0;
    RemoveCondition(Member, static_cast<int16_t>(kConditionProtection + slot));
  }
}
