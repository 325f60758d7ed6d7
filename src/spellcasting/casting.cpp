// Casting: the frame every spell shares (the failure roll, the target request, the monsters woken
// and the mana), the spell of an item, and the check of a clicked target portrait.
#include "spellcasting/casting.h"

#include <array>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/live_monsters.h"
#include "rules/monster_tick.h"
#include "rules/status_texts.h"
#include "spellcasting/cast_context.h"
#include "spellcasting/spell_effects.h"
#include "spellcasting/spell_numbers.h"
#include "spellcasting/spell_rows.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Runs one cast from request to settlement. CastSpell stores the caster and the spell number in
// g.spells on the first call, builds a CastContext from them and hands it to the effect in the
// spell's row. While a spell waits for a target, its request sits in SpellTargetMember, and a
// later CastSpell goes on with the stored caster and spell. Only an effect that returns Applied
// wakes monsters and settles the cost. Effect timers below 0 count as not running.
constexpr int16_t kTextCastFailed = 76;
constexpr int16_t kTextSpellImmune = 77;

bool HoldsItem(int16_t weapon) { return weapon >= 0 && weapon < static_cast<int>(g.data.Items.size()); }

// The spell of an item cast: the held weapon's spell, unless the item is one of those whose spell
// is fixed.
int16_t ItemSpell(const PartyMember& caster, int16_t SpellOrItem) {
  // Three sources compete: a fixed spell from the switch wins, then Param[0] of the held weapon,
  // then the readied spell when the hand holds no valid item. A SpellOrItem of 0 means the weapon
  // itself, so a scroll passed by number is looked up ahead of whatever is in the hand.
  int16_t spell = caster.ReadiedSpell;
  if (HoldsItem(caster.Weapon)) spell = g.data.Items[caster.Weapon].Param[0];
  const int16_t item = SpellOrItem != 0 ? SpellOrItem : caster.Weapon;
  switch (item) {
    case kItemScrollOfHurt:
    case kItemHurtingWeapon:
      return kSpellHurt;
    case kItemScrollOfFireball:
    case kItemGreatScrollOfFireball:
      return kSpellFireball;
    case kItemScrollOfStorm:
      return kSpellStorm;
    case kItemScrollOfDeathProtection:
      return kSpellProtectionFromDeath;
    case kItemScrollOfChaosStrike:
      return kSpellStrikeOfChaos;
    case kItemScrollOfDeathTouch:
      return kSpellDeathTouch;
    case kItemScrollOfResurrection:
      return kSpellResurrection;
    case kItemScrollOfIceBlast:
      return kSpellIceBlast;
    default:
      return spell;
  }
}

CastContext MakeContext(int16_t Source, int16_t SpellOrItem) {
  const SpellState& s = g.spells;
  CastContext cast;
  cast.Source = Source;
  cast.Caster = s.CastCaster;
  cast.Spell = s.CastSpellNumber;
  const PartyMember& caster = cast.CasterMember();
  cast.Magic = caster.Magic;
  // Level is filled in only for a readied spell, and only after the number is checked, since it
  // indexes the spell table. An item cast keeps the default level.
  if (Source == -1) {
    cast.Item = SpellOrItem != 0 ? SpellOrItem : caster.Weapon;
  } else if (IsSpellNumber(cast.Spell)) {
    cast.Level = g.data.Spells[cast.Spell].Level;
  }
  return cast;
}

// The base falls by 10 for each place in the school that level and magic do not cover. With place
// 3, level 1, magic 2 and difficulty 5 it is 100 - 10 * (4 - 1 - 2) - 5 = 85; a running bless
// makes that 110. The sum is not clamped, so bonuses can offset later penalties.
float CastChance(const CastContext& cast) {
  const PartyMember& c = cast.CasterMember();
  const int16_t spell = cast.Spell;
  const SpellIdentity& identity = SpellRowOf(spell).Identity;
  const SpellSchool school = identity.School;
  const int32_t place = identity.PlaceInSchool;
  float chance =
      static_cast<float>(100 - 10 * (place + 1 - cast.Level - cast.Magic) - g.data.Spells[spell].Difficulty);
  if (c.Face == kFaceGiftedCaster) chance += 20;
  if (c.Face == kFaceWeakCaster) chance -= 15;
  if (c.Face == kFaceLinx) chance += 20;
  if (c.Race == kRaceGifted) chance += 10;
  if (c.BlessTime >= 0) chance += 25;
  if (c.PoisonTime >= 0) chance -= 15;
  if (c.HasteTime >= 0) chance -= 20;
  if (c.Weapon == kItemLifeStaff && school == kSchoolLife) chance += 25;
  if (c.Weapon == kItemCastingStaff) chance += 10;
  if (c.Weapon == kItemChaosStaff && school == kSchoolChaos) chance += 10;
  if (c.Helm == kItemClumsyHelm) chance -= 10;
  if (c.Armour == kItemCastingArmour) chance += 10;
  // This outweighs the usual bonuses: a chance of 85 drops to -165.
  if (c.ItemEffectTime[kEffectBlocksCasting] >= 0) chance -= 250;
  if (c.Helm == kItemCastingHelm) chance += 15;
  return chance;
}

bool CastFails(const CastContext& cast) {
  const float chance = CastChance(cast);
  const auto draw = static_cast<float>(static_cast<double>(platform().Rng->Rnd()) * 100);
  return draw > chance;
}

void ChargeMana(const CastContext& cast) {
  // A nonzero first divisor makes the price a share of maximum mana, the second divisor replacing
  // it while the halving effect runs: with divisors 2 and 4 and 80 maximum mana, 40 or 20. A first
  // divisor of 0 means the readied spell's fixed cost instead, which also avoids dividing by zero.
  PartyMember& c = cast.CasterMember();
  const bool halved = c.ItemEffectTime[kEffectHalvesManaCost] >= 0;
  const std::array<int16_t, 2> share = SpellRowOf(cast.Spell).ManaShareDivisors;
  if (share[0] != 0) {
    c.Mana -= c.MaxMana / static_cast<float>(halved ? share[1] : share[0]);
  } else {
    c.Mana -= halved ? static_cast<float>(c.ReadiedSpellCost) / 2 : static_cast<float>(c.ReadiedSpellCost);
  }
  if (c.Mana < 0) c.Mana = 0;
  // Starts the regeneration clock only if it is stopped, so repeated casts do not push it back.
  if (c.ManaRegenTick == 0) c.ManaRegenTick = CurrentTick();
}

// A failed cast still costs the full mana, but no effect runs and no monster is woken.
void FailCast(const CastContext& cast) {
  ShowMemberNotice(kTextCastFailed, cast.Caster, 1500);
  PlaySound("gui_spellf", -1);
  ChargeMana(cast);
  g.spells.SpellEffectStarted = 0;
}

void WakeIfCalm(int16_t monster) {
  if (monster >= 0 && g.level.Monsters[monster].FrightenedTime < 0) ActivateMonster(monster);
}

// Every monster the spell touched notices the party, unless it is fleeing.
void WakeTouchedMonsters(const CastContext& cast) {
  WakeIfCalm(cast.MonsterAhead);
  WakeIfCalm(cast.MonsterTwoAhead);
  if (!cast.HitAllVisible) return;
  ForEachMonsterInView([](int16_t monster) {
    if (g.level.Monsters[monster].HitThisTick == -1) WakeIfCalm(monster);
  });
}

void CloseCast(const CastContext& cast) {
  PartyMember& c = cast.CasterMember();
  if (cast.Source == -1) {
    // Every item cast spends a one-use item held in the weapon hand, a scroll read from the belt too.
    if (HoldsItem(c.Weapon) && g.data.Items[c.Weapon].Class == kClassOneUseMagic) c.Weapon = -1;
  } else {
    ChargeMana(cast);
  }
  g.spells.SpellEffectStarted = 0;
}

}  // namespace

PartyMember& CastContext::CasterMember() const { return g.party.Party[Caster]; }

// True means the effect has to stop and wait. The request written here differs from a member
// number, and Cast in the member actions recognises it by being below -1.
bool AskForTarget(const CastContext& cast) {
  // Only a chosen member (0 to 3) answers the request; anything else asks again.
  if (g.spells.SpellTargetMember >= 0 && g.spells.SpellTargetMember < kPartySize) return false;
  g.spells.SpellTargetMember = SpellRowOf(cast.Spell).Party.TargetRequest;
  return true;
}

int16_t ChosenTarget() { return g.spells.SpellTargetMember; }

bool WearsSpellImmuneArmour(int16_t member) { return g.party.Party[member].Armour == kItemSpellImmuneArmour; }

void ReportSpellImmunity(const CastContext& cast) {
  ShowMemberNotice(kTextSpellImmune, cast.Caster, 1000);
  PlaySound("gui_spellf", 0);
}

void RefuseTarget(const CastContext& cast) {
  ReportSpellImmunity(cast);
  // Back to -1, so the refused member is not taken as the answer on the next call.
  g.spells.SpellTargetMember = -1;
}

int32_t CurrentTick() { return platform().Time->GetTickCount(); }

void CastSpell(int16_t Source, int16_t SpellOrItem) {
  SpellState& s = g.spells;
  s.PendingCastSource = Source;
  s.PendingCastSpell = SpellOrItem;
  // Both values must be at rest; otherwise this call continues a cast already under way, and
  // ActiveMember may have changed since, so the stored caster is kept.
  const bool firstCall = s.SpellEffectStarted == 0 && s.SpellTargetMember == -1;
  if (firstCall) {
    s.CastCaster = g.rules.ActiveMember;
    const PartyMember& caster = g.party.Party[s.CastCaster];
    s.CastSpellNumber = Source == -1 ? ItemSpell(caster, SpellOrItem) : caster.ReadiedSpell;
  }
  CastContext cast = MakeContext(Source, SpellOrItem);
  // An item (or a readied slot) naming no spell casts nothing.
  if (!IsSpellNumber(cast.Spell)) return;

  // Rolled once per cast: a call that brings the chosen target must not roll again. Items skip the
  // roll altogether.
  if (Source == 0 && firstCall && CastFails(cast)) {
    FailCast(cast);
    return;
  }
  const EffectEnd end = SpellRowOf(cast.Spell).Effect(cast);
  // A cast that is still waiting or was refused leaves here with mana, item and stored state
  // untouched by the closing steps.
  if (end != EffectEnd::Applied) return;
  WakeTouchedMonsters(cast);
  CloseCast(cast);
}

int16_t RejectSpellTarget(int16_t Member) {
  const bool alive = IsAlive(g.party.Party[Member]);
  const int16_t waiting = SpellWaitingOn(g.spells.SpellTargetMember);
  // With no spell waiting, the check is the one for a spell on the living, so a dead member is
  // rejected.
  const bool wantsDead = waiting >= 0 && SpellRowOf(waiting).Party.TargetsTheDead;
  return alive == wantsDead ? -1 : 0;
}
