// The extra damage of a member's blow.
#include "spellcasting/weapon_damage.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "rules/damage_kinds.h"
#include "rules/member_damage.h"
#include "rules/monster_records.h"
#include "rules/monster_tick.h"
#include "spellcasting/casting.h"
#include "world/item_numbers.h"
#include "world/random_helpers.h"
#include "world/world.h"

namespace {

// A roll from Min up to Max through the monster's resistance to Kind; a fixed roll is Min without
// a draw.
struct Roll {
  int16_t Min;
  int16_t Max;
  int16_t Kind;
  // Rows that give three values take this default and draw; a fourth value of true makes the
  // amount fixed, so {1, 1, kind, true} yields 1 before resistance.
  bool Fixed = false;
};

struct SpecialWeapon {
  int16_t Item;
  std::vector<Roll> Rolls;
};

// Built on the first call and kept for the rest of the run. A weapon whose side effects are coded
// below needs a row here too, because SpecialWeaponDamage returns before them when it finds none.
const std::vector<SpecialWeapon>& SpecialWeapons() {
  static const std::vector<SpecialWeapon> kWeapons = {
      {44, {{1, 2, kDamagePierce}}},
      {46, {{1, 5, kDamagePierce}}},
      {84, {{20, 25, kDamageDeath}, {2, 15, kDamagePierce}, {2, 15, kDamageBlunt}}},
      {85, {{1, 20, kDamageLife}}},
      {93, {{10, 30, kDamageLife}, {5, 20, kDamageDeath}, {18, 25, kDamageChaos}, {5, 8, kDamageNature}}},
      {99, {{1, 3, kDamageLife}, {1, 1, kDamageChaos, true}}},
      {101, {{1, 10, kDamageChaos}}},
      {102, {{8, 15, kDamageLife}, {10, 40, kDamageDeath}, {15, 26, kDamageChaos}, {5, 20, kDamageNature}}},
      {103, {{4, 13, kDamageLife}}},
      {108, {{8, 18, kDamageChaos}}},
      {109, {{14, 20, kDamageChaos}}},
      {110, {{10, 15, kDamageDeath}, {8, 12, kDamageChaos}}},
      {111, {{10, 30, kDamageDeath}}},
      {117, {{1, 1, kDamageLife, true}}},
      {118, {{18, 36, kDamageDeath}}},
      {119, {{20, 30, kDamageLife}, {9, 28, kDamageNature}}},
      {120, {{2, 5, kDamageChaos}}},
      {273, {{10, 33, kDamagePierce}, {1, 18, kDamageChaos}, {10, 20, kDamageDeath}}},
  };
  return kWeapons;
}

float Rolled(const Roll& r, int16_t monster) {
  const float amount = r.Fixed ? static_cast<float>(r.Min) : RandomRange(r.Min, r.Max);
  return ApplyResistance(0, monster, r.Kind, amount);
}

float Resisted(int16_t monster, int16_t kind, int16_t low, int16_t high) {
  return ApplyResistance(0, monster, kind, RandomRange(low, high));
}

void BeforeRolls(int16_t item, int16_t member, int16_t monster) {
  switch (item) {
    case kItemBloodBlade:
      // Its wielder pays with his own life unless he wears the clear-sight helm.
      if (MemberAt(member).Helm != kItemClearSightHelm) DamagePartyMember(member, 50, -1, kDamageDeath, 0);
      break;
    case kItemDazzlingMace:
    case kItemGhostBane:
      // Set, not added to, so several blows in a row do not pile up lost attacks.
      MonsterAt(monster).LostAttacks = 1;
      break;
    case kItemParalysingBlade:
      // The second draw is made only when the first succeeds. With draws spread evenly from 0 to
      // 1, a ResistChaos of 30 gives 0.2 times 0.7, about 14 blows in 100.
      if (Rnd() <= 0.2f && Rnd() * 100 > static_cast<float>(TypeOf(MonsterAt(monster)).ResistChaos)) {
        ParalyseMonster(monster, 3);
      }
      break;
    case kItemHurtingWeapon:
      if (Rnd() <= 0.8f) CastSpell(-1, 0);
      break;
    default:
      break;
  }
}

// Returns damage rolled after the table's rolls (only the blessed sword has any).
float AfterRolls(int16_t item, int16_t member, int16_t monster) {
  PartyMember& m = MemberAt(member);
  float extra = 0;
  switch (item) {
    case kItemBlessedSword:
      // Against unholy creatures the blow adds damage that no resistance lessens.
      if (TypeOf(MonsterAt(monster)).CreatureClass == kCreatureClassUnholy) extra = RandomRange(20, 50);
      if (m.Health < m.MaxHealth) m.Health += 1;
      // The cap also pulls down a health already above the maximum: 45 of 40 becomes 40.
      m.Health = std::min(m.Health, m.MaxHealth);
      break;
    case kItemManaDrinker:
      if (m.Mana < m.MaxMana) m.Mana += 1;
      m.Mana = std::min(m.Mana, m.MaxMana);
      break;
    case kItemHurtingWeapon:
      DamagePartyMember(member, 10, -1, kDamageDeath, -1);
      // The loss stops at 5: a maximum of 6 drops to 5 and then stays there.
      if (MemberAt(member).MaxHealth > 5) MemberAt(member).MaxHealth -= 1;
      break;
    default:
      break;
  }
  return extra;
}

// Runs early effects, rolls and late effects in that order. Bare hands (-1) and items without a
// row give 0 and cause no effect. The rolls of item 110 are 10 to 15 and 8 to 12, so 18 to 27
// before resistance.
float SpecialWeaponDamage(int16_t item, int16_t member, int16_t monster) {
  const std::vector<SpecialWeapon>& weapons = SpecialWeapons();
  const auto weapon =
      std::find_if(weapons.begin(), weapons.end(), [item](const SpecialWeapon& w) { return w.Item == item; });
  if (weapon == weapons.end()) return 0;
  BeforeRolls(item, member, monster);
  float total = 0;
  for (const Roll& r : weapon->Rolls) total += Rolled(r, monster);
  return total + AfterRolls(item, member, monster);
}

// Takes no account of the weapon, and the bonuses add up: a blessed member with Wisdom 12, the
// sage's amulet and burst ward A adds 12, 1 to 15 and 8 to 18, so 21 to 45 before resistance.
float BlowBonuses(int16_t member, int16_t monster) {
  const PartyMember& m = MemberAt(member);
  float total = 0;
  // A BlessTime of 0 still counts as blessed; the amount is Wisdom itself, with no draw.
  if (m.BlessTime >= 0) total += ApplyResistance(0, monster, kDamageLife, m.Wisdom);
  if (m.Necklace == kItemSagesAmulet) total += Resisted(monster, kDamageNature, 1, 15);
  if (m.Necklace == kItemAmuletOfChaosBlows) total += Resisted(monster, kDamageChaos, 1, 5);
  if (m.Armour == kItemBurstWardA) total += Resisted(monster, kDamageDeath, 8, 18);
  if (m.Armour == kItemArmourOfNature) total += Resisted(monster, kDamageNature, 8, 18);
  if (m.Armour == kItemSpellImmuneArmour) total += Resisted(monster, kDamageDeath, 10, 26);
  return total;
}

}  // namespace

float ComputeWeaponHitDamage(int16_t Member, int16_t WeaponItem, int16_t Monster) {
  // A statement of its own, since C++ leaves the order of a sum's operands open: the weapon's
  // effects on the member must come before the bonuses read him.
  const float special = SpecialWeaponDamage(WeaponItem, Member, Monster);
  return special + BlowBonuses(Member, Monster);
}
