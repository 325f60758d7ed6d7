// The checks of a saved game, before anything of the game in play changes: the codes the reader
// refuses, then the values the game could not run with. Each refusal names the field it refuses.
#include "saves/save_value_checks.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/byte_text.h"
#include "core/files.h"
#include "core/numeric.h"
#include "datafiles/level_state_file.h"
#include "datafiles/shops.h"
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

// --- the codes: cells, directions, numbers of items and monster types, names and embedded files ----

void CheckCell(int16_t cell, const char* what) { CheckRange(cell, 0, kMapCellCount - 1, what); }

void CheckItemOrNone(int16_t item, const SaveTables& t, const char* what) {
  CheckRange(item, -1, static_cast<int64_t>(t.Items) - 1, what);
}

void CheckMonsterType(int16_t type, const SaveTables& t, const char* what) {
  CheckRange(type, 0, static_cast<int64_t>(t.MonsterTypes) - 1, what);
}

void CheckEmbeddedName(const std::string& name, std::string_view ending) {
  const std::string lower = AsciiLower(name);
  if (!IsPlainName(name) || lower.size() <= ending.size() || !lower.ends_with(ending))
    Refuse("embedded file name");
}

// An embedded level state is read now as the level change would read it later, against its own
// level: a damaged one found only then would come after the game in play was cleared.
void CheckLevelState(const EmbeddedFile& f, const SaveTables& t) {
  CheckEmbeddedName(f.Name, ".qxm");
  const std::string level = LevelOfStateFile(f.Name);
  if (level.empty()) Refuse("embedded file name");
  BinaryReader in(f.Bytes);
  ParseLevelStateFile(in, level, t.LevelCells(level), {t.Items, t.MonsterTypes});
}

// A shop's stock is read now as opening the shop would read it later, for the same reason.
void CheckShopState(const EmbeddedFile& f, const SaveTables& t) {
  constexpr std::string_view kEnding = ".tmp";
  CheckEmbeddedName(f.Name, kEnding);
  BinaryReader in(f.Bytes);
  ReadShopStateFile(in, f.Name.substr(0, f.Name.size() - kEnding.size()), t.Items);
}

void CheckMemberCodes(const PartyMember& m, const SaveTables& t) {
  if (m.Face == kFaceNone) return;  // a removed member: nothing of it is used
  CheckRange(m.StatusEffectCount, 0, kStatusEffectSlots, "status code count");
  CheckRange(m.BackpackScroll, 0, kBackpackSlots - 1, "backpack scroll");
  CheckRange(m.ReadiedSpell, -1, kSpellCount - 1, "readied spell");
  for (int16_t item : {m.Armour, m.Boots, m.Helm, m.Necklace, m.Ring1, m.Ring2, m.Shield, m.Weapon})
    CheckItemOrNone(item, t, "worn item");
  for (int16_t item : m.Backpack) CheckItemOrNone(item, t, "backpack item");
}

void CheckMonsterCodes(const MonsterInstance& m, const SaveTables& t) {
  CheckCell(m.Cell, "monster cell");
  CheckRange(m.Facing, 0, 3, "monster facing");
  CheckRange(m.ViewFacing, 0, 3, "monster facing");
  CheckMonsterType(m.Type, t, "monster type");
  for (int16_t item : m.Loot) CheckRange(item, 0, static_cast<int64_t>(t.Items) - 1, "monster's item");
}

// --- the values the rules' arithmetic and the conversions that read it take -----------------------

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
  CheckRange(s.PartyPosX, 0, int64_t{kMapColumns - 1} * kUnitsPerCell, "party position");
  CheckRange(s.PartyPosY, 0, int64_t{kMapCellCount / kMapColumns - 1} * kUnitsPerCell, "party position");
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
// after it must be one the screens can show. Every threshold still to come is followed the same
// way, up to the one past 32 bits: one that stayed where it is would raise levels forever then.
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
  }
}

void CheckMemberValues(const PartyMember& m) {
  if (m.Face == kFaceNone) return;  // a removed member: nothing of it is used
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

void CheckSavedCodes(const SaveSnapshot& s, const SaveTables& t) {
  CheckCell(s.PartyCell, "party cell");
  for (int16_t dir : {s.PartyFacing, s.PartyRightDirection, s.PartyLeftDirection})
    CheckRange(dir, 0, 3, "party direction");
  CheckRange(s.ActiveMember, 0, kPartySize - 1, "active member");
  for (const PartyMember& m : s.Party) CheckMemberCodes(m, t);
  if (s.HandHoldsItem != 0) CheckItemOrNone(s.HandItem, t, "item in the hand");
  if (!IsPlainName(s.LevelName)) Refuse("level name");
  for (const EmbeddedFile& f : s.ShopStocks) CheckShopState(f, t);
  for (const MonsterInstance& m : s.Monsters) CheckMonsterCodes(m, t);
  for (const SpawnPoint& p : s.SpawnPoints) {
    CheckCell(p.Cell, "spawn point cell");
    CheckMonsterType(p.MonsterType, t, "spawn point monster type");
  }
  for (const Projectile& p : s.Projectiles) CheckCell(p.Cell, "projectile cell");
  for (const Animation& a : s.Animations) CheckCell(a.Cell, "animation cell");
  for (const PendingDoorClose& d : s.PendingDoorCloses) {
    CheckCell(d.Doorway, "waiting door's doorway");
    CheckCell(d.DoorCell, "waiting door's cell");
  }
  for (const FallenItem& f : s.FallenItems) {
    CheckCell(f.TargetCell, "fallen item cell");
    CheckItemOrNone(f.Item, t, "fallen item");
  }
  // Last: these read the level files.
  for (const EmbeddedFile& f : s.LevelStates) CheckLevelState(f, t);
}

void CheckSavedValues(const SaveSnapshot& s, const SaveTables& t) {
  CheckPartyPlace(s);
  CheckRange(s.PartyGold, -kMostPartyGold, kMostPartyGold, "gold");
  for (float tint : {s.LightTintRed, s.LightTintGreen, s.LightTintBlue}) CheckFinite(tint, "light tint");
  for (const PartyMember& m : s.Party) CheckMemberValues(m);
  for (const MonsterInstance& m : s.Monsters) CheckMonster(m);
  for (const Projectile& p : s.Projectiles) CheckProjectile(p, t);
  for (const FallenItem& f : s.FallenItems) CheckQuarter(f.Spot, "floor quarter");
  // The level is read as the level change will read it, its stored name compared letter for letter;
  // the running animations and waiting doors name wall objects of its cells.
  const std::vector<MapCell> cells = t.LevelCells(s.LevelName);
  for (const Animation& a : s.Animations) CheckAnimation(a, cells);
  for (const PendingDoorClose& d : s.PendingDoorCloses) CheckPendingDoorClose(d, cells);
}
