// Conditions and timed effects of the members and the party, resting and waking.
#include "rules/conditions.h"

#include <array>
#include <string>

#include "core/numeric.h"
#include "datafiles/screen_images.h"
#include "datafiles/string_table.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/damage_kinds.h"
#include "rules/member_damage.h"
#include "rules/sixteen_bit_stops.h"
#include "rules/status_texts.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

// Every rest step takes this much off each running effect, on top of the time that passes.
constexpr int32_t kRestShift = 60;
constexpr int kTextWokenByAttack = 52;

bool TimeIsUp(int32_t start, int32_t duration) { return int64_t{TickDiff(Now(), start)} >= duration; }

bool Running(int32_t duration) { return duration >= 0; }

// A running effect ends when its time is up, or at once on a forced end.
bool Ends(int32_t duration, int32_t start, int16_t forceEnd) {
  return Running(duration) && (forceEnd == -1 || TimeIsUp(start, duration));
}

void EndSound(int16_t forceEnd) {
  if (forceEnd == 0) PlaySound("gui_spellf", 0);
}

// Sobering up doubles what drinking halved, so odd values do not come back exactly.
void SoberUp(PartyMember& m) {
  if (m.Face == kFaceDrinker) {
    m.Strength = Within16Bits(m.Strength / 1.5);
  } else {
    m.Strength = Within16Bits(2.0 * m.Strength);
  }
  m.Dexterity = Within16Bits(2.0 * m.Dexterity);
  m.Wisdom = Within16Bits(2.0 * m.Wisdom);
}

// While story flag 56 is set a blessing never ends, and face 8's blessing from party creation never
// does.
bool BlessingMayEnd(const PartyMember& m) { return g.rules.StoryFlags[56] == 0 && m.Face != kFaceBlessed; }

// A member's timed state: its condition, its start and time, what else its end undoes and whether
// it may end now (nullptr: nothing more, always).
struct TimedState {
  int16_t condition;
  int32_t PartyMember::*start;
  int32_t PartyMember::*time;
  void (*undo)(PartyMember&);
  bool (*mayEnd)(const PartyMember&);
};

// In the order their ends are tested.
constexpr std::array kTimedStates{
    TimedState{kConditionHasted, &PartyMember::HasteStart, &PartyMember::HasteTime, nullptr, nullptr},
    TimedState{kConditionSlowed, &PartyMember::SlowStart, &PartyMember::SlowTime, nullptr, nullptr},
    TimedState{kConditionDrunk, &PartyMember::DrunkStart, &PartyMember::DrunkTime, SoberUp, nullptr},
    TimedState{kConditionBlessed, &PartyMember::BlessStart, &PartyMember::BlessTime, nullptr, BlessingMayEnd},
};
constexpr const TimedState& kSlowness = kTimedStates[1];
static_assert(kSlowness.condition == kConditionSlowed);

// A timed state ends: its condition goes, its time stops, unless forced its end sounds, and the
// member's derived values follow what it undoes.
void EndTimedState(int16_t member, const TimedState& state, int16_t forceEnd) {
  PartyMember& m = g.party.Party[member];
  RemoveCondition(member, state.condition);
  m.*state.start = 0;
  m.*state.time = -1;
  EndSound(forceEnd);
  if (state.undo != nullptr) state.undo(m);
  RecalcMemberDerivedStats(member);
}

void EndEnchantment(int16_t member, int school, int16_t forceEnd) {
  g.party.Party[member].WeaponEnchantments[school] = WeaponEnchantment{-1, 0, 0, 0, 0};
  RemoveCondition(member, static_cast<int16_t>(kConditionEnchantment + school));
  EndSound(forceEnd);
}

// Protection 0 life, 1 death, 2 chaos, 3 nature, 4 all four of them.
void EndProtection(int16_t member, int index, int16_t forceEnd) {
  PartyMember& m = g.party.Party[member];
  const int16_t amount = m.MagicProtections[index].Amount;
  if (index == 0 || index == 4) AddWithin16Bits(m.ResistLife, -amount);
  if (index == 1 || index == 4) AddWithin16Bits(m.ResistDeath, -amount);
  if (index == 2 || index == 4) AddWithin16Bits(m.ResistChaos, -amount);
  if (index == 3 || index == 4) AddWithin16Bits(m.ResistNature, -amount);
  m.MagicProtections[index] = MagicProtection{-1, 0, 0};
  EndSound(forceEnd);
  RemoveCondition(member, static_cast<int16_t>(kConditionProtection + index));
}

void EndItemEffect(int16_t member, int index, int16_t forceEnd) {
  PartyMember& m = g.party.Party[member];
  m.ItemEffectTime[index] = -1;
  m.ItemEffectStart[index] = 0;
  EndSound(forceEnd);
  for (int32_t time : m.ItemEffectTime) {
    if (time != -1) return;
  }
  RemoveCondition(member, kConditionItemEffects);
}

void EndPartyEffect(int32_t& time, int32_t& start) {
  time = -1;
  start = 0;
}

// Resting shortens a duration; it stops at 0 so that the effect still runs its end step (its
// condition, resistance amount or halved light would stay behind if it simply looked off).
void ShortenDuration(int32_t& duration) {
  if (Running(duration)) duration = duration > kRestShift ? duration - kRestShift : 0;
}

void MoveStartBack(int32_t duration, int32_t& start) {
  if (Running(duration)) start = WrapTo<int32_t>(int64_t{start} - kRestShift);
}

void ShortenPartyEffects() {
  PartyState& r = g.party;
  ShortenDuration(r.PartyInvisibleTime);
  ShortenDuration(r.MapRevealTime);
  ShortenDuration(r.MonsterSenseTime);
  ShortenDuration(r.LightEffectTime);
}

void ShortenMemberEffects(PartyMember& m) {
  MoveStartBack(m.HasteTime, m.HasteStart);
  MoveStartBack(m.SlowTime, m.SlowStart);
  MoveStartBack(m.DrunkTime, m.DrunkStart);
  if (m.Face != kFaceBlessed) MoveStartBack(m.BlessTime, m.BlessStart);
  for (WeaponEnchantment& e : m.WeaponEnchantments) ShortenDuration(e.Time);
  for (MagicProtection& p : m.MagicProtections) ShortenDuration(p.Time);
  for (int i = 0; i < kItemEffects; ++i) MoveStartBack(m.ItemEffectTime[i], m.ItemEffectStart[i]);
  MoveStartBack(m.PoisonTime, m.PoisonStart);
}

void MaybeSnore() {
  if (g.shell.SoundOn != -1) return;
  if (platform().Rng->Rnd() >= 0.01f) return;
  const int digit = Floor<int>(platform().Rng->Rnd() * 3.0f);
  PlaySound("gui_snore" + std::to_string(digit), -1);
}

bool SomebodyRegenerates() {
  for (const PartyMember& m : g.party.Party) {
    if (IsAlive(m) && (m.HealthRegenTick > 0 || m.ManaRegenTick > 0)) return true;
  }
  return false;
}

}  // namespace

void EndSlow(int16_t Member, int16_t ForceEnd) { EndTimedState(Member, kSlowness, ForceEnd); }

void AddCondition(int16_t Member, int16_t Code) {
  PartyMember& m = g.party.Party[Member];
  if (m.StatusEffectCount >= kStatusEffectSlots) return;
  m.StatusEffects[m.StatusEffectCount] = Code;
  m.StatusEffectCount += 1;
}

void RemoveCondition(int16_t Member, int16_t Code) {
  PartyMember& m = g.party.Party[Member];
  int found = -1;
  for (int i = 0; i < kStatusEffectSlots && found < 0; ++i) {
    if (m.StatusEffects[i] == Code) found = i;
  }
  if (found < 0) return;
  // Shift first, then clear the last entry: clearing it first would lose the twelfth code of a full
  // list.
  for (int i = found; i < kStatusEffectSlots - 1; ++i) m.StatusEffects[i] = m.StatusEffects[i + 1];
  m.StatusEffects[kStatusEffectSlots - 1] = -1;
  m.StatusEffectCount -= 1;
}

void PoisonMember(int16_t Member, float Strength) {
  PartyMember& m = g.party.Party[Member];
  if (Strength < m.PoisonStrength) return;
  m.PoisonStrength = Strength;
  if (m.PoisonTime == -1) AddCondition(Member, kConditionPoisoned);
  // A dexterity of 61 or more would give a negative time, which reads as "not poisoned" while the
  // condition stays; a time of 0 ends the poison at the next step instead.
  const int32_t time = 120000 - int32_t{m.Dexterity} * 2000;
  m.PoisonTime = time < 0 ? 0 : time;
  m.PoisonStart = Now();
  m.PoisonLastTick = m.PoisonStart;
}

void MakeMemberDrunk(int16_t Member, int16_t Seconds) {
  PartyMember& m = g.party.Party[Member];
  m.Strength = Within16Bits(m.Face == kFaceDrinker ? m.Strength * 1.5 : m.Strength / 2.0);
  m.Wisdom = RoundHalfEven<int16_t>(m.Wisdom / 2.0);
  m.Dexterity = RoundHalfEven<int16_t>(m.Dexterity / 2.0);
  if (m.DrunkTime == -1) AddCondition(Member, kConditionDrunk);
  m.DrunkTime = int32_t{Seconds} * 1000;
  m.DrunkStart = Now();
  RecalcMemberDerivedStats(Member);
  PlaySound("spell_zpol", 0);
}

void BlessMember(int16_t Member, int16_t Seconds) {
  PartyMember& m = g.party.Party[Member];
  if (m.Face == kFaceBlessed) return;
  if (m.BlessTime == -1) AddCondition(Member, kConditionBlessed);
  const int32_t seconds = m.Helm == kItemHelmOfBlessing ? int32_t{Seconds} * 2 : Seconds;
  m.BlessTime = seconds * 1000;
  m.BlessStart = Now();
  RecalcMemberDerivedStats(Member);
  PlaySound("gui_bless", 0);
}

void EndPoison(int16_t Member) {
  PartyMember& m = g.party.Party[Member];
  m.PoisonTime = -1;
  m.PoisonLastTick = -1;
  m.PoisonStart = -1;
  m.PoisonStrength = 0;
  RemoveCondition(Member, kConditionPoisoned);
}

void TickMemberPoison(int16_t Member, int16_t Cure) {
  PartyMember& m = g.party.Party[Member];
  if (!Running(m.PoisonTime)) return;
  if (Cure == 0) {
    const int32_t interval = PartyRests() ? 500 : 3500;
    if (TimeIsUp(m.PoisonLastTick, interval)) {
      m.PoisonLastTick = Now();
      DamagePartyMember(Member, m.PoisonStrength, -1, kDamageNature, -1);
      // A deadly tick has already cleared the poison with the rest of the member.
      if (!Running(m.PoisonTime)) return;
    }
  }
  if (Cure == -1 || TimeIsUp(m.PoisonStart, m.PoisonTime)) EndPoison(Member);
}

void TickMemberEffectTimers(int16_t Member, int16_t ForceEnd) {
  PartyMember& m = g.party.Party[Member];
  for (const TimedState& state : kTimedStates) {
    if ((state.mayEnd == nullptr || state.mayEnd(m)) && Ends(m.*state.time, m.*state.start, ForceEnd)) {
      EndTimedState(Member, state, ForceEnd);
    }
  }
  for (int i = 0; i < kWeaponEnchantments; ++i) {
    const WeaponEnchantment& e = m.WeaponEnchantments[i];
    if (Ends(e.Time, e.Start, ForceEnd)) EndEnchantment(Member, i, ForceEnd);
  }
  for (int i = 0; i < kMagicProtections; ++i) {
    const MagicProtection& p = m.MagicProtections[i];
    if (Ends(p.Time, p.Start, ForceEnd)) EndProtection(Member, i, ForceEnd);
    if (Ends(m.ItemEffectTime[i], m.ItemEffectStart[i], ForceEnd)) EndItemEffect(Member, i, ForceEnd);
  }
  if (ForceEnd == -1 && IsAlive(m)) PlaySound("gui_spellf", 0);
}

void TickPartySpellTimers(int16_t ForceEnd) {
  PartyState& r = g.party;
  if (Ends(r.PartyInvisibleTime, r.PartyInvisibleStart, ForceEnd)) {
    for (int16_t member = 0; member < kPartySize; ++member) RemoveCondition(member, kConditionInvisible);
    EndPartyEffect(r.PartyInvisibleTime, r.PartyInvisibleStart);
    PlaySound("gui_spellf", 0);
  }
  if (Ends(r.MapRevealTime, r.MapRevealStart, ForceEnd)) {
    EndPartyEffect(r.MapRevealTime, r.MapRevealStart);
    PlaySound("gui_spellf", 0);
  }
  if (Ends(r.MonsterSenseTime, r.MonsterSenseStart, ForceEnd)) {
    EndPartyEffect(r.MonsterSenseTime, r.MonsterSenseStart);
    PlaySound("gui_spellf", 0);
  }
  if (Ends(r.LightEffectTime, r.LightEffectStart, ForceEnd)) {
    EndPartyEffect(r.LightEffectTime, r.LightEffectStart);
    // Rebuilt after the effect is off, so the view's light is no longer halved.
    BuildColourTable();
    PlaySound("gui_spellf", 0);
  }
}

bool PartyRests() { return g.shell.GameMode == kModeRest; }

void RestTick() {
  MaybeSnore();
  const int32_t now = Now();
  if (g.rules.RestShiftTick < now) {
    g.rules.RestShiftTick = now;
    ShortenPartyEffects();
    for (PartyMember& m : g.party.Party) {
      if (IsAlive(m)) ShortenMemberEffects(m);
    }
  }
  if (!SomebodyRegenerates()) WakeParty(0);
}

void WakeParty(int16_t Interrupted) {
  uint8_t kind = kTransitionFadeIn;
  if (Interrupted == -1) {
    ShowMemberNotice(kTextWokenByAttack, g.rules.ActiveMember, 1100);
    kind = kTransitionQuickFadeIn;
  }
  for (int16_t member = 0; member < kPartySize; ++member) RemoveCondition(member, kConditionAsleep);
  g.shell.Paused = 0;
  g.shell.GameMode = kModePlay;
  if (g.rules.PartyDead != -1) StartScreenTransition({.Kind = kind, .AfterAction = kAfterNone});
}
