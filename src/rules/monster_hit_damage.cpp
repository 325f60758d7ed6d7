// The extra damage and effects that certain monster types add to their blows on a member.
#include "rules/monster_hit_damage.h"

#include <algorithm>
#include <vector>

#include "rules/conditions.h"
#include "rules/member_damage.h"
#include "rules/monster_records.h"
#include "shell/random_helpers.h"
#include "shell/world.h"

namespace {

enum DamageKind : int16_t { kBlunt = 2, kLife = 3, kDeath = 4, kChaos = 5, kNature = 6 };

struct Roll {
  int16_t Min;
  int16_t Max;
  int16_t Kind;
};

enum class EffectKind { ManaDrain, Heal, Regenerate, Paralysis, Dispel };

// Amount: mana, health or milliseconds. Chance: for a paralysis the draw must exceed it (0: no
// draw), for a dispel the draw must not.
struct Effect {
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
Effect Paralysis(int32_t ms, float above = 0) { return {EffectKind::Paralysis, ms, above}; }
Effect Dispel(float chance) { return {EffectKind::Dispel, 0, chance}; }

const std::vector<HitRow>& HitTable() {
  static const std::vector<HitRow> kTable = {
      {2, {{1, 3, kNature}}, {}},
      {7, {{1, 3, kChaos}, {1, 3, kLife}}, {}},
      {13, {{1, 5, kLife}}, {}},
      {14, {{3, 7, kLife}}, {}},
      {17, {{2, 6, kChaos}}, {}},
      {19, {{1, 4, kDeath}}, {}},
      {20, {{2, 8, kDeath}, {1, 4, kChaos}}, {}},
      {21, {}, {ManaDrain(2)}},
      {22, {}, {ManaDrain(2)}},
      {23, {{10, 25, kDeath}, {1, 10, kBlunt}}, {Paralysis(3000, 0.5f)}},
      {25, {{1, 5, kDeath}}, {Regenerate()}},
      {26, {{2, 7, kDeath}}, {Regenerate()}},
      {27, {{10, 25, kDeath}}, {Heal(2)}},
      {28, {{2, 6, kLife}, {1, 15, kDeath}, {1, 4, kChaos}, {1, 3, kNature}}, {}},
      {32, {{5, 12, kDeath}}, {}},
      {33, {{2, 10, kNature}}, {}},
      {34, {{1, 12, kNature}}, {}},
      {37, {{5, 10, kChaos}}, {Paralysis(5000, 0.75f)}},
      {38, {{1, 5, kChaos}, {5, 15, kNature}}, {}},
      {39, {{10, 18, kNature}}, {}},
      {40, {{12, 19, kNature}}, {}},
      {41, {{8, 15, kDeath}}, {Dispel(0.02f)}},
      {42, {{1, 20, kChaos}, {1, 10, kLife}}, {}},
      {43, {{1, 15, kChaos}, {1, 15, kLife}}, {}},
      {44, {{10, 25, kDeath}}, {Heal(2)}},
      {45, {{10, 37, kDeath}}, {}},
      {46, {{2, 20, kDeath}}, {}},
      {47, {{16, 38, kDeath}}, {ManaDrain(2)}},
      {48, {{16, 39, kDeath}}, {ManaDrain(3), Heal(2), Paralysis(3000)}},
      {49, {{25, 36, kDeath}}, {}},
      {50,
       {{1, 5, kLife}, {20, 40, kDeath}, {5, 12, kChaos}, {1, 3, kNature}},
       {Heal(3), ManaDrain(5), Paralysis(1000)}},
      {51, {{8, 28, kChaos}}, {ManaDrain(2), Dispel(0.05f)}},
      {52, {{10, 32, kChaos}}, {ManaDrain(2), Dispel(0.07f)}},
      {53, {{10, 25, kDeath}}, {Heal(2)}},
      {54, {{5, 20, kLife}, {15, 20, kDeath}, {10, 12, kChaos}, {1, 6, kNature}}, {}},
      {55, {{20, 50, kDeath}, {5, 20, kChaos}}, {Dispel(0.05f), ManaDrain(2), Paralysis(3000)}},
      {56,
       {{1, 5, kLife}, {20, 50, kDeath}, {15, 28, kChaos}, {5, 13, kNature}},
       {Dispel(0.08f), Heal(5), ManaDrain(5)}},
  };
  return kTable;
}

const HitRow* RowOf(int16_t type) {
  const std::vector<HitRow>& table = HitTable();
  const auto row =
      std::find_if(table.begin(), table.end(), [type](const HitRow& r) { return r.Type == type; });
  return row == table.end() ? nullptr : &*row;
}

void Apply(const Effect& e, MonsterInstance& monster, int16_t member) {
  PartyMember& m = g.rules.Party[static_cast<size_t>(member)];
  switch (e.Kind) {
    case EffectKind::ManaDrain:
      if (m.Mana >= static_cast<float>(e.Amount)) m.Mana -= static_cast<float>(e.Amount);
      break;
    case EffectKind::Heal:
      if (monster.MaxHealth - monster.Health >= static_cast<float>(e.Amount))
        monster.Health += static_cast<float>(e.Amount);
      break;
    case EffectKind::Regenerate:
      // May end a fraction above the maximum.
      if (monster.Health < monster.MaxHealth) monster.Health += 1;
      break;
    case EffectKind::Paralysis:
      if (e.Chance > 0 && !(Draw() > e.Chance)) break;
      // The hands stay busy for the member's action delay plus this much from now.
      m.ParalysisDelay = static_cast<int16_t>(e.Amount);
      m.ActionStartTick = NowTick();
      break;
    case EffectKind::Dispel:
      if (Draw() > e.Chance) break;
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
  for (const Roll& r : row->Rolls) total += ApplyResistance(1, Member, r.Kind, RandomRange(r.Min, r.Max));
  for (const Effect& e : row->Effects) Apply(e, monster, Member);
  return total;
}
