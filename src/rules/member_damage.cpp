// Damage to party members and resistances.
#include "rules/member_damage.h"

#include "core/numeric.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/item_numbers.h"
#include "screens/screen_switching.h"
#include "shell/sound_effects.h"
#include "shell/world.h"

namespace {

// Kinds 0 to 2 are the physical ones: only they meet the armour step.
bool IsPhysical(int16_t kind) { return kind < 3; }

// The member's resistance to a kind in the order of the kinds; 0 for a kind outside 0 to 6.
int16_t MemberResistance(const PartyMember& m, int16_t kind) {
  switch (kind) {
    case 0:
      return m.ResistPierce;
    case 1:
      return m.ResistSlash;
    case 2:
      return m.ResistBlunt;
    case 3:
      return m.ResistLife;
    case 4:
      return m.ResistDeath;
    case 5:
      return m.ResistChaos;
    case 6:
      return m.ResistNature;
    default:
      return 0;
  }
}

int16_t TypeResistance(const MonsterType& t, int16_t kind) {
  switch (kind) {
    case 0:
      return t.ResistPierce;
    case 1:
      return t.ResistSlash;
    case 2:
      return t.ResistBlunt;
    case 3:
      return t.ResistLife;
    case 4:
      return t.ResistDeath;
    case 5:
      return t.ResistChaos;
    case 6:
      return t.ResistNature;
    default:
      return 0;
  }
}

bool KnownKind(int16_t kind) { return kind >= 0 && kind <= 6; }

// A resistance of 0 or less does nothing: there is no weakness.
float Resisted(float amount, int16_t resistance) {
  if (resistance <= 0) return amount;
  return static_cast<float>(amount * (1.0 - resistance / 100.0));
}

bool SomebodyLives() {
  for (const PartyMember& m : g.rules.Party) {
    if (m.Health > 0) return true;
  }
  return false;
}

void PlayPainSound(int16_t member, float amount) {
  const PartyMember& m = g.rules.Party[member];
  const bool light = amount < m.MaxHealth / 3.0f && m.Health >= m.MaxHealth / 5.0f;
  PlaySound("gui_" + MemberVoice(member) + "_" + (light ? "light" : "hard"), -1);
}

void ClearPoison(int16_t member) {
  PartyMember& m = g.rules.Party[member];
  if (m.PoisonTime < 0) return;
  m.PoisonTime = -1;
  m.PoisonLastTick = -1;
  m.PoisonStart = -1;
  m.PoisonStrength = 0;
  RemoveCondition(member, kConditionPoisoned);
}

void KillMember(int16_t member) {
  PartyMember& m = g.rules.Party[member];
  m.Health = 0;
  m.Mana = 0;
  m.HealthRegenTick = 0;
  m.ManaRegenTick = 0;
  m.LastHitTick = 0;
  m.ActionStartTick = 0;
  ClearPoison(member);
  // The member is dead by now, so the forced end makes no sound.
  TickMemberEffectTimers(member, -1);
  RecalcMemberDerivedStats(member);
}

void EndTheParty() {
  RulesState& r = g.rules;
  if (r.HandHoldsItem == -1) {
    r.HandItem = g.shell.GuiImages[13];
    r.HandHoldsItem = 0;
  }
  r.PartyDead = -1;
  StopAmbientSounds();
  StartScreenTransition(0, 0, 0, 0, 2, "", 0, 0, 0, 0);
}

}  // namespace

float ApplyResistance(int16_t IsMember, int16_t Index, int16_t DamageKind, float Amount) {
  if (IsMember != 0) {
    const PartyMember& m = g.rules.Party[Index];
    if (m.Weapon == kItemResistanceBreaker) return Amount;
    if (!KnownKind(DamageKind)) return 0;
    return Resisted(Amount, MemberResistance(m, DamageKind));
  }
  if (!KnownKind(DamageKind)) return 0;
  const MonsterType& type = g.data.MonsterTypes[g.rules.Monsters[Index].Type];
  // Whoever dealt the blow, it is the active member's weapon that counts.
  if (DamageKind == 2 && g.rules.Party[g.rules.ActiveMember].Weapon == kItemGhostBane && type.Ghost == -1)
    return Amount;
  return Resisted(Amount, TypeResistance(type, DamageKind));
}

void DamagePartyMember(int16_t Member, float Amount, int16_t Flash, int16_t DamageKind,
                       int16_t WithResistance) {
  // The flash comes first, so a blow on a dead member still reddens the view.
  if (Flash == -1 && g.screens.TransitionActive == 0) StartScreenTransition(2, 180, 0, 0, 0, "", 0, 0, 0, 0);
  PartyMember& m = g.rules.Party[Member];
  if (!(m.Health > 0)) return;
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
  if (m.Health > 0) {
    if (!PartyRests()) PlayPainSound(Member, Amount);
    return;
  }
  KillMember(Member);
  const bool somebodyLives = SomebodyLives();
  PlaySound("gui_" + MemberVoice(Member) + "_death", -1);
  if (!somebodyLives) EndTheParty();
}
