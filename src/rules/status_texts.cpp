// Regeneration, the members' bars and their hover texts.
#include "rules/status_texts.h"

#include <string>

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Clock ticks that must pass before one more point of health or mana comes back; a smaller number
// means faster recovery.
struct Intervals {
  int16_t health = 0;
  int16_t mana = 0;
};

// The result has to fit 16 bits. The slowest case used here, 10000 * 1.25 * 1.2 = 15000, does.
int16_t Scaled(int16_t interval, double factor) { return RoundHalfEven<int16_t>(interval * factor); }

// Race and rest choose the base pair, then effects and equipment multiply it, so factors below 1
// speed recovery and those above 1 slow it. A hardy member awake starts at 6000 for health; quick
// recovery makes that 3000 and the casting staff 2550.
Intervals RegenerationIntervals(const PartyMember& m) {
  const bool resting = PartyRests();
  Intervals i;
  if (m.Race == kRaceHardy) {
    i = resting ? Intervals{200, 450} : Intervals{6000, 10000};
  } else {
    i = resting ? Intervals{400, 200} : Intervals{10000, 6000};
  }
  // This replaces the race's health interval outright, so it must come before the factors or it
  // would discard them.
  if (m.Face == kFaceMono) i.health = resting ? 100 : 4000;
  if (m.ItemEffectTime[kEffectQuickRecovery] >= 0) {
    i.health = Scaled(i.health, 0.5);
    i.mana = Scaled(i.mana, 0.25);
  }
  if (m.Weapon == kItemCastingStaff) i.health = Scaled(i.health, 0.85);
  if (m.Helm == kItemHelmOfVigour) i.health = Scaled(i.health, 1.25);
  if (m.Armour == kItemBurstWardB) i.health = Scaled(i.health, 1.2);
  if (m.Armour == kItemManaArmour) i.mana = Scaled(i.mana, 0.75);
  if (m.Armour == kItemCastingArmour) i.mana = Scaled(i.mana, 0.85);
  return i;
}

// A tick of 0 means full: the first point after that comes at once.
void RegenerateValue(float& value, float maximum, int32_t& tick, int16_t interval, int32_t now) {
  if (value >= maximum) {
    tick = 0;
    return;
  }
  // At most one point is added per call, and time beyond the interval is not carried over: 13000
  // ticks at an interval of 6000 still give one point. Widening to 64 bits keeps the unsigned
  // difference and the signed interval comparable by value.
  if (int64_t{TickDiff(now, tick)} > interval) {
    value = value + 1 > maximum ? maximum : value + 1;
    tick = now;
  }
}

// Negating around Floor rounds up, so 0.3 health reads as 1 and a member barely alive is not shown
// with 0.
std::string RoundedUp(float value) { return std::to_string(-Floor<int32_t>(-double{value})); }

std::string SkillPointWords(int16_t points) {
  if (points <= 0) return "";
  return std::to_string(points) + (points == 1 ? " skill point " : " skill points ");
}

bool AnyEnchantment(const PartyMember& m) {
  for (const WeaponEnchantment& e : m.WeaponEnchantments) {
    if (e.Time >= 0) return true;
  }
  return false;
}

bool AnyProtection(const PartyMember& m) {
  for (const MagicProtection& p : m.MagicProtections) {
    if (p.Time >= 0) return true;
  }
  return false;
}

// A timer of 0 or more counts as running, a negative one as off. Invisibility is a timer of the
// whole party, so it appears for every living member. Each word ends in a space so that the pieces
// join without separators.
std::string ConditionWords(const PartyMember& m) {
  std::string words;
  if (m.PoisonTime >= 0) words += "Poisoned ";
  if (g.party.PartyInvisibleTime >= 0) words += "Invisible ";
  if (m.HasteTime >= 0) words += "Hasted ";
  if (m.SlowTime >= 0) words += "Slowed ";
  if (m.DrunkTime >= 0) words += "Drunk ";
  if (m.BlessTime >= 0) words += "Blessed ";
  if (AnyEnchantment(m)) words += "Strike of Magic ";
  if (AnyProtection(m)) words += "Protection from magic ";
  return words;
}

}  // namespace

void RegenerateMember(int16_t Member) {
  PartyMember& m = g.party.Party[Member];
  const Intervals i = RegenerationIntervals(m);
  const int32_t now = platform().Time->GetTickCount();
  RegenerateValue(m.Health, m.MaxHealth, m.HealthRegenTick, i.health, now);
  RegenerateValue(m.Mana, m.MaxMana, m.ManaRegenTick, i.mana, now);
}

// Scales health to 0 to 255: 30 of 40 gives 191.25, stored as 191. The negated test below also
// catches the NaN that 0 divided by a maximum of 0 yields.
uint8_t HealthByteOfMember(int16_t Member) {
  const PartyMember& m = g.party.Party[Member];
  const float share = 255.0f * m.Health / m.MaxHealth;
  // Health outside 0 to its maximum would not fit a byte.
  if (!(share > 0)) return 0;
  if (share > 255) return 255;
  return RoundHalfEven<uint8_t>(share);
}

int16_t BarLength(float value, float maximum) {
  // A full bar is 85 long. The added 0.01 avoids dividing by zero when the maximum is 0 and is too
  // small to shorten a full bar of ordinary size: 50 of 50 gives 84.98, rounded to 85.
  return RoundHalfEven<int16_t>(85 * value / (maximum + 0.01));
}

int16_t MemberBarLength(int16_t Member, int16_t Which) {
  const PartyMember& m = g.party.Party[Member];
  // Only -1 selects health; any other value selects mana.
  return Which == -1 ? BarLength(m.Health, m.MaxHealth) : BarLength(m.Mana, m.MaxMana);
}

std::string MemberHealthManaText(int16_t Member) {
  const PartyMember& m = g.party.Party[Member];
  return "Health: " + RoundedUp(m.Health) + "/" + RoundedUp(m.MaxHealth) + "  Mana: " + RoundedUp(m.Mana) +
         "/" + RoundedUp(m.MaxMana) + " ";
}

std::string MemberStatusText(int16_t Member) {
  const PartyMember& m = g.party.Party[Member];
  const std::string head = m.Name + "   ";
  // A dead member's skill points and conditions are left out, even if timers are still running.
  if (!IsAlive(m)) return head + "Dead ";
  return head + SkillPointWords(m.SkillPoints) + ConditionWords(m);
}

// Member indexes the colour table, so it must be a real party slot and not -1. Unlike the two
// lines below, this notice also appears while the party rests.
void ShowMemberNotice(int Text, int16_t Member, int16_t Duration) {
  ShowNotice(GameText(Text), g.shell.MemberColours[static_cast<size_t>(Member)], Duration);
}

void ShowMemberHealthManaLine(int16_t Member) {
  if (PartyRests()) return;
  ShowNotice(MemberHealthManaText(Member), g.shell.MemberColours[Member], 0);
}

void ShowMemberStatusLine(int16_t Member) {
  if (PartyRests()) return;
  ShowNotice(MemberStatusText(Member), g.shell.MemberColours[Member], 0);
}
