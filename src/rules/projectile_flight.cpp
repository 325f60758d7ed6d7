// Projectile flight: the step of each pass, the projection onto the view and the hits.
#include "rules/projectile_flight.h"

#include <cmath>
#include <string>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/string_table.h"
#include "engine/directions.h"
#include "engine/projectiles.h"
#include "engine/record_lookup.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/damage_kinds.h"
#include "rules/floor_items.h"
#include "rules/member_damage.h"
#include "rules/monster_damage.h"
#include "rules/monster_records.h"
#include "rules/monster_tick.h"
#include "rules/status_texts.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"
#include "world/random_helpers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

constexpr int32_t kStepMilliseconds = 10;
constexpr int kTextMissed = 63;

Projectile& At(int i) { return g.engine.Projectiles[i]; }

// What a shield or a dodge leaves of a projectile's power.
float TakeShare(float power) { return static_cast<float>(power * 0.85); }

bool IsMemberOwner(int16_t owner) { return owner >= 0 && owner < kPartySize; }

// One unit along the flight; true when the move reached the edge of the cell.
bool MoveOneUnit(Projectile& p) {
  switch (p.Direction) {
    case kNorth:
      return --p.OffsetY <= 0;
    case kSouth:
      return ++p.OffsetY >= kUnitsPerCell;
    case kEast:
      return ++p.OffsetX >= kUnitsPerCell;
    default:
      return --p.OffsetX <= 0;
  }
}

// The step of pass A; true when the projectile came to rest at an edge.
bool StepProjectile(int i) {
  const int32_t now = Now();
  if (TickDiff(now, At(i).LastStep) <= static_cast<uint32_t>(kStepMilliseconds)) return false;
  At(i).LastStep = now;
  if (MoveOneUnit(At(i)) && LandFlyingObject(static_cast<int16_t>(i)) == -1) return true;
  ProjectOntoView(At(i));
  return false;
}

// The party's member hit by one projectile: a random living one, none when nobody lives.
int16_t RandomLivingMember() {
  bool anyAlive = false;
  for (const PartyMember& m : g.party.Party) anyAlive = anyAlive || IsAlive(m);
  if (!anyAlive) return -1;
  for (;;) {
    const int16_t m = Floor<int16_t>(Rnd() * 4.0);
    if (IsAlive(g.party.Party[m])) return m;
  }
}

// Sends the projectile back the way it came, now the active member's; the new one takes slot i.
void Reflect(int i) {
  const Projectile p = At(i);
  const int16_t back = OppositeDirection(p.Direction);
  LaunchProjectile({.Direction = back,
                    .Cell = g.engine.PartyCell,
                    .Reserved = p.Reserved,
                    .Owner = g.rules.ActiveMember,
                    .Item = p.Item,
                    .Kind = p.Kind,
                    .RelativeDirection = MapDirectionByFacing(back),
                    .DamageType = p.DamageType,
                    .Power = p.Power});
  RemoveProjectile(static_cast<int16_t>(i));
  PlaySound("spell_zpol", 0);
}

bool Reflects(const Projectile& p) {
  if (g.party.ReflectMissiles != -1) return false;
  const bool spell = p.Kind == kMissile18 || p.Kind == kPartyMissile || p.Kind == kParalysingMissile;
  return !spell || Rnd() <= 0.5f;
}

void HitWholeParty(const Projectile& p) {
  for (int16_t m = 0; m < kPartySize; ++m) {
    if (g.rules.PartyDead == -1) return;
    const int16_t weapon = g.party.Party[m].Weapon;
    if (weapon == kItemBurstWardA || weapon == kItemBurstWardB) continue;
    DamagePartyMember(m, p.Power, -1, p.DamageType, -1);
  }
}

// A member's thrown weapon with a side effect, on whoever it hits.
void ThrownWeaponEffectOnMember(const Projectile& p, int16_t m) {
  if (p.Item == kItemChaosDart) DamagePartyMember(m, RandomRange(1, 5), -1, kDamageChaos, -1);
  if (p.Item == kItemStunningDart) {
    g.party.Party[m].ParalysisDelay = 5000;
    g.party.Party[m].ActionStartTick = Now();
  }
}

// The shooter's weapon adds its own damage, hit or miss.
void ShotWeaponEffectOnMember(const PartyMember& shooter, int16_t m) {
  if (shooter.Weapon == kItemBlessedBow && shooter.BlessTime >= 0)
    DamagePartyMember(m, 10, -1, kDamageLife, -1);
  if (shooter.Weapon == kItemThornBow) DamagePartyMember(m, RandomRange(1, 5), -1, kDamageNature, -1);
}

void HitOneMember(int i) {
  const int16_t m = RandomLivingMember();
  if (m == -1) return;
  if (At(i).Kind == kThrownWeapon && IsMemberOwner(At(i).Owner)) ThrownWeaponEffectOnMember(At(i), m);
  if (At(i).Kind == kShot && IsMemberOwner(At(i).Owner)) {
    const PartyMember& shooter = g.party.Party[At(i).Owner];
    if (!ShotHits(shooter)) At(i).Power = 0;
    ShotWeaponEffectOnMember(shooter, m);
  }
  PlayMissileHitSound(static_cast<int16_t>(i), -1);
  const PartyMember& target = g.party.Party[m];
  const uint8_t kind = At(i).Kind;
  const bool shieldTakesPart = kind != kMissile18 && kind != kParalysingMissile && target.Shield != -1 &&
                               g.shell.GameMode != kModeRest;
  if (shieldTakesPart) At(i).Power = TakeShare(At(i).Power);
  if (!(kind == kParalysingMissile && target.Armour == kItemArmourOfNature)) {
    DamagePartyMember(m, At(i).Power, -1, At(i).DamageType, -1);
  }
}

void HitParty(int i, bool landed) {
  if (IsThrownKind(At(i).Kind) && !landed) {
    DropItemOnFloor(At(i).Cell, ChooseLandingSpot(static_cast<int16_t>(i), 0), At(i).Item, 0);
  }
  if (At(i).Power > 0) {
    if (At(i).Kind == kPartyMissile) {
      HitWholeParty(At(i));
    } else {
      HitOneMember(i);
    }
  }
  if (g.shell.GameMode == kModeRest) WakeParty(-1);
}

// The monster's share of a thrown object: the draught of blessing burns unholy creatures and is used up,
// anything else falls to the floor.
float ThrownObjectOnMonster(int i, int16_t monster, const MonsterType& type, bool landed) {
  const Projectile& p = At(i);
  if (p.Item == kItemDraughtOfBlessing && type.CreatureClass == kCreatureClassUnholy) {
    return DamageMonster(monster, RandomRange(50, 120), p.Owner, kDamageLife, -1, -1);
  }
  if (!landed) DropItemOnFloor(p.Cell, ChooseLandingSpot(static_cast<int16_t>(i), 0), p.Item, 0);
  return 0;
}

void MonsterTakesItem(int16_t monster, int16_t item) {
  MonsterInstance* m = FindMonster(monster);
  if (m == nullptr) return;
  AppendToUpperList(m->Loot, m->LootUpper, item);
}

void ParalysingMissileOnMonster(const Projectile& p, int16_t monster, const MonsterType& type) {
  const PartyMember& caster = g.party.Party[p.Owner];
  const bool resisted = Rnd() * 100.0f < static_cast<float>(type.ResistNature);
  if (!resisted && caster.Magic >= 12 - g.data.Spells[20].Level) ParalyseMonster(monster, caster.Magic * 5);
}

float ThrownWeaponEffectOnMonster(const Projectile& p, int16_t monster) {
  float dealt = 0;
  if (p.Item == kItemChaosDart)
    dealt = DamageMonster(monster, RandomRange(1, 5), p.Owner, kDamageChaos, -1, -1);
  if (p.Item == kItemStunningDart) {
    if (MonsterInstance* m = FindMonster(monster)) m->LostAttacks = 1;
  }
  return dealt;
}

// A member's shot at a monster; false when it missed.
bool ShotOnMonster(int i, int16_t monster, float& dealt) {
  const PartyMember& shooter = g.party.Party[At(i).Owner];
  if (!ShotHits(shooter)) {
    At(i).Power = 0;
    ShowMemberNotice(kTextMissed, At(i).Owner, 950);
    return false;
  }
  const int16_t owner = At(i).Owner;
  if (shooter.Weapon == kItemBlessedBow && shooter.BlessTime >= 0)
    dealt = DamageMonster(monster, 10, owner, kDamageLife, -1, -1);
  if (shooter.Weapon == kItemThornBow)
    dealt = DamageMonster(monster, RandomRange(1, 5), owner, kDamageNature, -1, -1);
  return true;
}

// A missile loses some power on a monster that can dodge it, unless the monster is held.
bool MonsterDodgesPart(const Projectile& p, const MonsterInstance& m, const MonsterType& type) {
  if (p.Kind == kMissile18 || p.Kind == kParalysingMissile) return false;
  return type.EvadesMissiles == -1 && m.Spellbound == 0 && m.ParalysisTime == -1;
}

void HitMonster(int i, int16_t monster, bool landed) {
  const MonsterInstance* m = FindMonster(monster);
  const MonsterType* type = m != nullptr ? FindMonsterType(m->Type) : nullptr;
  if (type == nullptr) return;
  const MonsterType t = *type;
  const int16_t owner = At(i).Owner;
  const bool byMember = IsMemberOwner(owner);
  float dealt = 0;
  bool missed = false;
  if (At(i).Kind == kThrownObject) dealt = ThrownObjectOnMonster(i, monster, t, landed);
  if (At(i).Kind == kThrownWeapon && !landed) MonsterTakesItem(monster, At(i).Item);
  if (At(i).Kind == kParalysingMissile && byMember) ParalysingMissileOnMonster(At(i), monster, t);
  if (At(i).Kind == kThrownWeapon && byMember) dealt = ThrownWeaponEffectOnMonster(At(i), monster);
  if (At(i).Kind == kShot && byMember) missed = !ShotOnMonster(i, monster, dealt);
  if (At(i).Power > 0 && !missed) {
    const MonsterInstance* now = FindMonster(monster);
    if (now != nullptr && MonsterDodgesPart(At(i), *now, t)) At(i).Power = TakeShare(At(i).Power);
    dealt += DamageMonster(monster, At(i).Power, owner, At(i).DamageType, -1, -1);
    PlayMissileHitSound(static_cast<int16_t>(i), -1);
  }
  if (dealt <= 0 && byMember && !missed) {
    ShowMemberNotice(kTextBlowDoesNoHarm, g.rules.ActiveMember, 1000);
  }
}

enum class Outcome { FliesOn, Ends, EndsPass };

// Pass B: what the projectile meets in its cell.
Outcome Hits(int i, bool ended) {
  const bool landed = ended && IsThrownKind(At(i).Kind);
  const int16_t cell = At(i).Cell;
  if (cell == g.engine.PartyCell) {
    if (!landed && Reflects(At(i))) {
      Reflect(i);
      return Outcome::EndsPass;
    }
    HitParty(i, landed);
    return Outcome::Ends;
  }
  const int16_t monster = OnGrid(cell) ? g.shell.MapCells[cell].MonsterIndex : int16_t{-1};
  if (monster >= 0) {
    if (IsMemberOwner(At(i).Owner)) ActivateMonster(monster);
    const MonsterInstance* m = FindMonster(monster);
    const MonsterType* type = m != nullptr ? FindMonsterType(m->Type) : nullptr;
    if (type != nullptr && type->Ghost != 0) return ended ? Outcome::Ends : Outcome::FliesOn;
    HitMonster(i, monster, landed);
    return Outcome::Ends;
  }
  if (ended && At(i).Cell != At(i).LandingCell) PlayMissileHitSound(static_cast<int16_t>(i), 0);
  return ended ? Outcome::Ends : Outcome::FliesOn;
}

}  // namespace

bool ShotHits(const PartyMember& shooter) {
  const float skill =
      static_cast<float>(shooter.Dexterity) * (shooter.Weapon == kItemMarksmansBow ? 0.06f : 0.04f);
  return skill > Rnd();
}

void ProjectOntoView(Projectile& p) {
  if (!OnGrid(p.Cell)) return;
  const MapCell& cell = g.shell.MapCells[p.Cell];
  const int cx = cell.X, cy = cell.Y, ox = p.OffsetX, oy = p.OffsetY;
  const int px = g.engine.PartyPosX, py = g.engine.PartyPosY;
  const int16_t facing = g.engine.PartyFacing;
  const bool along = (p.Direction < kEast) == (facing < kEast);
  const int crossingShift = (p.Direction == kEast || p.Direction == kSouth) ? kUnitsPerCell : 0;
  int d = 0, l = 0;
  switch (facing) {
    case kNorth:
      d = along ? py - cy - oy : py - cy;
      l = along ? px - cx : px - cx - ox + crossingShift;
      break;
    case kSouth:
      d = along ? cy + oy - py - kUnitsPerCell : cy - py;
      l = along ? px - cx : px - cx - ox + crossingShift;
      break;
    case kEast:
      d = along ? cx + ox - px - kUnitsPerCell : cx - px;
      l = along ? py - cy : py - cy - oy + crossingShift;
      break;
    default:
      d = along ? px - cx - ox : px - cx;
      l = along ? py - cy : py - cy - oy + crossingShift;
      break;
  }
  const float s = static_cast<float>(0.98 - 0.017 * d);
  const float lateral = static_cast<float>(l * (along ? 15.0 : 20.0) * s);
  const bool mirrored = facing == kSouth || facing == kWest;
  // Only a projectile within a few cells of the party can be seen, and its place always fits; one
  // far behind or beside the party lies further off the screen than 16 bits reach, and keeps the
  // nearest end of that range, off the screen all the same.
  const auto x = RoundHalfEvenClamped<int16_t>(355.0 + (mirrored ? lateral : -lateral));
  double y = 180.0 - 30.0 * s;
  // A thrown object flying along the view follows an arc.
  if (along && p.Kind == kThrownObject) y += 20.0 * std::sin(4.7 * s + 1.0);
  p.Scale = s;
  p.ScreenX = RoundHalfEvenClamped<int16_t>(x - 70.0 * s);
  p.ScreenY = RoundHalfEvenClamped<int16_t>(y);
  p.Crossing = along ? 0 : 1;
}

void UpdateProjectiles() {
  EngineState& e = g.engine;
  if (e.ProjectilesUpper == -1) return;
  const int upperAtStart = e.ProjectilesUpper;
  for (int i = 0;; ++i) {
    const bool ended = StepProjectile(i);
    const Outcome outcome = Hits(i, ended);
    if (outcome == Outcome::EndsPass) return;
    if (outcome == Outcome::Ends) {
      RemoveProjectile(static_cast<int16_t>(i));
      --i;
    }
    // Projectiles launched during the pass wait for the next one.
    if (i >= e.ProjectilesUpper || i + 1 > upperAtStart) return;
  }
}
