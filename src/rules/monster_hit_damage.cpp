// The extra damage and effects that certain monster types add to their blows on a member.
#include "rules/monster_hit_damage.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/damage_kinds.h"
#include "rules/member_damage.h"
#include "rules/monster_records.h"
#include "world/random_helpers.h"
#include "world/world.h"

namespace {

// Finds the attacking monster's type in a fixed table, sums that row's damage rolls and then
// carries out the row's effects. The two halves leave by different ways: rolls only reach the
// returned sum, so the caller has to deal them, while effects write at once to the member, the
// party's spell timers or the monster. A type with no row ends early with 0 and no effects.
// Neither index is checked, so both must name an existing monster and party slot.
struct Roll {
  int16_t Min;
  int16_t Max;
  int16_t Kind;
};

enum class EffectKind { ManaDrain, Heal, Regenerate, Paralysis, Dispel };

// Amount: mana, health or milliseconds. Chance: for a paralysis the draw must exceed it (0: no
// draw), for a dispel the draw must not.
struct Effect {
  // Decides which of the two fields below Apply reads; a Regenerate reads neither and adds a fixed
  // 1 health.
  EffectKind Kind;
  int32_t Amount = 0;
  float Chance = 0;
};

struct HitRow {
  int16_t Type;
  std::vector<Roll> Rolls;
  std::vector<Effect> Effects;
};

Effect ManaDrain(int32_t n) { return {EffectKind::ManaDrain, n}; }
Effect Heal(int32_t n) { return {EffectKind::Heal, n}; }
Effect Regenerate() { return {EffectKind::Regenerate}; }
// Left at 0, the paralysis takes hold on every blow, as for types 48, 50 and 55. A threshold of
// 0.75 lets only draws above it through, about one blow in four.
Effect Paralysis(int32_t ms, float above = 0) { return {EffectKind::Paralysis, ms, above}; }
// The opposite sense to the paralysis threshold: a larger number here makes the effect more
// frequent, so 0.08 is about 8 blows in 100.
Effect Dispel(float chance) { return {EffectKind::Dispel, 0, chance}; }

const std::vector<HitRow>& HitTable() {
  // Built once on the first call and kept, so the row pointers that RowOf hands out stay valid. A
  // row may have no rolls: types 21 and 22 add 0 damage but still drain mana.
  static const std::vector<HitRow> kTable = {
      {2, {{1, 3, kDamageNature}}, {}},
      {7, {{1, 3, kDamageChaos}, {1, 3, kDamageLife}}, {}},
      {13, {{1, 5, kDamageLife}}, {}},
      {14, {{3, 7, kDamageLife}}, {}},
      {17, {{2, 6, kDamageChaos}}, {}},
      {19, {{1, 4, kDamageDeath}}, {}},
      {20, {{2, 8, kDamageDeath}, {1, 4, kDamageChaos}}, {}},
      {21, {}, {ManaDrain(2)}},
      {22, {}, {ManaDrain(2)}},
      {23, {{10, 25, kDamageDeath}, {1, 10, kDamageBlunt}}, {Paralysis(3000, 0.5f)}},
      {25, {{1, 5, kDamageDeath}}, {Regenerate()}},
      {26, {{2, 7, kDamageDeath}}, {Regenerate()}},
      {27, {{10, 25, kDamageDeath}}, {Heal(2)}},
      {28, {{2, 6, kDamageLife}, {1, 15, kDamageDeath}, {1, 4, kDamageChaos}, {1, 3, kDamageNature}}, {}},
      {32, {{5, 12, kDamageDeath}}, {}},
      {33, {{2, 10, kDamageNature}}, {}},
      {34, {{1, 12, kDamageNature}}, {}},
      {37, {{5, 10, kDamageChaos}}, {Paralysis(5000, 0.75f)}},
      {38, {{1, 5, kDamageChaos}, {5, 15, kDamageNature}}, {}},
      {39, {{10, 18, kDamageNature}}, {}},
      {40, {{12, 19, kDamageNature}}, {}},
      {41, {{8, 15, kDamageDeath}}, {Dispel(0.02f)}},
      {42, {{1, 20, kDamageChaos}, {1, 10, kDamageLife}}, {}},
      {43, {{1, 15, kDamageChaos}, {1, 15, kDamageLife}}, {}},
      {44, {{10, 25, kDamageDeath}}, {Heal(2)}},
      {45, {{10, 37, kDamageDeath}}, {}},
      {46, {{2, 20, kDamageDeath}}, {}},
      {47, {{16, 38, kDamageDeath}}, {ManaDrain(2)}},
      {48, {{16, 39, kDamageDeath}}, {ManaDrain(3), Heal(2), Paralysis(3000)}},
      {49, {{25, 36, kDamageDeath}}, {}},
      {50,
       {{1, 5, kDamageLife}, {20, 40, kDamageDeath}, {5, 12, kDamageChaos}, {1, 3, kDamageNature}},
       {Heal(3), ManaDrain(5), Paralysis(1000)}},
      {51, {{8, 28, kDamageChaos}}, {ManaDrain(2), Dispel(0.05f)}},
      {52, {{10, 32, kDamageChaos}}, {ManaDrain(2), Dispel(0.07f)}},
      {53, {{10, 25, kDamageDeath}}, {Heal(2)}},
      {54, {{5, 20, kDamageLife}, {15, 20, kDamageDeath}, {10, 12, kDamageChaos}, {1, 6, kDamageNature}}, {}},
      {55, {{20, 50, kDamageDeath}, {5, 20, kDamageChaos}}, {Dispel(0.05f), ManaDrain(2), Paralysis(3000)}},
      {56,
       {{1, 5, kDamageLife}, {20, 50, kDamageDeath}, {15, 28, kDamageChaos}, {5, 13, kDamageNature}},
       {Dispel(0.08f), Heal(5), ManaDrain(5)}},
  };
  return kTable;
}

const HitRow* RowOf(int16_t type) {
  const std::vector<HitRow>& table = HitTable();
  // The first match wins, so a second row for the same type would have no effect.
  const auto row =
      std::find_if(table.begin(), table.end(), [type](const HitRow& r) { return r.Type == type; });
  return row == table.end() ? nullptr : &*row;
}

void Apply(const Effect& e, MonsterInstance& monster, int16_t member) {
  PartyMember& m = g.party.Party[static_cast<size_t>(member)];
  switch (e.Kind) {
    case EffectKind::ManaDrain:
      // All or nothing: with a drain of 2, mana 5 falls to 3 but mana 1.5 stays untouched, so the
      // drain never takes mana below zero.
      if (m.Mana >= static_cast<float>(e.Amount)) m.Mana -= static_cast<float>(e.Amount);
      break;
    case EffectKind::Heal:
      // Heals only when the whole amount fits: with a maximum of 50 and Heal(2), health 48 rises
      // to 50 but 49 stays. This keeps the maximum without a clamp.
      if (monster.MaxHealth - monster.Health >= static_cast<float>(e.Amount))
        monster.Health += static_cast<float>(e.Amount);
      break;
    case EffectKind::Regenerate:
      // May end a fraction above the maximum.
      if (monster.Health < monster.MaxHealth) monster.Health += 1;
      break;
    case EffectKind::Paralysis:
      // The test for 0 comes first, so a certain paralysis uses up no random number.
      if (e.Chance > 0 && !(Rnd() > e.Chance)) break;
      // The hands stay busy for the member's action delay plus this much from now.
      m.ParalysisDelay = static_cast<int16_t>(e.Amount);
      m.ActionStartTick = NowTick();
      break;
    case EffectKind::Dispel:
      // One draw decides both calls below, so they happen together or not at all.
      if (Rnd() > e.Chance) break;
      TickMemberEffectTimers(member, -1);
      TickPartySpellTimers(-1);
      break;
  }
}

}  // namespace

float ComputeMonsterHitDamage(int16_t Monster, int16_t Member) {
  MonsterInstance& monster = MonsterAt(Monster);
  const HitRow* row = RowOf(monster.Type);
  if (row == nullptr) return 0;
  float total = 0;
  // The leading 1 makes Member a party slot; DamageMonster passes 0 for a monster. Each roll meets
  // the resistance to its own kind before it joins the sum, so a row with two kinds can be
  // weakened in one and not the other.
  for (const Roll& r : row->Rolls) total += ApplyResistance(1, Member, r.Kind, RandomRange(r.Min, r.Max));
  // Effects run in row order whatever the sum is, so a blow whose rolls were fully resisted still
  // drains or paralyses.
  for (const Effect& e : row->Effects) Apply(e, monster, Member);
  return total;
}
