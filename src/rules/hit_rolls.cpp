// The percent rolls that decide hits.
#include "rules/hit_rolls.h"

#include "platform/platform.h"
#include "rules/monster_records.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/random_helpers.h"
#include "world/world.h"

namespace {

// The factors are applied before the additions and both can count: with a rating of 50, a
// kFaceBlessed member wielding the blessed sword against an unholy creature gets 50 x 1.4 + 15 =
// 85. The result is not capped at 100.
float RaisedChance(float chance, int16_t member, int16_t monster) {
  const PartyMember& m = MemberAt(member);
  const int16_t cls = TypeOf(MonsterAt(monster)).CreatureClass;
  if (m.Face == kFaceMono && (cls == 1 || cls == 2)) chance *= 1.4f;
  if ((m.Face == kFaceHunter || m.Face == kFaceThrower) && cls == 3) chance *= 1.4f;
  if (m.Face == kFaceDrinker && cls == 1) chance *= 1.4f;
  if (m.Face == kFaceBlessed && cls == kCreatureClassUnholy) chance *= 1.4f;
  if (m.Weapon == kItemBlessedSword && cls == kCreatureClassUnholy) chance += 15;
  if (m.Weapon == kItemChaosStaff && cls == 3) chance += 15;
  return chance;
}

}  // namespace

// A Percent of 100 or more always hits and a negative one never does.
int16_t RollPercent(float Percent) { return Rnd() * 100 <= Percent ? -1 : 0; }

int16_t RollMemberHit(float Rating, int16_t Member, int16_t Monster, int16_t IsSpell) {
  const float chance = IsSpell == 0 ? RaisedChance(Rating, Member, Monster) : Rating;
  return RollPercent(chance);
}
