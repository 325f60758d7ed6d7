// The values of a saved game held to what the game can run with, before anything of the game in
// play changes.
#include "saves/save_value_checks.h"

#include <cmath>

#include "core/numeric.h"
#include "datafiles/level_state_file.h"
#include "engine/projectiles.h"
#include "rules/character_rules.h"
#include "rules/member_ranges.h"
#include "rules/party_gold.h"
#include "rules/status_texts.h"
#include "world/faces.h"

namespace {

void Refuse(const char* what) { throw ReadError(what); }

void CheckRange(int64_t v, int64_t least, int64_t most, const char* what) {
  if (v < least || v > most) Refuse(what);
}

// A Single or Double the arithmetic can take at all: NaN and the infinities pass every test of
// the rules unnoticed and fail the first conversion to a whole number.
void CheckFinite(double v, const char* what) {
  if (!std::isfinite(v)) Refuse(what);
}

// A number that a conversion into T reads: it must fit T.
template <class T>
void CheckFits(double v, const char* what) {
  T out{};
  if (!TryRoundHalfEven<T>(v, out)) Refuse(what);
}

void CheckQuarter(int16_t v, const char* what) { CheckRange(v, 0, 3, what); }

// The party's position in units, which a step turns back into the cell it reads: on the grid.
void CheckPartyPlace(const SaveSnapshot& s) {
  CheckRange(s.PartyPosX, 0, (kMapColumns - 1) * kUnitsPerCell, "party position");
  CheckRange(s.PartyPosY, 0, (kMapCellCount / kMapColumns - 1) * kUnitsPerCell, "party position");
  for (int16_t quarter : s.QuadrantMap) CheckQuarter(quarter, "floor quarter");
}

// Health and mana from 0, each and its maximum shown by the health text as a 32-bit number, and
// its bar (85 times the share) within 16 bits. A value above its maximum is one the rules make: a
// weapon that wounds its wielder lowers the maximum by a point a blow while a strong resistance
// leaves the health almost whole.
void CheckPool(float value, float maximum, const char* what) {
  CheckFits<int32_t>(maximum, what);
  CheckFits<int32_t>(value, what);
  if (!(maximum >= 0 && value >= 0)) Refuse(what);
  try {
    BarLength(value, maximum);
  } catch (const OverflowError&) {
    Refuse(what);
  }
}

// The inventory's level bar (and a raising from the dead) computes the least experience of the
// member's level, which grows with the level past 32 bits long before the level leaves its byte.
void CheckLevelShown(int16_t level, int16_t race) {
  try {
    ExperienceForLevel(level, race);
  } catch (const OverflowError&) {
    Refuse("level past what its experience reaches");
  }
}

// Raising levels until the next level's experience lies above the experience held must stay
// within 32 bits at each step, each step must lift the threshold (one that stays where it is, 0 or
// below, or 1 past the eighth level, raises levels forever at the next gain), and each level held
// after it must be one the screens can show. Every raise still to come, at the next gain or a later
// one, brings a skill point, which the file keeps in a byte: a raise cannot be refused when the
// experience comes, nor its point dropped, so the points must leave room for all of them.
void CheckLevelRaise(const PartyMember& m) {
  int16_t level = m.Level;
  int32_t next = m.NextLevelExperience;
  if (next <= 0) Refuse("next level's experience at 0 or below");
  CheckLevelShown(level, m.Race);
  for (;;) {
    int32_t after = 0;
    try {
      after = NextLevelExperienceAfter(static_cast<int16_t>(level + 1), next);
    } catch (const OverflowError&) {
      if (m.Experience >= next) Refuse("experience past what the levels reach");
      // Not yet reached: the game runs until the experience climbs past a billion points to it, and
      // that raise then ends the game as every overflow does.
      return;
    }
    if (after <= next) Refuse("next level's experience that never grows");
    const bool crossed = m.Experience >= next;
    ++level;
    next = after;
    if (crossed) CheckLevelShown(level, m.Race);
    CheckRange(m.SkillPoints + level - m.Level, 0, kMostSavedByte, "skill points past their byte");
  }
}

void CheckMember(const PartyMember& m) {
  if (m.Face == kFaceNone) return;  // an empty slot: nothing of it is used
  CheckRange(m.BaseSpeed, INT32_MIN, kSlowestBaseSpeed, "base speed");
  // The attack rating less 100 and the armour class over 300 are taken to 32 bits.
  CheckFits<int32_t>(m.AttackRating, "attack rating");
  CheckFits<int32_t>(m.ArmourClass, "armour class");
  CheckPool(m.Health, m.MaxHealth, "health");
  CheckPool(m.Mana, m.MaxMana, "mana");
  // Damage amounts are shown through a 64-bit whole number; poison becomes such an amount.
  CheckFits<int64_t>(m.PoisonStrength, "poison strength");
  CheckFits<int64_t>(m.LastDamage, "damage taken");
  CheckFits<int64_t>(m.LastHitDamage, "damage dealt");
  for (int16_t r : {m.ResistLife, m.ResistDeath, m.ResistChaos, m.ResistNature, m.ResistPierce, m.ResistSlash,
                    m.ResistBlunt})
    CheckRange(r, -kMostResistance, kMostResistance, "resistance");
  CheckLevelRaise(m);
}

// Owner 0 to 3 a member, 5 the level, -(m + 1) monster m. Monster m may have died since it shot,
// the list closing up behind it, so m is held only to what a level can hold: a monster to a cell.
// Whoever stands at that index now (or nobody) is what the flight looks up, as in the running game.
void CheckOwner(int16_t owner) {
  if ((owner >= 0 && owner < kPartySize) || owner == kLevelOwner) return;
  CheckRange(owner, -kMapCellCount, -1, "projectile owner");
}

void CheckProjectile(const Projectile& p, const SaveTables& t) {
  CheckFinite(p.Scale, "projectile scale");
  CheckFinite(p.Power, "projectile power");
  CheckRange(p.Kind, kThrownObject, kParalysingMissile, "projectile kind");
  CheckOwner(p.Owner);
  // A thrown item comes down on the floor where it lands.
  if (IsThrownKind(p.Kind)) CheckRange(p.Item, 0, static_cast<int64_t>(t.Items) - 1, "thrown item");
  CheckQuarter(p.Direction, "projectile direction");
  CheckQuarter(p.RelativeDirection, "projectile direction");
}

void CheckMonster(const MonsterInstance& m) {
  for (float v : {m.SplashAngle, m.SplashScale, m.Health, m.MaxHealth}) CheckFinite(v, "monster value");
}

}  // namespace

void CheckSavedValues(const SaveSnapshot& s, const SaveTables& t) {
  CheckPartyPlace(s);
  CheckRange(s.PartyGold, -kMostPartyGold, kMostPartyGold, "gold");
  for (float tint : {s.LightTintRed, s.LightTintGreen, s.LightTintBlue}) CheckFinite(tint, "light tint");
  for (const PartyMember& m : s.Party) CheckMember(m);
  for (const MonsterInstance& m : s.Monsters) CheckMonster(m);
  for (const Projectile& p : s.Projectiles) CheckProjectile(p, t);
  for (const FallenItem& f : s.FallenItems) CheckQuarter(f.Spot, "floor quarter");
  // The level is read as the level change will read it, its stored name compared letter for letter;
  // the running animations and waiting doors name wall objects of its cells.
  const std::vector<MapCell> cells = t.LevelCells(s.LevelName);
  for (const Animation& a : s.Animations) CheckAnimation(a, cells);
  for (const PendingDoorClose& d : s.PendingDoorCloses) CheckPendingDoorClose(d, cells);
}
