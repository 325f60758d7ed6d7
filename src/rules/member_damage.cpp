// Damage to party members and resistances.
#include "rules/member_damage.h"

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/damage_kinds.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

// Kinds 0 to 2 are the physical ones: only they meet the armour step.
bool IsPhysical(int16_t kind) { return kind <= kDamageBlunt; }

// The resistance of a member or a monster type (their fields are named alike) to a kind of damage;
// 0 for an unknown kind.
template <typename Resistant>
int16_t ResistanceTo(const Resistant& r, int16_t kind) {
  switch (kind) {
    case kDamagePierce:
      return r.ResistPierce;
    case kDamageSlash:
      return r.ResistSlash;
    case kDamageBlunt:
      return r.ResistBlunt;
    case kDamageLife:
      return r.ResistLife;
    case kDamageDeath:
      return r.ResistDeath;
    case kDamageChaos:
      return r.ResistChaos;
    case kDamageNature:
      return r.ResistNature;
    default:
      return 0;
  }
}

bool KnownKind(int16_t kind) { return kind >= kDamagePierce && kind <= kDamageNature; }

// A resistance of 0 or less does nothing: there is no weakness.
float Resisted(float amount, int16_t resistance) {
  if (resistance <= 0) return amount;
  return static_cast<float>(amount * (1.0 - resistance / 100.0));
}

bool SomebodyLives() {
  for (const PartyMember& m : g.party.Party) {
    if (IsAlive(m)) return true;
  }
  return false;
}

void PlayPainSound(int16_t member, float amount) {
  const PartyMember& m = g.party.Party[member];
  const bool light = amount < m.MaxHealth / 3.0f && m.Health >= m.MaxHealth / 5.0f;
  PlaySound("gui_" + MemberVoice(member) + "_" + (light ? "light" : "hard"), -1);
}

void KillMember(int16_t member) {
  PartyMember& m = g.party.Party[member];
  m.Health = 0;
  m.Mana = 0;
  m.HealthRegenTick = 0;
  m.ManaRegenTick = 0;
  m.LastHitTick = 0;
  m.ActionStartTick = 0;
  if (m.PoisonTime >= 0) EndPoison(member);
  // The member is dead by now, so the forced end makes no sound.
  TickMemberEffectTimers(member, -1);
  RecalcMemberDerivedStats(member);
}

void EndTheParty() {
  RulesState& r = g.rules;
  if (r.HandHoldsItem == -1) {
    r.HandItem = g.shell.GuiImages[kGuiCursor1];
    r.HandHoldsItem = 0;
  }
  r.PartyDead = -1;
  StopAmbientSounds();
  StartScreenTransition({.Kind = kTransitionFadeOut, .AfterAction = kAfterGameOver});
}

}  // namespace

float ApplyResistance(int16_t IsMember, int16_t Index, int16_t DamageKind, float Amount) {
  if (IsMember != 0) {
    const PartyMember& m = g.party.Party[Index];
    if (m.Weapon == kItemResistanceBreaker) return Amount;
    if (!KnownKind(DamageKind)) return 0;
    return Resisted(Amount, ResistanceTo(m, DamageKind));
  }
  if (!KnownKind(DamageKind)) return 0;
  const MonsterType& type = g.data.MonsterTypes[g.level.Monsters[Index].Type];
  // Whoever dealt the blow, it is the active member's weapon that counts.
  if (DamageKind == kDamageBlunt && g.party.Party[g.rules.ActiveMember].Weapon == kItemGhostBane &&
      type.Ghost == -1)
    return Amount;
  return Resisted(Amount, ResistanceTo(type, DamageKind));
}

void DamagePartyMember(int16_t Member, float Amount, int16_t Flash, int16_t DamageKind,
                       int16_t WithResistance) {
  // The flash comes first, so a blow on a dead member still reddens the view.
  if (Flash == -1 && g.covers.TransitionActive == 0)
    StartScreenTransition({.Kind = kTransitionQuickFadeIn, .Red = 180, .AfterAction = kAfterNone});
  PartyMember& m = g.party.Party[Member];
  if (!IsAlive(m)) return;
  if (WithResistance == -1) Amount = ApplyResistance(-1, Member, DamageKind, Amount);
  if (IsPhysical(DamageKind)) {
    // The step is a whole number: armour up to 150 stops nothing, above it everything.
    const int32_t step = RoundHalfEven<int32_t>(m.ArmourClass / 300.0);
    Amount = static_cast<float>(Amount * (1.0 - step));
  }
  if (!(Amount > 0)) return;
  const int32_t now = platform().Time->GetTickCount();
  m.Health = m.Health - Amount;
  if (m.HealthRegenTick == 0) m.HealthRegenTick = now;
  m.LastDamage = Amount;
  m.LastDamageTick = now;
  if (IsAlive(m)) {
    if (!PartyRests()) PlayPainSound(Member, Amount);
    return;
  }
  KillMember(Member);
  const bool somebodyLives = SomebodyLives();
  PlaySound("gui_" + MemberVoice(Member) + "_death", -1);
  if (!somebodyLives) EndTheParty();
}
