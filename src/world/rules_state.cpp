// The rules state's resets and its share of the world clock's shift.
#include "world/rules_state.h"

#include "core/numeric.h"
#include "core/upper_list.h"
#include "world/faces.h"

namespace {

// Durations: lengthening them has the effect of moving their start. The light effect runs on.
void ShiftPartyEffects(RulesState& r, int32_t span) {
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

void RulesState::ResetForNewGame(int16_t cursorPicture) {
  PartyDead = 0;
  ActiveMember = 0;
  PartyGold = 0;
  static_cast<PartyEffects&>(*this) = PartyEffects{};
  // An item in the hand is dropped without being put anywhere.
  HandHoldsItem = 0;
  HandItem = cursorPicture;
}

void RulesState::ClearLevel() { ClearUpperList(Monsters, MonstersUpper); }

void RulesState::ShiftTicks(int32_t span) {
  ShiftPartyEffects(*this, span);
  for (PartyMember& m : Party) ShiftMember(m, span);
  for (int i = 0; i <= MonstersUpper; ++i) {
    ShiftTick(Monsters[i].ActionTick, span);
    ShiftTick(Monsters[i].RegenTick, span);
  }
}
