// The party's share of the world clock's shift, and its reset.
#include "world/party_state.h"

#include "core/numeric.h"
#include "world/faces.h"

namespace {

// Durations: lengthening them has the effect of moving their start. The light effect runs on.
void ShiftPartyEffects(PartyState& r, int32_t span) {
  ShiftTickAbove(r.PartyInvisibleTime, -1, span);
  ShiftTickAbove(r.MapRevealTime, -1, span);
  ShiftTickAbove(r.MonsterSenseTime, -1, span);
}

void ShiftMember(PartyMember& m, int32_t span) {
  ShiftTick(m.HealthRegenTick, span);
  ShiftTick(m.ManaRegenTick, span);
  ShiftTickAbove(m.PoisonStart, -1, span);
  ShiftTickAbove(m.PoisonLastTick, -1, span);
  ShiftTickAbove(m.ActionStartTick, 0, span);
  ShiftTickAbove(m.HasteStart, 0, span);
  ShiftTickAbove(m.DrunkStart, 0, span);
  // Face 8 is blessed from party creation and passed over by blessings; its blessing runs on.
  if (m.Face != kFaceBlessed) ShiftTickAbove(m.BlessStart, 0, span);
  for (WeaponEnchantment& e : m.WeaponEnchantments) ShiftTickAbove(e.Start, 0, span);
  for (MagicProtection& p : m.MagicProtections) ShiftTickAbove(p.Start, 0, span);
  for (int32_t& time : m.ItemEffectTime) ShiftTickAbove(time, -1, span);
}

}  // namespace

void PartyState::ResetForNewGame() { static_cast<PartyEffects&>(*this) = PartyEffects{}; }

void PartyState::ShiftTicks(int32_t span) {
  ShiftPartyEffects(*this, span);
  for (PartyMember& m : Party) ShiftMember(m, span);
}
