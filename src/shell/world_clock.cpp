// Freezing and resuming the world clock.
#include "shell/world_clock.h"

#include <cstdint>

#include "core/numeric.h"
#include "platform/platform.h"
#include "shell/world.h"

namespace {

// Stamps wrap in 32 bits like the tick count itself.
void Shift(int32_t& stamp, int32_t span) { stamp = WrapTo<int32_t>(int64_t{stamp} + span); }

void ShiftWhenAbove(int32_t& stamp, int32_t floor, int32_t span) {
  if (stamp > floor) Shift(stamp, span);
}

// The span measured on the latest frame; when no frame measured one yet, the time since the freeze;
// nothing when the clock was not frozen at all.
int32_t FrozenSpan() {
  const ShellState& s = g.shell;
  if (s.TimeFrozenFor != -1) return s.TimeFrozenFor;
  if (s.TimeFrozenSince == -1) return 0;
  return static_cast<int32_t>(TickDiff(platform().Time->GetTickCount(), s.TimeFrozenSince));
}

void ShiftPartyEffects(int32_t span) {
  RulesState& r = g.rules;
  // Durations: lengthening them has the effect of moving their start. The light effect runs on.
  ShiftWhenAbove(r.PartyInvisibleTime, -1, span);
  ShiftWhenAbove(r.MapRevealTime, -1, span);
  ShiftWhenAbove(r.MonsterSenseTime, -1, span);
}

void ShiftMember(PartyMember& m, int32_t span) {
  Shift(m.HealthRegenTick, span);
  Shift(m.ManaRegenTick, span);
  ShiftWhenAbove(m.PoisonStart, -1, span);
  ShiftWhenAbove(m.PoisonLastTick, -1, span);
  ShiftWhenAbove(m.ActionStartTick, 0, span);
  ShiftWhenAbove(m.HasteStart, 0, span);
  ShiftWhenAbove(m.DrunkStart, 0, span);
  // Face 8 is blessed from party creation and passed over by blessings; its blessing runs on.
  if (m.Face != 8) ShiftWhenAbove(m.BlessStart, 0, span);
  for (WeaponEnchantment& e : m.WeaponEnchantments) ShiftWhenAbove(e.Start, 0, span);
  for (MagicProtection& p : m.MagicProtections) ShiftWhenAbove(p.Start, 0, span);
  for (int32_t& time : m.ItemEffectTime) ShiftWhenAbove(time, -1, span);
}

void ShiftLevelStamps(int32_t span) {
  for (int i = 0; i <= g.rules.MonstersUpper; ++i) {
    Shift(g.rules.Monsters[i].ActionTick, span);
    Shift(g.rules.Monsters[i].RegenTick, span);
  }
  for (int i = 0; i <= g.engine.ProjectilesUpper; ++i) Shift(g.engine.Projectiles[i].LastStep, span);
  for (int i = 0; i <= g.engine.AnimationsUpper; ++i) Shift(g.engine.Animations[i].LastStepTick, span);
  for (int i = 0; i <= g.story.TimedEventsUpper; ++i) Shift(g.story.TimedEvents[i].StartTick, span);
  Shift(g.data.LevelEntryTick, span);
}

}  // namespace

void FreezeGameClock() {
  if (g.shell.TimeFrozenSince == -1) g.shell.TimeFrozenSince = platform().Time->GetTickCount();
}

void ResumeGameClock() {
  const int32_t span = FrozenSpan();
  ShiftPartyEffects(span);
  for (PartyMember& m : g.rules.Party) ShiftMember(m, span);
  ShiftLevelStamps(span);
  g.shell.TimeFrozenSince = -1;
  g.shell.TimeFrozenFor = -1;
}
