// Party member actions.
#include "spellcasting/member_actions.h"

#include <algorithm>
#include <initializer_list>

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "engine/projectiles.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/damage_kinds.h"
#include "rules/floor_items.h"
#include "rules/hit_rolls.h"
#include "rules/live_monsters.h"
#include "rules/member_damage.h"
#include "rules/monster_damage.h"
#include "rules/monster_records.h"
#include "rules/monster_tick.h"
#include "rules/status_texts.h"
#include "spellcasting/casting.h"
#include "spellcasting/weapon_damage.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/random_helpers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Turns a party panel code into an attack or a cast by one member. Attack picks a blow, a shot, a
// throw or an item's spell by the class of the held weapon, and Cast hands the readied spell to
// CastSpell. Each action returns whether the member's hands become busy, and PartyMemberAction
// starts the delay from that. The school values double as indices into a weapon's enchantments and
// as offsets from kDamageLife, so their order must match both. Flags and successful rolls are -1,
// not 1.
enum : int16_t { kLifeSchool = 0, kDeathSchool = 1, kChaosSchool = 2, kNatureSchool = 3 };

constexpr int kTextNoRoomToShoot = 53;
constexpr int kTextNoRoomToThrow = 54;
constexpr int kTextSpellStrikesWall = 57;
constexpr int kTextChooseSpellTarget = 58;

int16_t ClassOf(int16_t item) { return g.data.Items[static_cast<size_t>(item)].Class; }

// The side of the party's own cell that it faces is a wall or of one of these kinds.
bool FacesSide(std::initializer_list<int16_t> kinds) {
  const CellSide& side = CellAt(g.engine.PartyCell).Sides[g.engine.PartyFacing];
  return side.Wall == -1 || std::find(kinds.begin(), kinds.end(), side.Kind) != kinds.end();
}

// Null means the class has no hit sound, and the caller then plays none.
const char* HitSound(int16_t cls) {
  switch (cls) {
    case kClassSword:
      return "gui_sword_hit";
    case kClassAxe:
    case kClassAxeOther:
      return "gui_axe_hit";
    case kClassDagger:
      return "gui_dagger_hit";
    case kClassHammer:
    case kClassStaff:
      return "gui_hammer_hit";
    default:
      return nullptr;
  }
}

// Both rolls are always drawn. A monster that is held, frightened or unaware cannot parry.
bool Connects(int16_t member, int16_t monster, float parryChance) {
  const int16_t parryRoll = RollPercent(parryChance);
  const MonsterInstance& m = MonsterAt(monster);
  const bool parries = parryRoll == -1 && m.ParalysisTime < 0 && m.FrightenedTime < 0 && m.Aware != 0;
  const int16_t hit = RollMemberHit(MemberAt(member).AttackRating, member, monster, 0);
  return hit == -1 && !parries;
}

// What an enchantment of a school does beyond its damage e, by its Kind. False when its damage to
// the wielder killed the whole party.
bool EnchantmentEffect(int16_t school, int16_t kind, float e, int16_t member, int16_t monster) {
  PartyMember& m = MemberAt(member);
  const float fifth = e / 5;
  if (school == kLifeSchool && kind == 1) {
    m.Health = std::min(m.Health + fifth, m.MaxHealth);
  } else if (school == kDeathSchool && kind == 0) {
    DamagePartyMember(member, fifth, -1, kDamageDeath, -1);
    if (g.rules.PartyDead == -1) return false;
  } else if (school == kDeathSchool && kind == 2) {
    MonsterAt(monster).LostAttacks = 3;
  } else if (school == kChaosSchool && kind == 1) {
    MonsterAt(monster).ParalysisTime = RoundHalfEven<int32_t>(fifth) * 1000;
    MonsterAt(monster).ParalysisStart = NowTick();
  } else if (school == kNatureSchool && (kind == 1 || kind == 2)) {
    if (RollPercent(e) == -1) EndPoison(member);
    if (kind == 2 && RollPercent(e) == -1) EndSlow(member, -1);
  }
  return true;
}

// Adds the running enchantments' damage to d; false when the blow ends with the party dead.
bool AddEnchantments(int16_t member, int16_t monster, float& d) {
  for (int16_t i = 0; i < kWeaponEnchantments; ++i) {
    const WeaponEnchantment en = MemberAt(member).WeaponEnchantments[i];
    if (en.Time < 0) continue;
    // Evenly spread between the two limits: 4 to 10 with a draw of 0.5 gives 7.
    float e = Rnd() * static_cast<float>(en.MaxDamage - en.MinDamage) + static_cast<float>(en.MinDamage);
    e = ApplyResistance(0, monster, static_cast<int16_t>(kDamageLife + i), e);
    d += e;
    if (!EnchantmentEffect(i, en.Kind, e, member, monster)) return false;
  }
  return true;
}

// The common end of a blow that connected; false when it ended with the party dead.
bool LandBlow(int16_t member, int16_t monster, int16_t weapon, float d) {
  if (TypeOf(MonsterAt(monster)).EnchantmentImmune == 0 && !AddEnchantments(member, monster, d)) return false;
  d += ComputeWeaponHitDamage(member, weapon, monster);
  const float dealt = DamageMonster(monster, d, member, kDamagePierce, 0, -1);
  MemberAt(member).LastHitTick = NowTick();
  // Records the damage of the blow as rolled, not the amount DamageMonster reports as dealt.
  MemberAt(member).LastHitDamage = d;
  if (dealt <= 0) ShowMemberNotice(kTextBlowDoesNoHarm, member, 1000);
  return true;
}

// False when the action ends without busy hands.
bool StrikeWithWeapon(int16_t member, int16_t weapon) {
  const PartyMember& m = MemberAt(member);
  const int16_t monster = MonsterInFront(g.engine.PartyFacing, g.engine.PartyCell);
  // Swinging at an empty cell still counts as an action and keeps the hands busy.
  if (monster == -1) {
    PlayMissSound(member);
    return true;
  }
  // Attack rating above 100 eats into the monster's parry chance: a rating of 130 against armour
  // class 45 leaves 15. A rating below 100 does not raise it.
  const int32_t bonus = std::max(0, RoundHalfEven<int32_t>(m.AttackRating - 100.0));
  // The monster is roused even if the blow then misses.
  ActivateMonster(monster);
  if (!Connects(member, monster, TypeOf(MonsterAt(monster)).ArmourClass - static_cast<float>(bonus))) {
    PlayMissSound(member);
    return true;
  }
  const ItemType& item = g.data.Items[static_cast<size_t>(weapon)];
  float d = RandomRange(item.Param[1], item.Param[2]);
  // Weak members lose damage in proportion: strength 7 turns 20 into 14. The later factors
  // multiply together.
  if (m.Strength < 10) d = d * static_cast<float>(m.Strength) / 10;
  if (m.Face == kFaceMono && item.Class == kClassStaff) d *= 1.5f;
  if (m.Race == kRaceHardy) d *= 1.1f;
  if (g.data.MapSpecialFlag == -1 && weapon == kItemCastingStaff) d *= 1.5f;
  d = ApplyResistance(0, monster, item.Param[3], d);
  if (m.BlessTime >= 0) d *= 1.3f;
  if (!LandBlow(member, monster, weapon, d)) return false;
  if (const char* sound = HitSound(item.Class)) PlaySound(sound, 0);
  return true;
}

bool StrikeBareHanded(int16_t member) {
  const PartyMember& m = MemberAt(member);
  const int16_t monster = MonsterInFront(g.engine.PartyFacing, g.engine.PartyCell);
  if (monster == -1) {
    PlaySound("gui_un_mis", 0);
    return true;
  }
  ActivateMonster(monster);
  // Unlike a weapon blow, a high attack rating does not lower the parry chance here.
  if (!Connects(member, monster, TypeOf(MonsterAt(monster)).ArmourClass)) {
    PlaySound("gui_un_mis", -1);
    return true;
  }
  // Strength 15 gives up to 3 damage before race, resistance and bless.
  float d = Rnd() * (static_cast<float>(m.Strength) / 5);
  if (m.Race == kRaceHardy) d *= 1.3f;
  d = ApplyResistance(0, monster, kDamageBlunt, d);
  if (m.BlessTime >= 0) d *= 1.3f;
  if (!LandBlow(member, monster, -1, d)) return false;
  PlaySound("gui_un_hit", -1);
  return true;
}

bool ShootBow(int16_t member, int16_t weapon) {
  if (FacesSide({kSideClosedDoor, kSideOpaque})) {
    ShowMemberNotice(kTextNoRoomToShoot, member, 1000);
    return false;
  }
  LaunchProjectile({.Direction = g.engine.PartyFacing,
                    .Cell = g.engine.PartyCell,
                    .Owner = member,
                    .Item = weapon,
                    .Kind = kShot});
  return true;
}

// The next throwing weapon of the backpack moves into the hand, if there is one.
void RefillHand(int16_t member) {
  PartyMember& m = MemberAt(member);
  // The hand is emptied first, so it stays empty when the backpack has no match. The first bolt or
  // star in slot order is taken, whichever kind was thrown.
  m.Weapon = -1;
  for (int16_t& slot : m.Backpack) {
    // The test for -1 has to come first, as ClassOf uses the number as an index.
    if (slot != -1 && (ClassOf(slot) == kClassThrowingBolt || ClassOf(slot) == kClassThrowingStar)) {
      m.Weapon = slot;
      slot = -1;
      break;
    }
  }
  // Needed even without a refill, since the weapon has changed either way.
  RecalcMemberDerivedStats(member);
}

bool Throw(int16_t member, int16_t weapon) {
  if (FacesSide({kSideClosedDoor, kSideOpaque, kSideOpenDoor})) {
    ShowMemberNotice(kTextNoRoomToThrow, member, 1000);
    return false;
  }
  ThrowAhead(member, weapon);
  RefillHand(member);
  return true;
}

bool UseMagicItem(int16_t member) {
  if (FacesSide({kSideClosedDoor, kSideOpaque, kSideOpenDoor})) {
    ShowMemberNotice(kTextMagicStrikesWall, member, 1000);
    return false;
  }
  // Source -1 with item 0 casts from the weapon in hand; CloseCast removes a one-use item once the
  // spell has applied.
  CastSpell(-1, 0);
  return true;
}

bool Attack(int16_t member) {
  const int16_t weapon = MemberAt(member).Weapon;
  // An empty hand must be handled before ClassOf, which would index the item table with -1.
  if (weapon == -1) return StrikeBareHanded(member);
  switch (ClassOf(weapon)) {
    case kClassBow:
    case kClassBowOther:
      return ShootBow(member, weapon);
    case kClassThrowingBolt:
    case kClassThrowingStar:
      return Throw(member, weapon);
    case kClassOneUseMagic:
      return UseMagicItem(member);
    default:
      return StrikeWithWeapon(member, weapon);
  }
}

bool Cast(int16_t member) {
  // Mana is only compared here; CastSpell takes it when the spell applies or fails its roll.
  // Having no readied spell is ruled out before the number indexes the spell table.
  const PartyMember& m = MemberAt(member);
  // That character never casts.
  if (m.Mana < static_cast<float>(m.ReadiedSpellCost) || m.Face == kFaceShaDoBuota || m.ReadiedSpell == -1)
    return false;
  // Only spells aimed ahead need a free side; others can be cast facing a wall.
  if (g.data.Spells[static_cast<size_t>(m.ReadiedSpell)].TargetsFront == -1 &&
      FacesSide({kSideClosedDoor, kSideOpaque, kSideForwardOnly})) {
    PlaySound("gui_wrong", -1);
    ShowMemberNotice(kTextSpellStrikesWall, member, 1000);
    return false;
  }
  CastSpell(0, 0);
  // Below -1 the spell is waiting for a target, so the player is told to choose one. The hands
  // become busy even then, or after a failed roll.
  if (g.spells.SpellTargetMember < -1) ShowMemberNotice(kTextChooseSpellTarget, member, 1500);
  return true;
}

}  // namespace

void PartyMemberAction(int16_t Code) {
  if (Code < 0 || Code > 7) return;
  // Two codes per member, even for attack and odd for cast: 4 is member 2 attacking, 5 the same
  // member casting.
  const int16_t member = static_cast<int16_t>(Code / 2);
  // Set before the checks, so even a dead or busy member becomes the active one. CastSpell takes
  // its caster from here.
  g.rules.ActiveMember = member;
  const PartyMember& m = MemberAt(member);
  if (!IsAlive(m) || m.ActionStartTick > 0) return;
  const bool acted = Code % 2 == 1 ? Cast(member) : Attack(member);
  // The party panel frees the hands once the member's action delay has passed.
  if (acted) MemberAt(member).ActionStartTick = NowTick();
}
