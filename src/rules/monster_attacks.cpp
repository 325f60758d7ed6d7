// Monster attacks on the party.
#include "rules/monster_attacks.h"

#include <array>
#include <string>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/string_table.h"
#include "engine/directions.h"
#include "engine/projectiles.h"
#include "engine/record_lookup.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/damage_kinds.h"
#include "rules/floor_items.h"
#include "rules/hit_rolls.h"
#include "rules/item_bonuses.h"
#include "rules/member_damage.h"
#include "rules/monster_hit_damage.h"
#include "rules/monster_records.h"
#include "rules/status_texts.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/random_helpers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

constexpr int16_t kNoticeMs = 1500;
constexpr int kTextWeaponKnockedAway = 81;
constexpr int kTextPartyDisarmed = 82;
constexpr int kTextWeaponSnatched = 83;
// The texts of a worn piece destroyed: helm, armour, shield and boots in this order.
constexpr int kTextFirstPieceDestroyed = 84;

bool Wears(const PartyMember& m, int16_t ring) { return m.Ring1 == ring || m.Ring2 == ring; }

// The sound name is put together from the type's SoundName and a suffix such as "_mis" or "_hit",
// and the sound comes from the monster's own cell.
void PlayMonsterSound(const MonsterInstance& m, const char* suffix) {
  PlaySoundAtCell(m.Cell, "mons\\mon_" + TypeOf(m).SoundName + suffix, -1, -1, 0, -1);
}

// The value a targeting rule compares; better is larger, or smaller for the "lowest" rules.
float TargetValue(const PartyMember& m, int16_t rule) {
  // PickByRule lets only rules 1 to 5 through, so the default case serves rule 5 alone.
  switch (rule) {
    case 1:
    case 2:
      return m.AttackRating;
    case 3:
    case 4:
      return m.Health;
    default:
      return m.Magic;
  }
}

// Ties keep the member of the lower slot: only a strictly better one replaces it.
int16_t PickByRule(int16_t first, int16_t rule) {
  // A rule outside 1 to 5 compares nothing and yields the first living member; for rule 0
  // PickTarget then always draws afresh.
  if (rule < 1 || rule > 5) return first;
  const bool lowest = rule == 2 || rule == 4;
  int16_t t = first;
  for (auto s = static_cast<int16_t>(first + 1); s < kPartySize; ++s) {
    if (!IsAlive(MemberAt(s))) continue;
    const float value = TargetValue(MemberAt(s), rule);
    const float best = TargetValue(MemberAt(t), rule);
    if (lowest ? value < best : value > best) t = s;
  }
  return t;
}

// The rule decides only about half the time; otherwise, and always under rule 0, a random living
// member is hit. With health 30, 12 and 12, rule 4 picks the second member, but a first draw above
// 0.5 replaces that choice, perhaps with the same member. Somebody must be alive, or the loop
// never ends; MonsterAttackParty checks this first.
int16_t PickTarget(int16_t first, int16_t rule) {
  int16_t t = PickByRule(first, rule);
  if (Rnd() > 0.5f || rule == 0) {
    do {
      t = Floor<int16_t>(Rnd() * 4.0);
    } while (!IsAlive(MemberAt(t)));
  }
  return t;
}

// One of the two front quarters of the party's cell, by PartyFacing.
int16_t FrontQuarter() { return QuarterByFacing({0, 3, 1, 2}, {1, 2, 3, 0}); }

// Takes the item out of the member's slot: its bonus goes and the derived values follow.
void TakeFromSlot(int16_t slot, int16_t& item) {
  // The bonus is looked up by item number, so it must go before the slot is cleared. The parameter
  // is a reference to the slot itself, and the derived values are worked out last, from the
  // emptied slot.
  ApplyItemBonus(item, 0, slot);
  item = -1;
  RecalcMemberDerivedStats(slot);
}

// The member's weapon falls to the floor; false when the floor refused it (it stays in the hand).
bool KnockWeapon(int16_t slot, int16_t quarter) {
  PartyMember& m = MemberAt(slot);
  // The drop comes first because it can be refused; weapon and bonus are then still untouched.
  if (DropItemOnFloor(g.engine.PartyCell, quarter, m.Weapon, 0) == 0) return false;
  TakeFromSlot(slot, m.Weapon);
  return true;
}

void KnockEveryWeapon(int16_t quarter) {
  bool fell = false;
  for (int16_t s = 0; s < kPartySize; ++s) {
    // Only the weapon slot is tested, so the dead drop their weapons too. One weapon that falls is
    // enough for the notice, sound and shake below.
    if (MemberAt(s).Weapon > -1 && KnockWeapon(s, quarter)) fell = true;
  }
  if (!fell) return;
  ShowMemberNotice(kTextPartyDisarmed, g.rules.ActiveMember, kNoticeMs);
  PlaySound("gui_moneff", 0);
  // The party is woken here because this attack makes Hit return false, and MonsterAttackParty
  // then leaves before its own wake-up.
  if (PartyRests()) WakeParty(-1);
  StartScreenShake();
}

void StealWeapon(MonsterInstance& monster, int16_t t) {
  // HasStolen is shared with DestroyArmour: a monster that has taken a weapon or destroyed a piece
  // does neither again.
  if (monster.HasStolen != 0) return;
  PartyMember& m = MemberAt(t);
  // The weapon joins the monster's loot before TakeFromSlot overwrites its number with -1.
  AppendToUpperList(monster.Loot, monster.LootUpper, m.Weapon);
  monster.HasStolen = -1;
  TakeFromSlot(t, m.Weapon);
  ShowMemberNotice(kTextWeaponSnatched, t, kNoticeMs);
  PlaySound("gui_moneff2", 0);
}

// False when the attack ends at once (the disarming of everybody).
bool SpecialAttack(int16_t index, int16_t t) {
  // Drawn for every special attack, also for those that drop nothing.
  const int16_t quarter = FrontQuarter();
  // A special attack replaces the blow, so no mode does damage. Modes 0 and 2 rely on Hit having
  // checked that the target holds a weapon; mode 1 looks at the whole party instead.
  switch (TypeOf(MonsterAt(index)).DisarmMode) {
    case 0:
      if (KnockWeapon(t, quarter)) {
        ShowMemberNotice(kTextWeaponKnockedAway, t, kNoticeMs);
        PlaySound("gui_moneff", 0);
      }
      return true;
    case 1:
      KnockEveryWeapon(quarter);
      return false;
    case 2:
      StealWeapon(MonsterAt(index), t);
      return true;
    default:
      return true;
  }
}

bool WearsArmour(const PartyMember& m) {
  return m.Armour > -1 || m.Boots > -1 || m.Helm > -1 || m.Shield > -1;
}

// Up to four draws pick a slot; the first filled one loses its item for good.
void DestroyArmour(MonsterInstance& monster, int16_t t) {
  PartyMember& m = MemberAt(t);
  const std::array<int16_t*, 4> slots = {&m.Armour, &m.Boots, &m.Shield, &m.Helm};
  // The draws are independent and may repeat an empty slot. With a single piece worn all four miss
  // about 32% of the time (0.75 to the fourth power); the hit then does nothing, and HasStolen
  // stays 0.
  for (int tries = 0; tries < 4; ++tries) {
    const int16_t k = Floor<int16_t>(Rnd() * 4.0);
    if (*slots[static_cast<size_t>(k)] == -1) continue;
    TakeFromSlot(t, *slots[static_cast<size_t>(k)]);
    monster.HasStolen = -1;
    ShowMemberNotice(kTextFirstPieceDestroyed + k, t, kNoticeMs);
    PlaySound("gui_moneff2", 0);
    return;
  }
}

void Poison(int16_t index, int16_t t) {
  const MonsterInstance& monster = MonsterAt(index);
  const MonsterType& type = TypeOf(monster);
  const PartyMember& m = MemberAt(t);
  // Blow deals its damage first, so the target may already be dead here.
  if (!IsAlive(MemberAt(t)) || type.Poisons != -1 || Wears(m, kItemRingAgainstPoison)) return;
  const bool helm = m.Helm == kItemPoisonHelm;
  const bool helmBlocks = monster.Type >= 39 && monster.Type <= 41;
  const float r = Rnd() * 100;
  if (r > static_cast<float>(type.PoisonChance)) return;
  // The helm stops the poison of monster types 39 to 41 entirely and doubles that of the others: a
  // strength of 5 becomes 10.
  if (helm && !helmBlocks) {
    PoisonMember(t, type.PoisonStrength * 2);
  } else if (!helm) {
    PoisonMember(t, type.PoisonStrength);
  }
}

void Slow(int16_t index, int16_t t) {
  PartyMember& m = MemberAt(t);
  const bool roll = Rnd() < 0.15f;
  if (!roll || TypeOf(MonsterAt(index)).Slows != -1 || !IsAlive(MemberAt(t))) return;
  if (Wears(m, kItemRingAgainstSlowing) || m.Boots == kItemBootsAgainstSlowing) return;
  // A SlowTime of -1 means not slowed. A member slowed again gets a new time but no second
  // condition entry.
  if (m.SlowTime == -1) AddCondition(t, kConditionSlowed);
  // Slowness cancels haste, so both its timer and its condition go before the derived values are
  // recalculated.
  m.HasteTime = -1;
  m.HasteStart = 0;
  RemoveCondition(t, kConditionHasted);
  // Between 60000 and 120000 ticks: a draw of 0.25 gives 75000.
  m.SlowTime = RoundHalfEven<int32_t>(static_cast<double>(Rnd() + 1.0f) * 60000);
  m.SlowStart = NowTick();
  RecalcMemberDerivedStats(t);
  PlaySound("spell_zpol", 0);
}

void Blow(int16_t index, int16_t t) {
  const MonsterType& type = TypeOf(MonsterAt(index));
  float d = RandomRange(type.DamageMin, type.DamageMax);
  // Resistance scales only the type's own damage; what ComputeMonsterHitDamage returns is added
  // unreduced. A roll of 20 against a resistance of 25 gives 15, and 4 more make 19. The final 0
  // passed to DamagePartyMember keeps resistance from being applied twice.
  d = ApplyResistance(1, t, type.DamageKind, d);
  d += ComputeMonsterHitDamage(index, t);
  if (d > 0) DamagePartyMember(t, d, -1, type.DamageKind, 0);
  // Poison and slowness are tried even when the blow did no damage.
  Poison(index, t);
  Slow(index, t);
}

// What a hit does; false when the attack ends at once.
bool Hit(int16_t index, int16_t t) {
  MonsterInstance& monster = MonsterAt(index);
  const MonsterType& type = TypeOf(monster);
  // Each chance is drawn on every hit, whatever the type can do.
  const bool special = Rnd() <= 0.1f;
  // A special attack that is drawn but not possible falls through to the armour draw and the
  // ordinary blow.
  if (special && type.Disarms == -1 && CellAt(g.engine.PartyCell).Kind != kCellDoorMark &&
      (MemberAt(t).Weapon > -1 || type.DisarmMode == 1)) {
    return SpecialAttack(index, t);
  }
  const bool destroys = Rnd() <= 0.05f;
  if (destroys && type.DestroysArmour == -1 && WearsArmour(MemberAt(t)) && monster.HasStolen == 0) {
    DestroyArmour(monster, t);
  } else {
    Blow(index, t);
  }
  return true;
}

bool Misses(const MonsterInstance& monster, int16_t t) {
  const MonsterType& type = TypeOf(monster);
  // Only a rating above 100 counts against evasion: with 120 the bonus is 20, so an armour class
  // of 35 leaves a 15% chance to evade. A lower rating gives the member no extra chance.
  const int32_t bonus = std::max(0, RoundHalfEven<int32_t>(type.AttackRating - 100.0));
  // With IsSpell 1 neither the member nor the monster is read, so the two zeros name nobody.
  const int16_t hit = RollMemberHit(type.AttackRating, 0, 0, 1);
  const int16_t evade = RollPercent(MemberAt(t).ArmourClass - static_cast<float>(bonus));
  // A resting party cannot evade.
  return hit != -1 || (evade == -1 && !PartyRests()) || (monster.LostAttacks != 0 && type.CanBeDazzled != 0);
}

int16_t FirstLiving() {
  for (int16_t s = 0; s < kPartySize; ++s) {
    if (IsAlive(MemberAt(s))) return s;
  }
  return -1;
}

void Shoot(int16_t index, int16_t direction, int16_t relative) {
  MonsterInstance& m = MonsterAt(index);
  const int16_t item = TypeOf(m).RangedItem;
  // Adding 1 keeps the owner negative for every monster: index 0 becomes -1, index 3 becomes -4.
  const int16_t owner = static_cast<int16_t>(-(index + 1));
  if (item < 0) {
    LaunchProjectile({.Direction = direction,
                      .Cell = m.Cell,
                      .Owner = owner,
                      .Kind = kShot,
                      .RelativeDirection = relative});
  } else {
    const ThrownFlight flight = ThrownFlightOf(item);
    if (flight.kind != kThrownWeapon) PlaySoundAtCell(m.Cell, "throw_item", -1, -1, 0, 0);
    LaunchProjectile({.Direction = direction,
                      .Cell = m.Cell,
                      .Owner = owner,
                      .Item = item,
                      .Kind = flight.kind,
                      .RelativeDirection = relative,
                      .DamageType = flight.damageType});
  }
  // Also below 0 for a type that casts as well: its line test lets it shoot without missiles.
  MonsterAt(index).Ammo = static_cast<int16_t>(MonsterAt(index).Ammo - 1);
}

void CastAtParty(int16_t index, int16_t direction, int16_t relative) {
  const MonsterInstance& m = MonsterAt(index);
  const MonsterType& type = TypeOf(m);
  const int32_t p = type.SpellPower;
  auto range = [p](int32_t low, int32_t high) {
    // The products are formed in 64 bits and then cut to 16. With SpellPower 3, range(2, 5) draws
    // from 6 to 15; the largest factor, 16, fits only up to a SpellPower of 2047.
    return RandomRange(WrapTo<int16_t>(int64_t{low} * p), WrapTo<int16_t>(int64_t{high} * p));
  };
  auto launch = [&](int16_t kind, int16_t damageType, float power) {
    LaunchProjectile({.Direction = direction,
                      .Cell = m.Cell,
                      .Owner = static_cast<int16_t>(-(index + 1)),
                      .Kind = kind,
                      .RelativeDirection = relative,
                      .DamageType = damageType,
                      .Power = power});
  };
  switch (type.SpellKind) {
    case 0:
      launch(kMissile18, kDamageNature, range(2, 5));
      break;
    case 1:
      launch(kParalysingMissile, kDamageNature, range(2, 10));
      break;
    case 2:
      launch(kPartyMissile, kDamageDeath, range(8, 16));
      break;
    default:
      // An unknown SpellKind launches nothing, yet MonsterRangedAttack still marks the monster as
      // having attacked.
      break;
  }
}

}  // namespace

void MonsterAttackParty(int16_t Monster) {
  const int16_t first = FirstLiving();
  if (first == -1) return;
  // Set before the outcome is known, so a miss counts as an attack just as a hit does.
  MonsterAt(Monster).AttackTick = NowTick();
  const int16_t t = PickTarget(first, TypeOf(MonsterAt(Monster)).TargetRule);
  if (Misses(MonsterAt(Monster), t)) {
    MonsterInstance& m = MonsterAt(Monster);
    if (TypeOf(m).HasMissSound == -1) PlayMonsterSound(m, "_mis");
    // Any miss uses up one lost attack, whatever caused it.
    if (m.LostAttacks > 0) --m.LostAttacks;
  } else {
    // Disarming everybody skips the hit sound and the wake-up below.
    if (!Hit(Monster, t)) return;
    if (TypeOf(MonsterAt(Monster)).HasHitSound == -1) PlayMonsterSound(MonsterAt(Monster), "_hit");
  }
  // An attack interrupts the rest.
  if (PartyRests()) WakeParty(-1);
}

void MonsterRangedAttack(int16_t Monster, int16_t Direction) {
  const int16_t relative = MapDirectionByFacing(Direction);
  const MonsterType& type = TypeOf(MonsterAt(Monster));
  // A thrower throws, even with its missiles used up.
  if (type.RangedAttack == -1) {
    Shoot(Monster, Direction, relative);
  } else if (type.CastsSpells == -1) {
    // Reached only by types that do not throw; a type with both abilities always throws.
    CastAtParty(Monster, Direction, relative);
  }
  MonsterAt(Monster).JustAttacked = -1;
}
